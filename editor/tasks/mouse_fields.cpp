#include "editor/tasks/mouse_fields.h"

#include <windows.h>

#include <array>

#include "common/base/text.h"

namespace orvelta::editor {
namespace {

// In the order of Click.
constexpr std::array kCommands{keyword::kClick, keyword::kDoubleClick, keyword::kRightClick};

}  // namespace

MousePosition MousePosition::At(long x, long y) {
    return {Concat(std::to_wstring(x), L", ", std::to_wstring(y)), std::to_wstring(x), std::to_wstring(y)};
}

MousePosition MousePosition::OfCursor() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return At(cursor.x, cursor.y);
}

MouseFields MouseFields::FromItem(const MacroItem& item) {
    return {.manual = true,
            .click = ChoiceOfWord<Click>(kCommands, item.command),
            .position = {item.target, item.window, item.wait}};
}

Refusal MouseFields::Check(EditorMode mode) const {
    if (mode == EditorMode::Add && !manual) {
        return L"To start record in Auto Mode, press Ctrl+0 (zero).";
    }
    return RefuseIf(position.text.empty(), L"Please, press Ctrl+0 (zero) to record the mouse position!");
}

MacroItem MouseFields::ToItem(const std::wstring& delay) const {
    return {.module = KindKeyword(TaskKind::MouseEvent),
            .file = keyword::kMouseAction,
            .command = kCommands.at(static_cast<size_t>(click)),
            .target = position.text,
            .window = position.x,
            .delay = delay,
            .wait = position.y};
}

}  // namespace orvelta::editor
