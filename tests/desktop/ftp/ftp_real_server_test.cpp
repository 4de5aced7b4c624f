// The transfers that depend most on how a server answers, against the real servers that
// tests/servers/real_ftp_server.py starts, one setup for each run of this program (FTP_SERVER).

#include <algorithm>

#include "common/system/files.h"
#include "common/system/own_files.h"
#include "common/system/sized_text.h"
#include "tests/desktop/ftp/ftp_fixture.h"

namespace orvelta::test {
namespace {

using testing::Gt;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::wstring Variable(const wchar_t* name) {
    return ReadSizedText(
        [&](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(name, buffer, size); });
}

// The bytes that name a file on the Linux side.
std::string LinuxName(const std::wstring& path) {
    using UnixFileName = char*(CDECL*)(const wchar_t*);
    static const auto unixFileName = reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    char* unixPath = unixFileName(path.c_str());
    if (unixPath == nullptr) {
        return {};
    }
    std::string name = unixPath;
    HeapFree(GetProcessHeap(), 0, unixPath);
    return name.substr(name.rfind('/') + 1);
}

class RealFtpServer : public FtpTest {
protected:
    void SetUp() override {
        if (const std::wstring why = Variable(L"FTP_NOT_RUN"); !why.empty()) {
            GTEST_SKIP() << "The tests against " << ToUtf8(Variable(L"FTP_SERVER"))
                         << " did not run: " << ToUtf8(why) << '.';
        }
        FtpTest::SetUp();
        profile_.user = Variable(L"FTP_USER");
    }

    static std::wstring InBox(const std::wstring& name) { return RemoteFile(L"in box/" + name); }

    // The names in the target's folder on the server's disk, as bytes.
    static std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const std::wstring& entry : FolderEntries(RemoteFile(L"in box"))) {
            names.push_back(LinuxName(InBox(entry)));
        }
        return names;
    }

    // An upload's own files beside the target.
    static TextList LeftBeside() {
        TextList left = FolderEntries(RemoteFile(L"in box"));
        std::erase_if(
            left, [](const std::wstring& entry) { return entry.find(L".orvelta-") == std::wstring::npos; });
        return left;
    }

    // Returns the status in the box at the end, which a screenshot of that name shows.
    std::wstring Transfer(const wchar_t* command, const std::wstring& screenshot = {}) {
        item_.command = command;
        const Program ovxfer = Start();
        const MessageDialog box;
        if (!screenshot.empty()) {
            Screenshot(Concat(screenshot, L'-', Variable(L"FTP_SERVER")), box);
        }
        std::wstring status = box.Message();
        box.Answer(IDOK);
        EXPECT_EQ(ovxfer.WaitForExit(), 0u);
        return status;
    }

    static std::string New() { return "new " + Content(); }
};

// Each of these servers takes names in UTF-8, whether it lists that among its features or confirms it when
// asked, and stores them so.
TEST_F(RealFtpServer, NamesArriveAsWritten) {
    const wchar_t* const names[] = {L"café résumé.txt", L"Élève café.txt", L"Отчёт.txt", L"Отчёт НАЁ ЍЏ.txt",
                                    L"日本 \U0001F4C4.txt"};
    for (const wchar_t* name : names) {
        SCOPED_TRACE(ToUtf8(name));
        item_.target = Concat(L"in box/", name);
        item_.file = ScratchPath(L"local.txt");
        ASSERT_TRUE(WriteFileBytes(RemoteFile(item_.target), Content()));
        EXPECT_EQ(Transfer(keyword::kFtpDownload), L"FTP status: 1000000 bytes received. DONE.");
        EXPECT_TRUE(ReadFileBytes(item_.file) == Content());

        ASSERT_TRUE(RemoveFile(RemoteFile(item_.target)));
        item_.file = WriteScratchFile(L"sent.txt", New());
        EXPECT_EQ(Transfer(keyword::kFtpUpload), L"FTP status: 1000004 bytes sent. DONE.");
        EXPECT_THAT(StoredNames(), UnorderedElementsAre("remote.txt", ToUtf8(name)));
        EXPECT_TRUE(ReadFileBytes(RemoteFile(item_.target)) == New());

        for (const std::wstring& entry : FolderEntries(RemoteFile(L"in box"))) {
            if (entry != L"remote.txt") {
                ASSERT_TRUE(RemoveFile(InBox(entry)));
            }
        }
    }
}

TEST_F(RealFtpServer, UploadsOverAnEarlierFile) {
    item_.file = WriteScratchFile(L"local.txt", New());
    EXPECT_EQ(Transfer(keyword::kFtpUpload), L"FTP status: 1000004 bytes sent. DONE.");
    EXPECT_TRUE(ReadFileBytes(InBox(L"remote.txt")) == New());
    EXPECT_THAT(FolderEntries(RemoteFile(L"in box")), UnorderedElementsAre(L"remote.txt"));
}

// The server moves two megabytes a second, so that the upload can be ended while its data arrive.
TEST_F(RealFtpServer, TheNextTransferPutsRightAnUploadEndedByForce) {
    ASSERT_TRUE(WriteFileBytes(InBox(L"small.txt"), "small"));
    item_.file = WriteScratchFile(L"local.txt", New() + New() + New() + New());
    item_.command = keyword::kFtpUpload;
    item_.window = keyword::kProgress;
    Program upload = Start();
    EXPECT_EVENTUALLY(ProgressBar(WaitForWindow(kFtpTitle)).Position(), Gt(0));
    EXPECT_EVENTUALLY(LeftBeside().size(), 1u);
    upload.End();
    const TextList left = LeftBeside();
    ASSERT_EQ(left.size(), 1u);

    item_ = {.module = item_.module,
             .file = ScratchPath(L"small.txt"),
             .target = L"in box/small.txt",
             .wait = keyword::kAlert,
             .overwrite = item_.overwrite};
    EXPECT_EQ(Transfer(keyword::kFtpDownload, L"ovxfer-ended-upload"),
              Concat(L"FTP status: Removed ", Quoted(L"/in box/" + left[0]),
                     L", which an upload to \"/in box/remote.txt\" left when it was ended. 5 bytes received. "
                     L"DONE."));
    EXPECT_EQ(ReadFileBytes(item_.file), "small");
    EXPECT_THAT(FolderEntries(RemoteFile(L"in box")), UnorderedElementsAre(L"remote.txt", L"small.txt"));
    EXPECT_TRUE(ReadFileBytes(InBox(L"remote.txt")) == Content());
    EXPECT_THAT(FolderEntries(GetUserFilesFolder() + L"FTP uploads"), IsEmpty());
    EXPECT_EQ(Transfer(keyword::kFtpDownload), L"FTP status: 5 bytes received. DONE.");
}

}  // namespace
}  // namespace orvelta::test
