#pragma once

#include <string>

#include "common/ui/buttons.h"
#include "common/ui/panels.h"
#include "common/ui/progress_bar.h"
#include "common/ui/resident_form.h"
#include "common/ui/text_controls.h"
#include "taskprograms/ftp/ftp_client.h"
#include "taskprograms/ftp/ftp_request.h"

namespace orvelta::ftp {

inline constexpr wchar_t kProgramTitle[] = L"Orvelta FTP";

// Carries out one FTP item. Whatever happens, it closes in the end, since a runner may be waiting.
class frmFTP : public ui::ResidentForm {
public:
    explicit frmFTP(task::Task task);

    // True when the server has confirmed the transfer.
    [[nodiscard]] bool Run();

protected:
    void OnClosed() override;

private:
    FtpClient::Events ClientEvents();
    void StartTransfer();
    void ShowStatus(const std::wstring& text);

    void OnEnded(FtpEnding ending);
    void ReportDone();
    void ReportFailedLogin() const;
    void ReportFailure();
    void Pause(std::chrono::seconds duration);

    static constexpr int kLeft = 180;
    static constexpr int kWidth = 6000;

    task::Task task_;
    FtpDisplay display_;
    bool done_ = false;

    ui::Label lblMacro{
        *this, {}, {kLeft, 180, kWidth, ui::kLineHeight}, {.font = {.bold = true}, .layout = SS_ENDELLIPSIS}};
    ui::Label lblFTP{*this, L"FTP status:", {kLeft, 540, kWidth, 630}};
    ui::Label Label2{*this, L"FTP progress:", {kLeft, 1200, kWidth, ui::kLineHeight}};
    ui::ProgressBar pBar{*this, {kLeft, 1470, kWidth, 270}};
    ui::Separator footLine_{*this, kLeft, 1950, kWidth};
    ui::Button chaCancel{
        *this, L" Cancel ", {3885, 2115, ui::kButtonWidth, ui::kButtonHeight}, [this] { Close(); }};
    ui::Button chaHelp{
        *this, L" Help ", {5085, 2115, ui::kButtonWidth, ui::kButtonHeight}, [this] { ShowHelpTopic(); }};

    FtpClient FTP;
};

}  // namespace orvelta::ftp
