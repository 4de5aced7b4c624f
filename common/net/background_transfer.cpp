#include "common/net/background_transfer.h"

#include <system_error>
#include <thread>
#include <utility>

#include "common/net/internet.h"

namespace orvelta::net {
namespace {

constexpr std::chrono::milliseconds kTick(100);
constexpr wchar_t kOutOfResources[] = L"The system is out of resources.";

void RunWorker(const std::function<void(TransferLink&)>& work, const std::shared_ptr<TransferLink>& link) {
    try {
        work(*link);
    } catch (const TransferFailure& failure) {
        link->Fail(failure.reason);
    } catch (const std::exception&) {
        link->Fail(kOutOfResources);
    }
}

}  // namespace

BackgroundTransfer::BackgroundTransfer(ui::Window& owner)
    : Attachment(owner), timer_(owner, [this] { OnTick(); }) {}

BackgroundTransfer::~BackgroundTransfer() {
    Cancel();
}

void BackgroundTransfer::Start(Job job) {
    Cancel();
    job_ = std::move(job);
    link_ = std::make_shared<TransferLink>(OwnerHandle(), newsMessage_, job_.patience);
    timer_.Start(kTick);
    try {
        std::thread(RunWorker, std::move(job_.work), link_).detach();
    } catch (const std::system_error&) {
        link_->Fail(kOutOfResources);
    }
}

void BackgroundTransfer::Cancel() {
    timer_.Stop();
    if (const auto link = std::exchange(link_, nullptr)) {
        link->Fail({});
    }
}

void BackgroundTransfer::OnTick() {
    if (link_->IsOverdue()) {
        link_->Fail(DescribeInternetError(ERROR_INTERNET_TIMEOUT));
    }
    Deliver();
}

// A handler that shows a box handles messages, and must not be entered again meanwhile.
void BackgroundTransfer::Deliver() {
    if (!std::exchange(delivering_, true)) {
        while (link_ && DeliverNext()) {
        }
        delivering_ = false;
    }
}

bool BackgroundTransfer::DeliverNext() {
    // Read first, so that no progress which came before it can be missed.
    const std::optional<TransferOutcome> outcome = link_->Outcome();

    if (const TransferLink::Event event = link_->TakeEvent()) {
        event();
        return true;
    }
    if (const auto progress = link_->TakeProgress(); progress && progress->total != 0) {
        // A copy, here and below, since the handler may replace the job.
        const auto onProgress = job_.onProgress;
        onProgress(*progress);
        return outcome.has_value();
    }
    if (outcome) {
        const auto onEnd = job_.onEnd;
        Cancel();
        onEnd(*outcome);
    }
    return outcome.has_value();
}

std::optional<LRESULT> BackgroundTransfer::OnOwnerMessage(UINT message, WPARAM /*wParam*/,
                                                          LPARAM /*lParam*/) {
    if (message == newsMessage_) {
        Deliver();
    }
    return std::nullopt;
}

}  // namespace orvelta::net
