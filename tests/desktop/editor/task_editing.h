#pragma once

#include <gmock/gmock.h>

#include "tests/desktop/editor/editor_driver.h"
#include "tests/support/stored_items.h"

namespace orvelta::test {

// A running editor on the macro "Daily", and the task editor that is open over it.
class TaskEditing : public testing::Test {
protected:
    void Start(const std::vector<MacroItem>& items = {}) { editor.emplace(StoreMacroFile(L"Daily", items)); }

    // From a table of the editor's caption and the item as one line, one row for each item.
    template <typename Table>
    void StartWith(const Table& editorsAndItems) {
        std::vector<MacroItem> items;
        for (const auto& [caption, line] : editorsAndItems) {
            items.push_back(ItemOf(line));
        }
        Start(items);
    }

    // The side panel's entries and the editors' windows have the same captions.
    void OpenToAdd(const std::wstring& caption) {
        if (!editor) {
            Start();
        }
        editor->ClickLink(caption);
        dialog = WaitForWindow(caption);
    }

    void OpenToEdit(size_t row, const std::wstring& caption) {
        editor->EditRow(row);
        dialog = WaitForWindow(caption);
    }

    void Click(std::wstring_view caption, size_t position = 0) const {
        Button(dialog, caption, position).Click();
    }
    TextBox Box(std::wstring_view step, size_t position = 0) const { return TextBox(dialog, step, position); }
    ComboBox Choices(std::wstring_view step, size_t position = 0) const {
        return ComboBox(dialog, step, position);
    }

    void ClickToClose(std::wstring_view caption) const {
        Click(caption);
        dialog.WaitUntilGone();
    }

    void ExpectRefusal(std::wstring_view button, const wchar_t* message) const {
        const TextList before = Stored();
        Click(button);
        EXPECT_EQ(AnswerMessage(), message);
        EXPECT_EQ(Stored(), before);
    }

    // For looking at; nothing compares these pictures.
    void Photograph(const std::wstring& name) const { Screenshot(L"task-" + name, dialog); }

    static TextList Stored() { return LinesOf(StoredMacro(L"Daily").ReadItems()); }

    std::optional<Editor> editor;
    Window dialog;
};

}  // namespace orvelta::test
