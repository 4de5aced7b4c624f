// The 32-bit build on 64-bit Windows sends and receives the files of the system folder that an item names.

#include "common/system/files.h"
#include "tests/desktop/ftp/ftp_fixture.h"
#include "tests/support/system_folder.h"

namespace orvelta::test {
namespace {

using FtpSystemFolder = FtpTest;

TEST_F(FtpSystemFolder, DownloadsIntoItAndUploadsFromIt) {
    const std::wstring received = InRealSystemFolder(L"orvreceived.txt");
    const std::wstring sent = InRealSystemFolder(L"orvsent.txt");
    ASSERT_TRUE(WriteFileBytes(sent, "sent"));
    const auto transfer = [this] {
        const Program ovxfer = Start();
        MessageDialog().Answer(IDOK);
        EXPECT_EQ(ovxfer.WaitForExit(), 0u);
    };

    // Named as it stands and with the prefix that hands a path to the file system as it is.
    for (const std::wstring& path :
         {InSystemFolder(L"orvreceived.txt"), LR"(\\?\)" + InSystemFolder(L"orvreceived.txt")}) {
        SCOPED_TRACE(ToUtf8(path));
        std::ignore = RemoveFile(received);
        item_.file = path;
        transfer();
        EXPECT_TRUE(ReadFileBytes(received) == Content());
    }
    item_.command = keyword::kFtpUpload;
    item_.file = InSystemFolder(L"orvsent.txt");
    item_.target = L"in box/sent.txt";
    transfer();

    EXPECT_EQ(ReadFileBytes(RemoteFile(item_.target)), "sent");
    std::ignore = RemoveFile(received);
    std::ignore = RemoveFile(sent);
}

}  // namespace
}  // namespace orvelta::test
