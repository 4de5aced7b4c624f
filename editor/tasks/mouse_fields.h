#pragma once

#include "editor/tasks/task_fields.h"

namespace orvelta::editor {

// A place on the screen in pixels, as it is stored.
struct MousePosition {
    // "X, Y"; empty while nothing is captured.
    std::wstring text;
    std::wstring x;
    std::wstring y;

    static MousePosition At(long x, long y);
    static MousePosition OfCursor();
};

struct MouseFields {
    enum class Click { Single, Double, Right };

    // In Auto mode the recorder adds the items and the editor adds none.
    bool manual = false;
    Click click = Click::Single;
    MousePosition position;

    static MouseFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;
};

}  // namespace orvelta::editor
