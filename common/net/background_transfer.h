#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "common/net/transfer_link.h"
#include "common/ui/timer.h"
#include "common/ui/window.h"

namespace orvelta::net {

// Runs one transfer at a time on a thread of its own, and reports on the owner's thread, one event at a time.
//
// WinINet's calls block, and neither its time-outs nor closing a handle reliably frees them. So a worker is
// never waited for: when it is cancelled or its server stays silent, it is cut off from the window and from
// the target file, and left to end with its next step or with the program.
class BackgroundTransfer : ui::Attachment {
public:
    struct Job {
        // Runs on the worker, and may outlive this object. It ends with TransferLink::Succeed or throws.
        std::function<void(TransferLink&)> work;
        std::chrono::seconds patience{};

        // Only when the total is known, and no more often than the eye can follow.
        std::function<void(const TransferProgress&)> onProgress;
        // Once, as the last event. It may start the next job.
        std::function<void(const TransferOutcome&)> onEnd;
    };

    explicit BackgroundTransfer(ui::Window& owner);
    ~BackgroundTransfer() override;

    // Cancels the job before it.
    void Start(Job job);

    // No event follows, and no partial file is left.
    void Cancel();

    // Until the job's end has been delivered, or it has been cancelled.
    bool IsRunning() const { return link_ != nullptr; }

private:
    void OnTick();
    void Deliver();
    bool DeliverNext();
    std::optional<LRESULT> OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    Job job_;
    std::shared_ptr<TransferLink> link_;
    ui::Timer timer_;
    bool delivering_ = false;
    UINT newsMessage_ = RegisterWindowMessageW(L"OrveltaTransferNews");
};

}  // namespace orvelta::net
