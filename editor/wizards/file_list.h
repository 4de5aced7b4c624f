#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/ui/buttons.h"
#include "common/ui/choice_lists.h"
#include "common/ui/panels.h"

namespace orvelta::editor {

// A list under its Add and Remove buttons. It reaches from `top` to the last line of a wizard's page.
class FileList : public ui::Panel {
public:
    // Gives the entry to add, or nothing when the user cancels.
    using Chooser = std::function<std::optional<std::wstring>()>;

    // onChange runs only for the user's own changes.
    FileList(ui::Window& page, int top, Chooser choose, ui::Action onChange);

    const TextList& Entries() const { return list_.Entries(); }
    bool HasEntries() const { return !Entries().empty(); }
    void Add(const std::wstring& entry) { list_.Add(entry); }

private:
    void AddChosen();
    void RemoveSelected();

    Chooser choose_;
    ui::Action onChange_;

    ui::Button chaAdd;
    ui::Button chaRemove;
    ui::ListBox list_;
};

}  // namespace orvelta::editor
