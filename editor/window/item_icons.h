#pragma once

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string_view>

#include "common/store/macro_item.h"

namespace orvelta::editor {

// The pictures of the item list. Each comes from an icon program, which is read once, when it is first
// needed. Where that program is missing, the index is I_IMAGENONE.
class ItemIcons {
public:
    // Also gives the list its tick boxes. Rows are as high as their pictures, so both get a margin.
    explicit ItemIcons(HWND list);

    int IndexOf(TaskKind kind);
    int IndexOfMovedRow();

private:
    int IndexOfProgram(std::wstring_view program);

    // Belongs to the list view.
    HIMAGELIST imgIconList;
    std::map<std::wstring_view, int> indexes_;
};

}  // namespace orvelta::editor
