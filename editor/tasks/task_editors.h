#pragma once

#include <windows.h>

#include <optional>

#include "common/store/macro_item.h"
#include "common/ui/window.h"
#include "editor/document/macro_host.h"

namespace orvelta::editor {

// The main window's Ctrl+0 and its click recorder, as the mouse editor sees them.
class MouseHotKey {
public:
    // The listener answers the key until an empty action takes its place.
    virtual void SetListener(ui::Action listener) = 0;

    virtual void ToggleRecording() = 0;
    virtual void StopRecording() = 0;

protected:
    MouseHotKey() = default;
    ~MouseHotKey() = default;
};

struct EditorRequest {
    HWND owner;
    MacroHost& host;
    MouseHotKey& hotKey;
    // The stored item to edit; without one the editor adds items.
    std::optional<MacroItem> edited;
};

// Shows the editor of this kind modally. Command and Cycle share one; Unknown has none.
void ShowTaskEditor(TaskKind kind, const EditorRequest& request);

}  // namespace orvelta::editor
