#include "editor/tasks/program_fields.h"

namespace orvelta::editor {

StartFields StartFields::FromItem(const MacroItem& item) {
    return {item.file, item.target, item.command, item.window, item.wait != keyword::kNo};
}

Refusal StartFields::Check(EditorMode /*mode*/) const {
    return RefuseIf(file.empty(), L"Please, select an application or file!");
}

MacroItem StartFields::ToItem(const std::wstring& delay) const {
    return {.module = KindKeyword(TaskKind::Start),
            .file = file,
            .command = parameters,
            .target = folder,
            .window = window,
            .delay = delay,
            .wait = wait ? keyword::kYes : keyword::kNo};
}

MainApplicationFields MainApplicationFields::FromItem(const MacroItem& item) {
    return {item.file, item.target, item.command, item.window};
}

Refusal MainApplicationFields::Check(EditorMode /*mode*/) const {
    return RefuseIf(file.empty(), L"Please, select the Main Application!");
}

MacroItem MainApplicationFields::ToItem(const std::wstring& delay) const {
    MacroItem item = StartFields{file, folder, parameters, window}.ToItem(delay);
    item.module = KindKeyword(TaskKind::Main);
    item.wait = keyword::kWaitAsMain;
    return item;
}

ConsoleFields ConsoleFields::FromItem(const MacroItem& item) {
    return {item.file, item.command, item.window};
}

Refusal ConsoleFields::Check(EditorMode /*mode*/) const {
    return RefuseIf(file.empty(), L"Please, select a DOS application!");
}

MacroItem ConsoleFields::ToItem(const std::wstring& delay) const {
    return {.module = KindKeyword(TaskKind::Dos),
            .file = file,
            .command = argument,
            .window = window,
            .delay = delay};
}

}  // namespace orvelta::editor
