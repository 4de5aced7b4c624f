#include "tests/desktop/runner/macros.h"

#include <gtest/gtest.h>

#include "common/base/text.h"

namespace orvelta::test {

StoredMacro StoreMacro(const std::vector<MacroItem>& items, std::initializer_list<MacroValue> flags,
                       Hive hive) {
    StoredMacro macro(kMacroName, hive);
    EXPECT_TRUE(macro.Erase() && macro.AddItems(items));
    for (const MacroValue flag : flags) {
        EXPECT_TRUE(macro.WriteFlag(flag, true));
    }
    return macro;
}

Program Play() {
    return Program(Installed(L"ovplay.exe"), Concat(L'/', kMacroName));
}

Program Play(const std::vector<MacroItem>& items, std::initializer_list<MacroValue> flags) {
    StoreMacro(items, flags);
    return Play();
}

void PlayToEnd(const std::vector<MacroItem>& items) {
    EXPECT_EQ(Play(items).WaitForExit(), 0U);
}

MacroItem Mark(const std::wstring& name, const std::wstring& delay) {
    return {.module = L"Explorer",
            .file = name,
            .command = L"New Folder",
            .target = ScratchPath(L"marks"),
            .delay = delay};
}

TextList Marks() {
    return FolderEntries(ScratchPath(L"marks"));
}

MacroItem Reminder(const std::wstring& text) {
    return {.module = L"Command", .file = L"Alert", .command = L"Reminder", .target = text};
}

MacroItem Skipped(MacroItem item) {
    item.skip = true;
    return item;
}

}  // namespace orvelta::test
