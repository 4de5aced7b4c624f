#pragma once

#include <string>
#include <vector>

#include "common/store/stored_macro.h"
#include "tests/support/driver.h"

// Working the built editor:
//
//     const Editor editor(StoreMacroFile(L"Daily", {item}));
//     editor.ClickLink(L"Keystroke");
//     ...
//     editor.Command({L"File", L"Save As..."});
//     EXPECT_THAT(editor.Tasks(), ElementsAre(L"End: a.exe"));
namespace orvelta::test {

// "<name>.ovx" in the scratch folder.
std::wstring MacroFilePath(const std::wstring& name);

// Stores a macro together with its pointer file, and returns the file's path.
std::wstring StoreMacroFile(const std::wstring& name, const std::vector<MacroItem>& items = {});

// An item whose Task column reads "End: <file>".
MacroItem EndItem(const std::wstring& file);

// A running editor, and its main window.
class Editor : public Window {
public:
    // Without a pointer file it opens its saved tabs, or the scratch macro. It neither restarts for its
    // manifest nor shows the tip of the day.
    explicit Editor(const std::wstring& pointerFile = {});

    const Program& Process() const { return process_; }

    // By its menu path.
    void Command(const TextList& path) const { ChooseMenu(*this, path); }

    // An entry of the side panel.
    void ClickLink(std::wstring_view caption) const;

    // Selects the row and opens its task editor.
    void EditRow(size_t row) const;

    // For an editor that has no question to ask.
    void Exit() const;

    ListView List() const { return ListView(*this); }
    TabStrip Tabs() const { return TabStrip(*this); }

    // The Task column.
    TextList Tasks() const { return List().Column(1); }

    // The side panel's four lines on the current macro.
    TextList Details() const;

    // Busy with a command that does not let it take messages, as while it waits for another program.
    bool IsBusy() const;

private:
    explicit Editor(Program process);

    Program process_;
};

}  // namespace orvelta::test
