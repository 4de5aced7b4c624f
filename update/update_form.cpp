#include "update/update_form.h"

#include <tuple>
#include <utility>

#include "common/base/paths.h"
#include "common/store/key_names.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/installation.h"
#include "common/system/own_files.h"
#include "common/system/processes.h"
#include "common/system/shell.h"
#include "common/system/tray_launcher.h"
#include "common/ui/form_icon.h"
#include "common/ui/message_box.h"
#include "common/ui/start_up.h"
#include "update/version.h"
#include "update/zip_check.h"

namespace orvelta::update {
namespace {

constexpr wchar_t kTitle[] = L"Orvelta - Check for update";

// The same on the server and in the installation.
constexpr wchar_t kVersionFileName[] = L"version.ver";
constexpr wchar_t kArchiveName[] = L"orveltaupt.zip";
constexpr wchar_t kArchivePath[] = L"Update\\orveltaupt.zip";

constexpr std::chrono::seconds kServerPatience(20);
// Far more than any version number, and little enough that a server which never stops cannot fill the disk.
constexpr std::uint64_t kLongestVersionFile = 64 * std::uint64_t{1024};
// The download stops there, and the check of the archive reads no more into memory.
constexpr std::uint32_t kLongestArchive = 256 * 1024 * 1024;

constexpr wchar_t kCheckFailedStatus[] = L"The check for an update failed... Try again later.";
constexpr wchar_t kNotDownloadedStatus[] = L"Update was not downloaded... Try again later.";
constexpr wchar_t kTryAgain[] = L"Press Update button to try again now or check later.";

bool Ask(const TextList& lines) {
    return ui::AskYesNo(Join(lines, kLineBreak), kTitle);
}

void Tell(const TextList& lines) {
    ui::ShowInformation(Join(lines, kLineBreak), kTitle);
}

void CloseMainProgram() {
    KillProcessByName(kEditorProgram);
    std::ignore = CloseTrayLauncher();
}

}  // namespace

frmUpdate::frmUpdate(ui::Condition isConnected)
    : SidePanelDialog(nullptr, kTitle, L"PICTURE_UPDATE", ui::HelpTopic::Update),
      isConnected_(std::move(isConnected)),
      installedVersion_(ReadSetting(Setting::Version)),
      server_(ParseUpdateServer(ReadSetting(Setting::UpdateServer))),
      dwnLOADER(*this, kServerPatience, DownloadEvents()) {
    ui::SetFormIcon(Handle(), ui::kProgramIcon, false);
    // An address that will not be asked is shown whole, so that the user sees why.
    lblServer.SetText(L"Download from: " + (server_.IsWebServer() ? server_.host : server_.AddressOf(L"")));
    PlaceArchive();
    chaUpdate.MarkAsDefault();

    // A timer's message comes only after the window has been shown and painted.
    TimerFirstCheck.Start({});
}

// The places are chosen afresh for each check, since the user may have made room in between.
void frmUpdate::PlaceArchive() {
    archive_ = WritablePlaceOfOwnFile(kArchivePath);
    const std::wstring folder = GetParentFolder(archive_.empty() ? InstalledFile(kArchivePath) : archive_);
    lblSave.SetText(L"Download to: " + RemoveBackslash(folder));
}

void frmUpdate::OnClosed() {
    dwnLOADER.Cancel();
    if (!versionFile_.empty()) {
        std::ignore = RemoveFile(versionFile_);
    }
}

Downloader::Events frmUpdate::DownloadEvents() {
    return {
        .DownloadProgress = std::bind_front(&frmUpdate::OnDownloadProgress, this),
        .DownloadError = [this](const std::wstring& reason, const std::wstring&) { downloadError_ = reason; },
        .DownloadComplete = std::bind_front(&frmUpdate::OnDownloadComplete, this),
    };
}

void frmUpdate::OnDownloadProgress(const net::TransferProgress& progress, const std::wstring& saveFile) {
    if (saveFile == archive_) {
        pBar.SetProgress(progress.done, progress.total);
        lblStatus.SetText(Concat(L"Downloading: ", std::to_wstring(progress.done), L" of ",
                                 std::to_wstring(progress.total), L"..."));
    }
}

// Only the size tells whether the file is this download's: one of an earlier run may have resisted deleting.
void frmUpdate::OnDownloadComplete(std::uint64_t size, const std::wstring& saveFile) {
    if (saveFile == versionFile_) {
        size != 0 ? CompareVersions() : ReportFailedCheck(downloadError_);
        return;
    }
    if (size == 0) {
        ReportFailedDownload(downloadError_);
        return;
    }
    switch (CheckZip(ReadFileBytes(archive_, kLongestArchive).value_or(""))) {
        case ZipVerdict::Whole:
            OfferArchive();
            break;
        case ZipVerdict::LeavesFolder:
            ReportFailedDownload(L"The update holds a file that would be unpacked outside its folder.");
            break;
        case ZipVerdict::Incomplete:
            ReportFailedDownload({});
            break;
    }
}

void frmUpdate::CheckForUpdate() {
    TimerFirstCheck.Stop();
    dwnLOADER.Cancel();
    pBar.SetProgress(0, 1);

    if (!server_.IsWebServer()) {
        lblStatus.SetText(kCheckFailedStatus);
        Tell(
            {L"Could not check for an update!",
             Concat(L"The update server ", Quoted(server_.AddressOf(L"")),
                    L" is not an http or https address."),
             Concat(L"Please, correct the value UpdateServer under HKEY_CURRENT_USER\\", kProductKey, L'.')});
        return;
    }
    const bool connected = isConnected_();
    lblStatus.SetText(connected ? L"Status: Connected to the Internet"
                                : L"Status: Not Connected to the Internet");
    for (const std::wstring& earlier : PlacesOfOwnFile(kArchivePath)) {
        std::ignore = RemoveFile(earlier);
    }
    if (!connected &&
        !Ask({L"Orvelta didn't detected any internet connection.",
              L"Make sure that you are already connected to the internet.", L"Try to update anyway?"})) {
        return;
    }
    if (!versionFile_.empty()) {
        std::ignore = RemoveFile(versionFile_);
    }
    versionFile_ = WritablePlaceOfOwnFile(kVersionFileName);
    if (versionFile_.empty() || !CreateFolders(GetParentFolder(versionFile_))) {
        ReportFailedCheck(OwnFileNotWrittenMessage(kVersionFileName));
        return;
    }
    lblStatus.SetText(L"Checking...");
    if (!dwnLOADER.BeginDownload(server_.AddressOf(kVersionFileName), versionFile_, kLongestVersionFile)) {
        lblStatus.SetText(kCheckFailedStatus);
    }
}

void frmUpdate::CompareVersions() {
    const std::optional<std::wstring> published = ParseVersion(GetFile(versionFile_));
    // Read once, it is of no more use, and a program that is ended by force would leave it behind.
    std::ignore = RemoveFile(versionFile_);
    if (!published) {
        ReportFailedCheck(L"The server's answer is not a version number.");
        return;
    }
    if (!IsNewerVersion(*published, installedVersion_)) {
        Tell({L"You already have the last version installed."});
        Close();
        return;
    }
    lblStatus.SetText(L"New update was found...");
    if (Ask({L"New update avaiable: Orvelta version " + FormatVersion(*published), L"Download it now?"})) {
        StartArchiveDownload();
    } else {
        Close();
    }
}

void frmUpdate::ReportFailedCheck(const std::wstring& reason) {
    lblStatus.SetText(kCheckFailedStatus);
    Tell({L"Could not check for an update!", reason, kTryAgain});
}

void frmUpdate::StartArchiveDownload() {
    PlaceArchive();
    if (archive_.empty()) {
        lblStatus.SetText(kNotDownloadedStatus);
        Tell({L"Update was not downloaded!", OwnFileNotWrittenMessage(kArchivePath), kTryAgain});
        return;
    }
    // Without the folder the download fails, and is reported then.
    std::ignore = CreateFolders(GetParentFolder(archive_));
    if (!dwnLOADER.BeginDownload(server_.AddressOf(kArchiveName), archive_, kLongestArchive)) {
        lblStatus.SetText(kNotDownloadedStatus);
    }
}

void frmUpdate::OfferArchive() {
    if (Ask({L"Download completed!", L"Make sure that you are not running any macro right now!",
             L"Orvelta will be closed if it is running.", L"Execute update now?"})) {
        CloseMainProgram();
        if (!ShellOpen(archive_, {}, GetParentFolder(archive_), SW_SHOWNORMAL, Handle())) {
            Tell({L"The update could not be opened. Please, open it yourself:", archive_});
        }
    }
    Close();
}

void frmUpdate::ReportFailedDownload(const std::wstring& reason) {
    std::ignore = RemoveFile(archive_);
    pBar.SetProgress(0, 1);
    lblStatus.SetText(kNotDownloadedStatus);
    Tell({L"Update was not downloaded!",
          reason.empty() ? L"Could be a server or an internet connection issue." : reason, kTryAgain});
}

}  // namespace orvelta::update
