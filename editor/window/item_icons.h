#pragma once

#include <map>
#include <string_view>

#include "common/store/macro_item.h"
#include "editor/window/images.h"

namespace orvelta::editor {

// The pictures of the item list. Each comes from an icon program, which is read once, when it is first
// needed. Where that program is missing, the index is I_IMAGENONE.
class ItemIcons {
public:
    ItemIcons();

    HIMAGELIST Handle() const { return imgIconList.Get(); }

    int IndexOf(TaskKind kind);
    int IndexOfMovedRow();

private:
    int IndexOfProgram(std::wstring_view program);
    int AddFileIcon(const std::wstring& path);

    ImageListHandle imgIconList;
    std::map<std::wstring_view, int> indexes_;
};

}  // namespace orvelta::editor
