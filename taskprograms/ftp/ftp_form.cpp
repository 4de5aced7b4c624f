#include "taskprograms/ftp/ftp_form.h"

#include <utility>

#include "common/store/ftp_profile.h"
#include "common/store/pointer_file.h"
#include "common/ui/message_box.h"
#include "common/ui/message_loop.h"

namespace orvelta::ftp {
namespace {

using namespace std::chrono_literals;

std::wstring Heading(const task::Task& task) {
    return L"Executing FTP: " + MacroCaption(task.macro);
}

void ShowBox(const std::wstring& text) {
    ui::ShowCenteredBox(text, MB_OK, kProgramTitle);
}

}  // namespace

frmFTP::frmFTP(task::Task task)
    : ResidentForm(Shape{.caption = kProgramTitle,
                         .width = kWidth + 2 * kLeft,
                         .height = 2595,
                         .frame = ui::kDialogFrame | WS_MINIMIZEBOX},
                   Heading(task)),
      task_(std::move(task)),
      display_(ReadDisplay(task_)),
      FTP(*this, ClientEvents()) {
    SetHelpTopic(ui::HelpTopic::Ftp);
    lblMacro.SetText(Heading(task_));
}

bool frmFTP::Run() {
    if (display_.balloons) {
        Icon().Add();
        Icon().ShowBalloon(Heading(task_));
    }
    if (display_.progressWindow) {
        // The macro may go on to type, and its keys must not land on Cancel.
        ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    }
    StartTransfer();
    RunHidden();
    return done_;
}

void frmFTP::OnClosed() {
    // The icon goes at once, even while an upload's file is still being removed from the server.
    ResidentForm::OnClosed();
    FTP.Disconnect();
}

FtpClient::Events frmFTP::ClientEvents() {
    return {
        .ControlFeedback = std::bind_front(&frmFTP::ShowStatus, this),
        .CommandSend = std::bind_front(&frmFTP::ShowStatus, this),
        .FTPProgress = [this](const auto& progress) { pBar.SetProgress(progress.done, progress.total); },
        .Ended = std::bind_front(&frmFTP::OnEnded, this),
    };
}

void frmFTP::StartTransfer() {
    const std::optional<FtpRequest> request = ReadRequest(task_);
    if (!request) {
        ShowBox(kProfileDeletedMessage);
        Close();
        return;
    }
    if (!request->password) {
        ShowStatus(L"The profile's password is damaged. Please, enter it again.");
        OnEnded(FtpEnding::Failed);
        return;
    }
    FTP.TransferMode = request->mode;
    FTP.ResponseTimeout = request->timeout;
    FTP.UserName = request->user;
    FTP.Password = *request->password;
    FTP.Connect(request->host, request->port);
    if (request->upload) {
        FTP.Upload_File(request->localPath, request->remotePath);
    } else {
        FTP.Download_File(request->remotePath, request->localPath);
    }
}

void frmFTP::ShowStatus(const std::wstring& text) {
    const std::wstring status = L"FTP status: " + text;
    lblFTP.SetText(status);
    Icon().ShowBalloon(status);
}

void frmFTP::OnEnded(FtpEnding ending) {
    switch (ending) {
        case FtpEnding::Done:
            done_ = true;
            ReportDone();
            break;
        case FtpEnding::LoginFailed:
            ReportFailedLogin();
            break;
        case FtpEnding::Failed:
            ReportFailure();
            break;
    }
    Close();
}

void frmFTP::ReportDone() {
    // There has been no progress for an empty file, or one whose size the server kept to itself.
    pBar.SetProgress(1, 1);
    if (display_.alert) {
        Hide();
        ShowBox(lblFTP.Text());
    }
    Icon().Remove();
    Pause(display_.alert ? 1s : 2s);
}

void frmFTP::ReportFailedLogin() const {
    if (display_.alert) {
        ShowBox(Concat(kLoginFailed, L"..", kLineBreak,
                       L"Check your internet connection and/or all your FTP profile settings.", kLineBreak,
                       L"Alternatively, the server may be down."));
    }
}

void frmFTP::ReportFailure() {
    if (display_.alert) {
        ShowBox(lblFTP.Text());
    } else if (display_.progressWindow || display_.balloons) {
        Pause(2s);
    }
}

void frmFTP::Pause(std::chrono::seconds duration) {
    ui::SafeSleep(duration, [this] { return IsClosed(); });
}

}  // namespace orvelta::ftp
