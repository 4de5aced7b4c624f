#include "taskprograms/watch/folder_watcher.h"

#include <gmock/gmock.h>

#include "common/system/files.h"
#include "common/ui/form.h"
#include "tests/support/driver.h"

namespace orvelta::watch {
namespace {

using namespace std::chrono_literals;

struct Owner : ui::Form {
    Owner() : Form(nullptr, {}) {}
};

class FolderWatcher : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateFolders(test::ScratchPath(LR"(inbox\below)")));
        watcher.ChangeDetected = [this](DWORD changeType) { seen |= changeType; };
    }

    bool Start(WatchOptions options = {}) {
        return watcher.StartWatch(test::ScratchPath(L"inbox"), 10ms, options);
    }

    bool Sees(DWORD change) {
        return test::WaitFor([&] { return (seen & change) != 0; });
    }

    bool SeesNothing() {
        return test::StaysTrue([&] { return seen == 0; }, 500ms);
    }

    Owner owner;
    cWatchForChanges watcher{owner};
    DWORD seen = 0;
};

TEST_F(FolderWatcher, LooksIntoSubFoldersOnlyWhenAsked) {
    ASSERT_TRUE(Start());
    test::WriteScratchFile(LR"(inbox\below\first.txt)");
    EXPECT_TRUE(SeesNothing());

    ASSERT_TRUE(Start({.watchSubTree = true}));
    ASSERT_TRUE(CreateFolders(test::ScratchPath(LR"(inbox\new)")));
    EXPECT_TRUE(Sees(kFolderNameChanged));
}

TEST_F(FolderWatcher, KeepsChangesWhileSuspended) {
    ASSERT_TRUE(Start({.startSuspended = true}));
    test::WriteScratchFile(LR"(inbox\letter.txt)");
    EXPECT_TRUE(SeesNothing());

    watcher.SuspendWatch = false;
    EXPECT_TRUE(Sees(kFileNameChanged));
}

}  // namespace
}  // namespace orvelta::watch
