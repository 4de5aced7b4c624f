#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/store/rewrite_mark.h"
#include "common/system/registry.h"
#include "tests/desktop/editor/editor_driver.h"

// Another program that rewrites a macro hangs. That program is the test: alive, and not the editor.
namespace orvelta::test {

// The editor's own patience, and some.
inline constexpr auto kLongerThanTheEditorWaits = std::chrono::seconds(60);

inline void HoldRewrite(const std::wstring& macro) {
    ASSERT_TRUE(WriteRegString(
        HKEY_CURRENT_USER, kRewritesKey, macro,
        FormatRewriteMark({.step = RewriteStep::Writing, .serial = 5, .writer = OwnProcessStamp()})));
}

inline std::wstring NotSavedMessage(const std::wstring& macro) {
    return Concat(macro, L".ovx was not saved, because another program has been saving it for too long! ",
                  L"Your change is still here: please, save it again later.");
}

// The box of a command that has given up waiting.
inline void WaitForBoxOfGivingUp() {
    if (!WaitFor(IsMessageShown, kLongerThanTheEditorWaits)) {
        Fail(L"No box after a minute");
    }
}

// What the macro M of the tests holds.
inline const std::vector<MacroItem> kItemsOfM{EndItem(L"a"), EndItem(L"b")};

inline TextList StoredFilesOfM() {
    TextList files;
    for (const MacroItem& item : StoredMacro(L"M").ReadItems()) {
        files.push_back(item.file + (item.skip ? L" skipped" : L""));
    }
    return files;
}

}  // namespace orvelta::test
