#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "common/base/paths.h"
#include "common/net/internet.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/own_files.h"
#include "common/system/registry.h"
#include "common/system/tray_launcher.h"
#include "tests/support/driver.h"
#include "tests/support/zip_writer.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr wchar_t kTitle[] = L"Orvelta - Check for update";
constexpr wchar_t kVersionFile[] = L"version.ver";
constexpr wchar_t kArchive[] = L"orveltaupt.zip";

constexpr wchar_t kUpToDate[] = L"You already have the last version installed.";
constexpr wchar_t kOffer[] = L"New update avaiable: Orvelta version 3.1.6\r\nDownload it now?";
constexpr wchar_t kCompleted[] = L"Download completed!";
constexpr wchar_t kTryAgain[] = L"Press Update button to try again now or check later.";

std::wstring Loopback(const wchar_t* portVariable) {
    return L"127.0.0.1:" + std::to_wstring(ServerPort(portVariable));
}

std::string SampleZip() {
    return ReadFileBytes(ServerPath(L"SAMPLE_ZIP")).value();
}

// The faults are those of tests/servers/http_server.py. Without bytes there is no such file.
void Publish(const wchar_t* name, const std::optional<std::string>& bytes, const char* fault = "") {
    const std::wstring path = AddBackslash(ServerPath(L"HTTP_ROOT")) + name;
    ASSERT_TRUE(bytes ? WriteFileBytes(path, *bytes) : RemoveFile(path));
    ASSERT_TRUE(WriteFileBytes(path + L".fault", fault));
}

void UseServer(const std::wstring& server) {
    ASSERT_TRUE(WriteSetting(Setting::UpdateServer, server));
}

void ForgetRequests() {
    ASSERT_TRUE(WriteFileBytes(ServerPath(L"HTTP_LOG"), ""));
}

size_t CountRequests() {
    return std::ranges::count(GetFile(ServerPath(L"HTTP_LOG")), L'\n');
}

std::string ZipWithEntry(const std::string& name) {
    const ZipEntry entries[] = {{.name = "Orvelta/readme.txt", .content = "new"},
                                {.name = name, .content = "x"}};
    return WriteZip(entries);
}

// A silent server may keep the checker waiting for 20 seconds; the user must not have to.
void ExpectEndsAtOnce(const Program& update, const std::function<void()>& end) {
    constexpr std::chrono::seconds kAtOnce(5);
    const auto start = std::chrono::steady_clock::now();
    end();
    EXPECT_EQ(update.WaitForExit(), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kAtOnce);
}

void OpenArchivesWith(const Probe& archiver) {
    ASSERT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, L".zip", L"", L"TestArchive"));
    ASSERT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, LR"(TestArchive\shell\open\command)", L"",
                               Quoted(archiver.Path()) + LR"( "%1")"));
}

// A folder that stands where a file would go makes writing it fail, whoever the user is, and so does a file
// where a folder would go.
void BlockInstalledFiles() {
    ASSERT_TRUE(CreateFolders(Installed(L"update.exe.MANIFEST")) && CreateFolders(Installed(kVersionFile)) &&
                WriteFileBytes(Installed(L"Update"), ""));
}

void AnswerOfflineQuestion() {
    if (!net::IsConnectedToInternet()) {
        EXPECT_THAT(AnswerMessage(IDYES), HasSubstr(L"Try to update anyway?"));
    }
}

class Update : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteSetting(Setting::Version, L"315"));
        UseServer(Loopback(L"HTTP_PORT"));
        Publish(kVersionFile, "316");
        Publish(kArchive, SampleZip());
    }

    // The first start writes the manifest and starts the program again.
    static Program Launch() {
        EXPECT_EQ(Program(Installed(L"update.exe")).WaitForExit(), 1u);
        return WaitForProgram(L"update.exe");
    }

    static Program Start() {
        Program update = Launch();
        AnswerOfflineQuestion();
        return update;
    }

    static Window Form() { return WaitForWindow(kTitle); }

    static void CheckAgain() {
        Button(Form(), L"Update").Click();
        AnswerOfflineQuestion();
    }

    static void ExpectFailedCheck(const wchar_t* reason) {
        EXPECT_THAT(AnswerMessage(), StartsWith(Concat(L"Could not check for an update!\r\n", reason)));
        EXPECT_TRUE(HasLabel(Form(), L"The check for an update failed"));
    }

    static TextList Downloads() { return FolderEntries(Installed(L"Update")); }
};

