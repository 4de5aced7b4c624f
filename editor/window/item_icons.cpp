#include "editor/window/item_icons.h"

#include <shellapi.h>

#include <utility>

#include "common/base/text.h"
#include "common/system/installation.h"

namespace orvelta::editor {
namespace {

constexpr std::pair<TaskKind, std::wstring_view> kIconPrograms[] = {
    {TaskKind::Start, L"ovlaunch"},   {TaskKind::Main, L"ovprime"},     {TaskKind::Explorer, L"ovfiles"},
    {TaskKind::End, L"ovhalt"},       {TaskKind::Unload, L"ovdismiss"}, {TaskKind::Active, L"ovfocus"},
    {TaskKind::Service, L"ovdaemon"}, {TaskKind::Dos, L"ovconsole"},    {TaskKind::Keystroke, L"ovtyper"},
    {TaskKind::Watch, L"ovsentry"},   {TaskKind::Command, L"ovextra"},  {TaskKind::Cycle, L"ovextra"},
    {TaskKind::MouseEvent, L"ovx"},
};

}  // namespace

ItemIcons::ItemIcons()
    : imgIconList(ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                   ILC_COLOR32 | ILC_MASK, std::size(kIconPrograms), 0)) {}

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
        entry->second = AddFileIcon(InstalledCommonFile(Concat(program, L".exe")));
    }
    return entry->second;
}

int ItemIcons::AddFileIcon(const std::wstring& path) {
    IconHandle icon;
    ExtractIconExW(path.c_str(), 0, nullptr, icon.Put(), 1);
    const int index = icon ? ImageList_AddIcon(Handle(), icon.Get()) : -1;
    return index < 0 ? I_IMAGENONE : index;
}

}  // namespace orvelta::editor
