#include "editor/tasks/target_fields.h"

namespace orvelta::editor {

EndFields EndFields::FromItem(const MacroItem& item) {
    return {item.file};
}

Refusal EndFields::Check(EditorMode mode) const {
    return RefuseIf(name.empty(), mode == EditorMode::Add
                                      ? L"Please, select, at least, one application to end!"
                                      : L"Please, select an application to end!");
}

MacroItem EndFields::ToItem(const std::wstring& delay) const {
    return {.module = KindKeyword(TaskKind::End),
            .file = name,
            .command = keyword::kEndApplication,
            .delay = delay};
}

UnloadFields UnloadFields::FromItem(const MacroItem& item) {
    return {item.file, item.command == keyword::kOldUnload ? keyword::kCloseNicely : item.command};
}

Refusal UnloadFields::Check(EditorMode mode) const {
    return RefuseIf(title.empty(), mode == EditorMode::Add ? L"Please, select a window title or name!"
                                                           : L"Please, select a window title!");
}

MacroItem UnloadFields::ToItem(const std::wstring& delay) const {
    return {.module = KindKeyword(TaskKind::Unload), .file = title, .command = command, .delay = delay};
}

ActivateFields ActivateFields::FromItem(const MacroItem& item) {
    return {item.file, item.target == keyword::kPartOfTitle};
}

Refusal ActivateFields::Check(EditorMode mode) const {
    if (mode == EditorMode::Edit) {
        return RefuseIf(title.empty(), L"Please, select a window name or title!");
    }
    return RefuseIf(title.empty(), partOfTitle ? L"Please, write a window title!"
                                               : L"Please, select a window title from the list!");
}

MacroItem ActivateFields::ToItem(const std::wstring& delay) const {
    return {.module = KindKeyword(TaskKind::Active),
            .file = title,
            .command = keyword::kActiveWindow,
            .target = partOfTitle ? keyword::kPartOfTitle : keyword::kAllTitle,
            .delay = delay};
}

ServiceFields ServiceFields::FromItem(const MacroItem& item) {
    return {item.file, item.command == keyword::kStart};
}

Refusal ServiceFields::Check(EditorMode /*mode*/) const {
    return RefuseIf(name.empty(), L"Please, select a Service!");
}

MacroItem ServiceFields::ToItem(const std::wstring& delay) const {
    return {.module = KindKeyword(TaskKind::Service),
            .file = name,
            .command = start ? keyword::kStart : keyword::kStop,
            .delay = delay};
}

}  // namespace orvelta::editor