TEST_F(Update, EndsWhenUpToDate) {
    Publish(kVersionFile, "315\r\n");
    const Program update = Start();
    const MessageDialog box;
    EXPECT_EQ(box.Title(), kTitle);
    EXPECT_EQ(box.Message(), kUpToDate);
    box.Answer(IDOK);
    EXPECT_EQ(update.WaitForExit(), 0u);
    EXPECT_FALSE(FileExists(Installed(kVersionFile)));
}

TEST_F(Update, DownloadsEndsTheProductAndOpensTheArchive) {
    const Probe archiver(L"archiver.exe");
    OpenArchivesWith(archiver);
    const Program editor = Probe(L"ORVELTA.exe", {.title = L"Editor", .refusesToClose = true}).Start();
    const Program namesake = Probe(L"MyOrvelta.exe", {.title = L"Namesake"}).Start();
    const Probe trayProbe(L"tray.exe", {.title = kTrayWindowTitle});
    const Program tray = trayProbe.Start();

    const Program update = Start();
    EXPECT_EQ(AnswerMessage(IDYES), kOffer);
    const MessageDialog question;
    EXPECT_THAT(question.Message(), StartsWith(kCompleted));
    const std::wstring size = std::to_wstring(SampleZip().size());
    EXPECT_TRUE(HasLabel(Form(), Concat(L"Downloading: ", size, L" of ", size, L"...")));
    EXPECT_TRUE(editor.IsRunning());
    question.Answer(IDYES);

    EXPECT_EQ(update.WaitForExit(), 0u);
    const ProbeStart opened = archiver.WaitForStart();
    EXPECT_EQ(opened.arguments, Quoted(Installed(LR"(Update\)") + kArchive));
    EXPECT_EQ(opened.folder, Installed(LR"(Update\)"));
    EXPECT_TRUE(ReadFileBytes(Unquoted(opened.arguments)) == SampleZip());
    EXPECT_TRUE(WaitFor([&] { return !editor.IsRunning() && !tray.IsRunning(); }));
    EXPECT_TRUE(trayProbe.WasAskedToClose());
    EXPECT_TRUE(namesake.IsRunning());
}

TEST_F(Update, NoToTheOfferDownloadsNothing) {
    Publish(kVersionFile, "1000");
    const Program update = Start();
    EXPECT_THAT(AnswerMessage(IDNO), HasSubstr(L"version 1.00.0\r\n"));
    update.WaitForExit();
    EXPECT_THAT(Downloads(), IsEmpty());
}

TEST_F(Update, OffersTheNumberThatItCompared) {
    Publish(kVersionFile, "0316");
    const Program update = Start();
    EXPECT_EQ(AnswerMessage(IDNO), kOffer);
    update.WaitForExit();
}

TEST_F(Update, NoAfterADownloadOfUnstatedLengthKeepsTheArchiveAndTheEditor) {
    Publish(kVersionFile, "316", "unstated");
    Publish(kArchive, SampleZip(), "unstated");
    const Program editor = Probe(L"Orvelta.exe", {.title = L"Editor"}).Start();
    const Program update = Start();
    EXPECT_EQ(AnswerMessage(IDYES), kOffer);
    const MessageDialog question;
    EXPECT_THAT(question.Message(), StartsWith(kCompleted));
    EXPECT_FALSE(HasLabel(Form(), L"Downloading"));
    question.Answer(IDNO);
    update.WaitForExit();
    EXPECT_THAT(Downloads(), ElementsAre(kArchive));
    EXPECT_TRUE(editor.IsRunning());
}

TEST_F(Update, AsksBeforeTryingWithoutAConnection) {
    ASSERT_TRUE(
        CopyFileW(TestProgramFile(L"offline_update.exe").c_str(), ScratchPath(L"u.exe").c_str(), TRUE));
    const Program update(ScratchPath(L"u.exe"));
    EXPECT_THAT(AnswerMessage(IDNO), StartsWith(L"Orvelta didn't detected any internet connection."));
    EXPECT_TRUE(HasLabel(Form(), L"Status: Not Connected to the Internet"));

    Form().Activate();
    Press(VK_RETURN);
    EXPECT_THAT(AnswerMessage(IDYES), HasSubstr(L"Try to update anyway?"));
    EXPECT_EQ(AnswerMessage(IDNO), kOffer);
}

