#include "editor/window/item_icons.h"

#include <shellapi.h>

#include <utility>

#include "common/base/text.h"
#include "common/system/installation.h"
#include "editor/window/images.h"

namespace orvelta::editor {
namespace {

constexpr std::pair<TaskKind, std::wstring_view> kIconPrograms[] = {
    {TaskKind::Start, L"ovlaunch"},   {TaskKind::Main, L"ovprime"},     {TaskKind::Explorer, L"ovfiles"},
    {TaskKind::End, L"ovhalt"},       {TaskKind::Unload, L"ovdismiss"}, {TaskKind::Active, L"ovfocus"},
    {TaskKind::Service, L"ovdaemon"}, {TaskKind::Dos, L"ovconsole"},    {TaskKind::Keystroke, L"ovtyper"},
    {TaskKind::Watch, L"ovsentry"},   {TaskKind::Command, L"ovextra"},  {TaskKind::Cycle, L"ovextra"},
    {TaskKind::MouseEvent, L"ovx"},
};

constexpr int kMargin = 2;

int IconSize() {
    return GetSystemMetrics(SM_CXSMICON);
}

int CellSize() {
    return IconSize() + 2 * kMargin;
}

HIMAGELIST CreateImageList() {
    return ImageList_Create(CellSize(), CellSize(), ILC_COLOR32 | ILC_MASK, 0, 1);
}

// The colours or the mask of an icon, with a margin that the raster operation fills.
BitmapHandle WithMargin(HBITMAP source, DWORD margin) {
    BITMAP format{};
    GetObjectW(source, sizeof format, &format);
    BitmapHandle cell(CreateBitmap(CellSize(), CellSize(), 1, format.bmBitsPixel, nullptr));
    const MemoryDcHandle from(CreateCompatibleDC(nullptr));
    const MemoryDcHandle to(CreateCompatibleDC(nullptr));
    SelectObject(from.Get(), source);
    SelectObject(to.Get(), cell.Get());
    PatBlt(to.Get(), 0, 0, CellSize(), CellSize(), margin);
    BitBlt(to.Get(), kMargin, kMargin, IconSize(), IconSize(), from.Get(), 0, 0, SRCCOPY);
    return cell;
}

int AddWithMargin(HIMAGELIST images, const IconHandle& icon) {
    ICONINFO parts{};
    if (!icon || !GetIconInfo(icon.Get(), &parts)) {
        return I_IMAGENONE;
    }
    const BitmapHandle colors(parts.hbmColor);
    const BitmapHandle mask(parts.hbmMask);
    const int index = ImageList_Add(images, WithMargin(colors.Get(), BLACKNESS).Get(),
                                    WithMargin(mask.Get(), WHITENESS).Get());
    return index < 0 ? I_IMAGENONE : index;
}

int AddFileIcon(HIMAGELIST images, const std::wstring& path) {
    IconHandle icon;
    ExtractIconExW(path.c_str(), 0, nullptr, icon.Put(), 1);
    return AddWithMargin(images, icon);
}

void GiveTickBoxesMargins(HWND list) {
    HIMAGELIST boxes = CreateImageList();
    const ImageListHandle plain(ListView_SetImageList(list, boxes, LVSIL_STATE));
    for (int index = 0; index < ImageList_GetImageCount(plain.Get()); ++index) {
        AddWithMargin(boxes, IconHandle(ImageList_GetIcon(plain.Get(), index, ILD_NORMAL)));
    }
}

}  // namespace

ItemIcons::ItemIcons(HWND list) : imgIconList(CreateImageList()) {
    ListView_SetImageList(list, imgIconList, LVSIL_SMALL);
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    GiveTickBoxesMargins(list);
}

int ItemIcons::IndexOf(TaskKind kind) {
    for (const auto& [known, program] : kIconPrograms) {
        if (known == kind) {
            return IndexOfProgram(program);
        }
    }
    return I_IMAGENONE;
}

int ItemIcons::IndexOfMovedRow() {
    return IndexOfProgram(L"ovpending");
}

int ItemIcons::IndexOfProgram(std::wstring_view program) {
    const auto [entry, isNew] = indexes_.try_emplace(program);
    if (isNew) {
        entry->second = AddFileIcon(imgIconList, InstalledCommonFile(Concat(program, L".exe")));
    }
    return entry->second;
}

}  // namespace orvelta::editor
