#pragma once

#include "common/ui/window.h"
#include "editor/window/item_list.h"

namespace orvelta::editor {

// Keeps the main window's place, size and state, and the list's column widths, from one run to the next.
class WindowState {
public:
    WindowState(ui::Window& window, ItemList& list);

    // For the hidden window at its design size. Returns the SW_ value to show it with.
    [[nodiscard]] int Restore();

    // The normal and the maximised window each have their own column widths.
    void OnResize();

    // A minimised window stores nothing, and a maximised one not its size.
    void Store() const;

private:
    void ApplyWidths(ColumnSet set);

    ui::Window& window_;
    ItemList& list_;
    ColumnSet applied_ = ColumnSet::Normal;
};

}  // namespace orvelta::editor
