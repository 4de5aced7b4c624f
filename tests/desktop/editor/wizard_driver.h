#pragma once

#include <gmock/gmock.h>

#include "common/system/files.h"
#include "tests/desktop/editor/editor_driver.h"
#include "tests/support/stored_items.h"

namespace orvelta::test {

// Chooses an existing file in a save dialog, and confirms its replacement.
inline void ReplaceFile(const std::wstring& path) {
    const FileDialog dialog;
    dialog.Choose(path);
    AnswerMessage(IDYES);
    dialog.WaitUntilGone();
}

// Works a wizard of the built editor.
class Wizard : public Window {
public:
    // Waits for it to appear.
    explicit Wizard(const std::wstring& kind) : Window(WaitForWindow(L"Wizard - " + kind)) {}

    // Starts it from the menu.
    Wizard(const Editor& editor, const std::wstring& kind) : Window(Open(editor, kind)) {}

    void Click(std::wstring_view button) const { Button(*this, button).Click(); }

    // With a button that opens a file dialog.
    void Pick(std::wstring_view button, const std::wstring& path) const {
        Click(button);
        const FileDialog dialog;
        dialog.Choose(path);
        dialog.WaitUntilGone();
        CatchUp();
    }

    void Remove(std::wstring_view entry) const {
        ListBox(*this).Select(entry);
        Click(L"Remove");
    }

    void Tick(std::wstring_view row, bool ticked = true) const {
        const ListView list(*this);
        list.SetTicked(list.RowOf(row), ticked);
    }

    bool IsTicked(std::wstring_view row) const {
        const ListView list(*this);
        return list.Ticks().at(list.RowOf(row));
    }

    // The page and the buttons that lead away from it: "Step 3 Back Next".
    std::wstring State() const {
        std::wstring state = HasLabel(*this, L"Macro's overview")
                                 ? L"Overview"
                                 : Label(*this, L"Step ").Caption().substr(0, 6);
        for (const wchar_t* button : {L"Back", L"Next", L"Finish"}) {
            state += Button(*this, button).IsEnabled() ? Concat(L' ', button) : L"";
        }
        return state;
    }

    std::wstring Go(std::wstring_view button) const {
        Click(button);
        return State();
    }

    // Returns the question that Next asked.
    std::wstring NextAnswering(int answer) const {
        Click(L"Next");
        std::wstring question = AnswerMessage(answer);
        CatchUp();
        return question;
    }

    void NameMacro(const std::wstring& name) const {
        Pick(L"New macro", MacroFilePath(name));
        Click(L"Next");
    }

    void OverwriteMacro(const std::wstring& name) const {
        Click(L"New macro");
        ReplaceFile(MacroFilePath(name));
        Click(L"Next");
    }

    void ExpectDone(const std::wstring& name) const {
        EXPECT_EQ(AnswerMessage(), Quoted(name) + L" is done!");
        WaitUntilGone();
        EXPECT_EQ(GetFile(MacroFilePath(name)), name);
        EXPECT_EQ(StoredMacro(name).Read(MacroValue::Path), MacroFilePath(name));
    }

    void Finish(const std::wstring& name) const {
        Click(L"Finish");
        ExpectDone(name);
    }

private:
    static Window Open(const Editor& editor, const std::wstring& kind) {
        editor.Command({L"Tools", L"Wizards", kind});
        return Wizard(kind);
    }
};

// From the screen capture wizard's second page to its last.
inline void CaptureTo(const Wizard& wizard, const std::wstring& image) {
    TextBox(wizard, L"2.").SetText(image);
    wizard.Click(L"Next");
    wizard.Click(L"Next");
}

// The counter and then the items, with "~" for the scratch folder.
inline TextList Stored(const std::wstring& name) {
    const StoredMacro macro(name);
    TextList lines{macro.Read(MacroValue::AppsCounter)};
    for (const std::wstring& line : LinesOf(macro.ReadItems())) {
        lines.push_back(ReplaceAll(line, ScratchFolder(), L"~"));
    }
    return lines;
}

}  // namespace orvelta::test