TEST_F(Update, AFailedCheckCanBeRepeatedAndNeverReadsAnOldVersionFile) {
    ASSERT_TRUE(WriteFileBytes(Installed(kVersionFile), "999"));
    Publish(kVersionFile, std::nullopt);
    const Program update = Start();
    ExpectFailedCheck(L"The server answered with error 404.");

    const struct {
        const char* bytes;
        const char* fault;
        const wchar_t* reason;
    } cases[] = {
        {"316", "error", L"The server answered with error 500."},
        {"316000", "short", L"The connection to the server was lost."},
        {"316", "longer", L"The server's answer was longer than it said."},
        {"316", "closes", L"The connection to the server was lost."},
        {"316", "endless", L"The server's answer was longer than 64 KB."},
        {"", "", L"The server's answer was empty."},
        {"<p>Please log in</p>", "", L"The server's answer is not a version number."},
    };
    for (const auto& [bytes, fault, reason] : cases) {
        Publish(kVersionFile, bytes, fault);
        CheckAgain();
        ExpectFailedCheck(reason);
    }
    Publish(kVersionFile, "315");
    CheckAgain();
    EXPECT_EQ(AnswerMessage(), kUpToDate);
}

TEST_F(Update, FollowsAFewRedirectsButNoEndlessOnes) {
    const std::wstring server = L"http://" + Loopback(L"HTTP_PORT");
    Publish(kVersionFile, "", "moved /version.ver");
    ForgetRequests();
    const Program update = Start();
    {
        const MessageDialog box;
        EXPECT_EQ(
            box.Message(),
            Concat(L"Could not check for an update!\r\nThe server redirects without end.\r\n", kTryAgain));
        Screenshot(L"update-redirects-without-end", box);
        box.Answer(IDOK);
    }
    EXPECT_LE(CountRequests(), 6u);

    const std::wstring ftp = L"ftp://" + Loopback(L"HTTP_PORT") + L"/version.ver";
    const struct {
        const char* redirect;
        std::wstring reason;
    } cases[] = {
        {"moved other.ver", L"The server redirects without end."},
        {"moved ftp.ver",
         Concat(L"The server redirects to ", Quoted(ftp), L", where the update checker does not follow it.")},
    };
    Publish(L"other.ver", "", "moved /version.ver");
    Publish(L"ftp.ver", "", ToUtf8(L"moved " + ftp).c_str());
    for (const auto& [redirect, reason] : cases) {
        Publish(kVersionFile, "", redirect);
        CheckAgain();
        ExpectFailedCheck(reason.c_str());
    }

    // Relative, absolute and whole addresses, as many as are followed.
    Publish(kVersionFile, "", "moved /r1.ver");
    Publish(L"r1.ver", "", "moved r2.ver");
    Publish(L"r2.ver", "", ToUtf8(L"moved " + server + L"/r3.ver").c_str());
    Publish(L"r3.ver", "", "moved ./r4.ver");
    Publish(L"r4.ver", "", "moved ../r5.ver");
    Publish(L"r5.ver", "315");
    CheckAgain();
    EXPECT_EQ(AnswerMessage(), kUpToDate);
    EXPECT_EQ(update.WaitForExit(), 0u);
}

TEST_F(Update, RefusesASelfSignedCertificate) {
    UseServer(L"https://" + Loopback(L"HTTPS_PORT"));
    const Program update = Start();
    ExpectFailedCheck(L"The server's certificate cannot be trusted.");
}

TEST_F(Update, ReportsAServerThatCannotBeReached) {
    UseServer(L"http://" + Loopback(L"CLOSED_PORT"));
    const Program update = Start();
    ExpectFailedCheck(L"Could not connect to the server.");
}

TEST_F(Update, ReportsASettingThatNamesNoServer) {
    UseServer(L"https://");
    const Program update = Start();
    EXPECT_THAT(AnswerMessage(), HasSubstr(L":Error in call to BeginDownload().\r\n\r\nError Description: "));
    EXPECT_EVENTUALLY(HasLabel(Form(), L"The check for an update failed"), testing::IsTrue());
}

