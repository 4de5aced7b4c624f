#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "common/store/settings.h"
#include "editor/dialogs/editor_options.h"
#include "editor/dialogs/run_options.h"
#include "editor/dialogs/tips.h"

namespace orvelta::editor {
namespace {

TEST(EditorOptions, ThePanelIsPlainOnlyForFalse) {
    for (const std::wstring stored : {L"", L"True", L"false", L"False"}) {
        ASSERT_TRUE(WriteSetting(Setting::ExplorerBar, stored));
        EXPECT_EQ(LoadEditorOptions().plainSidePanel, stored == L"False") << stored;
    }
}

// The launcher and a macro named "Tray" compete for one logon value.
TEST(LogonOptions, AreNotShownAsSetWhenTheValueWasRefused) {
    const StoredMacro macro(L"Tray");
    StoreEditorOptions({.trayAtLogon = true});
    StoreRunOptions(macro, LR"(C:\Tray.ovx)", {.atLogon = true, .askFirst = true});
    EXPECT_EQ(LoadRunOptions(macro), RunOptions{.askFirst = true});

    StoreEditorOptions({});
    StoreRunOptions(macro, LR"(C:\Tray.ovx)", {.atLogon = true});
    StoreEditorOptions({.trayAtLogon = true});
    EXPECT_TRUE(LoadRunOptions(macro).atLogon);
    EXPECT_FALSE(LoadEditorOptions().trayAtLogon);
}

TEST(Tips, FormARingThatAnyStoredNumberLeadsInto) {
    std::set<std::wstring> texts;
    for (int number = 1; number <= kTipCount; ++number) {
        EXPECT_EQ(TipBefore(TipAfter(number)), number);
        texts.insert(TipText(number));
    }
    EXPECT_THAT(texts, testing::AllOf(testing::SizeIs(27), testing::Not(testing::Contains(L""))));

    for (const int stored : {0, 27, 28, -5, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(TipAfter(stored), 1) << stored;
    }
}

}  // namespace
}  // namespace orvelta::editor
