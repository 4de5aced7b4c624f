#pragma once

#include <string>

#include "common/ui/message_loop.h"
#include "common/ui/progress_bar.h"
#include "common/ui/side_panel_dialog.h"
#include "common/ui/timer.h"
#include "update/downloader.h"
#include "update/update_server.h"

namespace orvelta::update {

// Checks for a newer version as soon as it is shown, and offers to download and open it.
class frmUpdate : public ui::SidePanelDialog {
public:
    explicit frmUpdate(ui::Condition isConnected);

protected:
    void OnEnter() override { CheckForUpdate(); }
    void OnClosed() override;

private:
    Downloader::Events DownloadEvents();
    void OnDownloadProgress(const net::TransferProgress& progress, const std::wstring& saveFile);
    void OnDownloadComplete(std::uint64_t size, const std::wstring& saveFile);

    void CheckForUpdate();
    void CompareVersions();
    void ReportFailedCheck(const std::wstring& reason);

    void PlaceArchive();
    void StartArchiveDownload();
    void OfferArchive();
    // Without a reason, the server or the connection is to blame.
    void ReportFailedDownload(const std::wstring& reason);

    static constexpr int kIndent = kLeft + 240;
    static constexpr int kLineWidth = kWidth - 240;
    static constexpr ui::LabelStyle kPathStyle{.layout = SS_PATHELLIPSIS};

    ui::Condition isConnected_;
    std::wstring installedVersion_;
    UpdateServer server_;
    // Empty while no place takes the file.
    std::wstring versionFile_;
    std::wstring archive_;
    // Why the last download failed.
    std::wstring downloadError_;

    ui::Label lblOverview{*this, L"Overview", {kLeft, 240, kWidth, ui::kLineHeight}, ui::kBoldLabel};
    ui::Separator overviewLine_{*this, kLeft, 510, kWidth};
    ui::Label lblPurpose{*this,
                         L"This procedure will check for an avaialable Orvelta update.",
                         {kIndent, 690, kLineWidth, ui::kLineHeight}};
    ui::Label lblConnection{*this,
                            L"An internet connection is required, so make sure you are already connected.",
                            {kIndent, 1020, kLineWidth, 2 * ui::kLineHeight}};

    ui::Label lblUpdateStatus{
        *this, L"Update status", {kLeft, 1860, kWidth, ui::kLineHeight}, ui::kBoldLabel};
    ui::Separator statusLine_{*this, kLeft, 2130, kWidth};
    ui::Label lblServer{*this, {}, {kIndent, 2310, kLineWidth, ui::kLineHeight}, kPathStyle};
    ui::Label lblSave{*this, {}, {kIndent, 2640, kLineWidth, ui::kLineHeight}, kPathStyle};
    ui::ProgressBar pBar{*this, {kIndent, 3120, kLineWidth, 270}};
    ui::Label lblStatus{*this, {}, {kIndent, 3540, kLineWidth, 2 * ui::kLineHeight}};

    ui::Button chaUpdate{*this, L" Update ", FootButton(2), [this] { CheckForUpdate(); }};
    ui::Button chaCancel{*this, L" Cancel ", FootButton(1), [this] { Close(); }};
    ui::Button chaHelp{*this, L" Help ", FootButton(0), [this] { ShowHelpTopic(); }};

    Downloader dwnLOADER;
    ui::Timer TimerFirstCheck{*this, [this] { CheckForUpdate(); }};
};

}  // namespace orvelta::update
