#include "editor/window/item_icons.h"

#include <shellapi.h>

#include <optional>
#include <utility>

#include "common/base/text.h"
#include "common/system/installation.h"
#include "common/system/named_system_folder.h"
#include "editor/window/bars/images.h"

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

// The colours or the mask of an icon in the middle of a cell, whose rest the raster operation fills.
BitmapHandle CenterInCell(HBITMAP source, SIZE cell, DWORD fill) {
    BITMAP format{};
    GetObjectW(source, sizeof format, &format);
    BitmapHandle centered(CreateBitmap(cell.cx, cell.cy, 1, format.bmBitsPixel, nullptr));
    const MemoryDcHandle from(CreateCompatibleDC(nullptr));
    const MemoryDcHandle to(CreateCompatibleDC(nullptr));
    SelectObject(from.Get(), source);
    SelectObject(to.Get(), centered.Get());
    PatBlt(to.Get(), 0, 0, cell.cx, cell.cy, fill);
    BitBlt(to.Get(), (cell.cx - format.bmWidth) / 2, (cell.cy - format.bmHeight) / 2, format.bmWidth,
           format.bmHeight, from.Get(), 0, 0, SRCCOPY);
    return centered;
}

// Gives the new image's index. Unlike ImageList_AddIcon it does not stretch the icon, and it is quicker.
std::optional<int> AddCenteredIcon(HIMAGELIST images, const IconHandle& icon) {
    ICONINFO parts{};
    int width = 0;
    int height = 0;
    if (!icon || !ImageList_GetIconSize(images, &width, &height) || !GetIconInfo(icon.Get(), &parts)) {
        return std::nullopt;
    }
    const BitmapHandle colors(parts.hbmColor);
    const BitmapHandle mask(parts.hbmMask);
    const int index = ImageList_Add(images, CenterInCell(colors.Get(), {width, height}, BLACKNESS).Get(),
                                    CenterInCell(mask.Get(), {width, height}, WHITENESS).Get());
    return index < 0 ? std::nullopt : std::optional(index);
}

HIMAGELIST CreateImageList() {
    const int size = GetSystemMetrics(SM_CXSMICON) + 2 * kMargin;
    return ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 0, 1);
}

int AddFileIcon(HIMAGELIST images, const std::wstring& path) {
    IconHandle icon;
    const NamedSystemFolder view{path};
    ExtractIconExW(path.c_str(), 0, nullptr, icon.Put(), 1);
    return AddCenteredIcon(images, icon).value_or(I_IMAGENONE);
}

void GiveTickBoxesMargins(HWND list) {
    HIMAGELIST boxes = CreateImageList();
    const ImageListHandle plain(ListView_SetImageList(list, boxes, LVSIL_STATE));
    for (int index = 0; index < ImageList_GetImageCount(plain.Get()); ++index) {
        AddCenteredIcon(boxes, IconHandle(ImageList_GetIcon(plain.Get(), index, ILD_NORMAL)));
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
