#include "editor/wizards/file_list.h"

#include <utility>

#include "editor/wizards/common_pages.h"

namespace orvelta::editor {
namespace {

constexpr int kListTop = ui::kButtonHeight + 90;

}  // namespace

FileList::FileList(ui::Window& page, int top, Chooser choose, ui::Action onChange)
    : Panel(page, ListArea(top)),
      choose_(std::move(choose)),
      onChange_(std::move(onChange)),
      chaAdd(*this, L" Add ", kInPanel.Button(0), [this] { AddChosen(); }),
      chaRemove(*this, L" Remove ", kInPanel.Item(0, 1200, ui::kButtonWidth, ui::kButtonHeight),
                [this] { RemoveSelected(); }),
      list_(*this, kInPanel.Area(kListTop, ListArea(top).height - kListTop), {},
            ui::ListBox::Selection::Several) {}

void FileList::AddChosen() {
    if (const std::optional<std::wstring> entry = choose_()) {
        Add(*entry);
        onChange_();
    }
}

void FileList::RemoveSelected() {
    list_.RemoveSelectedItems();
    onChange_();
}

}  // namespace orvelta::editor