// Also one whose query or fragment would swallow the name of the file.
TEST_F(Update, RefusesAServerThatIsNoWebServerBeforeAnyConnection) {
    // The test server's own port, so that a request over any protocol would reach it.
    const std::wstring host = Loopback(L"HTTP_PORT");
    const struct {
        std::wstring setting;
        std::wstring shown;
        const wchar_t* screenshot;
    } cases[] = {
        {L"ftp://" + host + L"/", L"ftp://" + host + L"/", L"update-no-web-server"},
        {host + L"/latest#", L"http://" + host + L"/latest#/", L"update-fragment"},
        {L"https://" + host + L"/?", L"https://" + host + L"/?/", nullptr},
        {host + L"/latest?channel=1", L"http://" + host + L"/latest?channel=1/", nullptr},
    };
    ForgetRequests();
    bool first = true;
    for (const auto& [setting, shown, screenshot] : cases) {
        SCOPED_TRACE(ToUtf8(setting));
        UseServer(setting);
        const Program update = std::exchange(first, false) ? Launch() : Program(Installed(L"update.exe"));
        const std::wstring refusal =
            Concat(L"Could not check for an update!\r\nThe update server ", Quoted(shown),
                   L" is not an http or https address.\r\n"
                   LR"(Please, correct the value UpdateServer under HKEY_CURRENT_USER\Software\Orvelta.)");
        {
            const MessageDialog box;
            EXPECT_EQ(box.Message(), refusal);
            if (screenshot) {
                Screenshot(screenshot, box);
            }
            box.Answer(IDOK);
        }
        EXPECT_TRUE(HasLabel(Form(), L"Download from: " + shown));
        EXPECT_TRUE(HasLabel(Form(), L"The check for an update failed"));
        if (screenshot) {
            Screenshot(Concat(screenshot, L"-form"), Form());
        }
        Button(Form(), L"Update").Click();
        EXPECT_EQ(AnswerMessage(), refusal);
        Button(Form(), L"Cancel").Click();
        EXPECT_EQ(update.WaitForExit(), 0u);
    }
    EXPECT_EQ(CountRequests(), 0u);
}

TEST_F(Update, AFailedOrRefusedDownloadLeavesNoFileAndSaysWhy) {
    constexpr wchar_t kServerOrConnection[] = L"Could be a server or an internet connection issue.";
    constexpr wchar_t kTooLong[] = L"The server's answer was longer than 256 MB.";
    constexpr wchar_t kLeavesFolder[] = L"The update holds a file that would be unpacked outside its folder.";
    const std::string zip = SampleZip();
    const struct {
        std::string bytes;
        const char* fault;
        const wchar_t* reason;
        const wchar_t* screenshot = nullptr;
    } cases[] = {
        {zip, "error", L"The server answered with error 500."},
        {zip, "short", L"The connection to the server was lost."},
        {zip.substr(0, zip.size() / 2), "unstated", kServerOrConnection},
        {"<p>Please log in</p>", "", kServerOrConnection, L"update-archive-not-whole"},
        {zip, "stalls", L"The server did not answer in time."},
        {zip, "oversized", kTooLong},
        {zip, "endless", kTooLong, L"update-archive-too-long"},
        {zip, "moved /orveltaupt.zip", L"The server redirects without end."},
        {ZipWithEntry("../../Windows/evil.txt"), "", kLeavesFolder, L"update-archive-leaves-folder"},
        {ZipWithEntry("/evil.txt"), "", kLeavesFolder},
        {ZipWithEntry("C:/evil2.txt"), "", kLeavesFolder},
        {ZipWithEntry(R"(..\evil.txt)"), "", kLeavesFolder},
    };
    ASSERT_TRUE(CreateFolders(Installed(L"Update")));
    ASSERT_TRUE(WriteFileBytes(Installed(LR"(Update\)") + kArchive, zip));
    const Program update = Start();
    for (const auto& [bytes, fault, reason, screenshot] : cases) {
        SCOPED_TRACE(std::string(fault) + " " + ToUtf8(reason));
        Publish(kArchive, bytes, fault);
        EXPECT_EQ(AnswerMessage(IDYES), kOffer);
        ASSERT_TRUE(WaitFor(IsMessageShown, 2 * kPatience));
        {
            const MessageDialog box;
            EXPECT_EQ(box.Message(), Concat(L"Update was not downloaded!\r\n", reason, L"\r\n", kTryAgain));
            if (screenshot) {
                Screenshot(screenshot, box);
            }
            box.Answer(IDOK);
        }
        EXPECT_TRUE(HasLabel(Form(), L"Update was not downloaded... Try again later."));
        EXPECT_THAT(Downloads(), IsEmpty());
        CheckAgain();
    }
}

// The download's file goes with the program, and the version file was gone once it had been read.
TEST_F(Update, EndedByForceItLeavesNoFileBehind) {
    Publish(kArchive, SampleZip(), "stalls");
    Program update = Start();
    EXPECT_EQ(AnswerMessage(IDYES), kOffer);
    EXPECT_EVENTUALLY(ProgressBar(Form()).Position(), testing::Gt(0));
    ASSERT_THAT(Downloads(), ElementsAre(StartsWith(L"~ov")));
    update.End();
    EXPECT_EVENTUALLY(Downloads(), IsEmpty());
    EXPECT_FALSE(FileExists(Installed(kVersionFile)));
}

TEST_F(Update, AStalledDownloadShowsProgressAndCanBeRestartedOrCancelled) {
    Publish(kArchive, SampleZip(), "stalls");
    const Program update = Start();
    const auto awaitStall = [] {
        EXPECT_EQ(AnswerMessage(IDYES), kOffer);
        EXPECT_EVENTUALLY(ProgressBar(Form()).Position(), testing::Gt(0));
        EXPECT_EQ(ProgressBar(Form()).Maximum(), static_cast<int>(SampleZip().size()));
        EXPECT_THAT(Downloads(), ElementsAre(testing::Ne(kArchive)));
    };
    awaitStall();
    Screenshot(L"update", Form());
    CheckAgain();
    awaitStall();

    ExpectEndsAtOnce(update, [] { Button(Form(), L"Cancel").Click(); });
    EXPECT_THAT(Downloads(), IsEmpty());
    EXPECT_FALSE(FileExists(Installed(kVersionFile)));
}

TEST_F(Update, EscapeEndsACheckThatGetsNoAnswer) {
    Publish(kVersionFile, "316", "silent");
    const Program update = Start();
    EXPECT_EVENTUALLY(HasLabel(Form(), L"Checking..."), testing::IsTrue());
    Form().Activate();
    ExpectEndsAtOnce(update, [] { Press(VK_ESCAPE); });
}

TEST_F(Update, StartsAndDownloadsIntoTheUsersOwnFolderWhereItsFolderTakesNoFiles) {
    BlockInstalledFiles();
    const Probe archiver(L"archiver.exe");
    OpenArchivesWith(archiver);
    const Program update(Installed(L"update.exe"));
    AnswerOfflineQuestion();
    const std::wstring downloads = GetUserFilesFolder() + LR"(Update\)";
    EXPECT_TRUE(HasLabel(Form(), L"Download to: " + RemoveBackslash(downloads)));
    const MessageDialog offer;
    Screenshot(L"update_into_user_folder");
    EXPECT_EQ(offer.Message(), kOffer);
    offer.Answer(IDYES);
    EXPECT_THAT(AnswerMessage(IDYES), StartsWith(kCompleted));

    EXPECT_EQ(update.WaitForExit(), 0u);
    EXPECT_EQ(archiver.WaitForStart().arguments, Quoted(downloads + kArchive));
    EXPECT_THAT(FolderEntries(GetUserFilesFolder()), ElementsAre(L"Update"));
}

TEST_F(Update, SaysSoWhereNoFolderTakesItsDownloads) {
    BlockInstalledFiles();
    const std::wstring userFolder = RemoveBackslash(GetUserFilesFolder());
    ASSERT_TRUE(WriteFileBytes(userFolder, ""));
    const Program update(Installed(L"update.exe"));
    AnswerOfflineQuestion();
    const MessageDialog box;
    Screenshot(L"update_version_file_not_written", box);
    EXPECT_THAT(box.Message(),
                StartsWith(Concat(L"Could not check for an update!\r\nOrvelta could not write ",
                                  L"\"version.ver\" in its installation folder nor in ", Quoted(userFolder),
                                  L".\r\n")));
    box.Answer(IDOK);

    // The version file fits in the installation folder now, but its download folder fits nowhere.
    ASSERT_TRUE(RemoveDirectoryW(Installed(kVersionFile).c_str()) && RemoveFile(userFolder) &&
                CreateFolders(userFolder) && WriteFileBytes(GetUserFilesFolder() + L"Update", ""));
    CheckAgain();
    EXPECT_EQ(AnswerMessage(IDYES), kOffer);
    const MessageDialog notDownloaded;
    Screenshot(L"update_archive_not_written", notDownloaded);
    EXPECT_EQ(notDownloaded.Message(),
              Concat(L"Update was not downloaded!\r\nOrvelta could not write ",
                     L"\"Update\\orveltaupt.zip\" in its installation folder nor in ", Quoted(userFolder),
                     L".\r\n", L"Press Update button to try again now or check later."));
    notDownloaded.Answer(IDOK);
}

}  // namespace
}  // namespace orvelta::test
