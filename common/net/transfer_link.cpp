#include "common/net/transfer_link.h"

#include <utility>

#include "common/base/text.h"

namespace orvelta::net {

TransferLink::TransferLink(HWND window, UINT message, std::chrono::seconds patience)
    : window_(window), message_(message), patience_(patience) {}

void TransferLink::NoteActivity() {
    const std::lock_guard lock(newsMutex_);
    if (outcome_) {
        throw TransferFailure{};
    }
    lastActivity_ = Clock::now();
}

void TransferLink::Post(Event event) {
    NoteActivity();
    const std::lock_guard lock(newsMutex_);
    events_.push_back(std::move(event));
    PostMessageW(window_, message_, 0, 0);
}

void TransferLink::ReportProgress(const TransferProgress& progress) {
    NoteActivity();
    const std::lock_guard lock(newsMutex_);
    progress_ = progress;
}

void TransferLink::CreateTarget(const std::wstring& path) {
    const std::lock_guard lock(targetMutex_);
    NoteActivity();
    targetPath_ = path;
    if (!target_.emplace(path)) {
        ThrowWriteFailure();
    }
    NoteActivity();
}

void TransferLink::WriteTarget(std::string_view bytes) {
    const std::lock_guard lock(targetMutex_);
    if (!target_ || !target_->Write(bytes)) {
        ThrowWriteFailure();
    }
    NoteActivity();
}

void TransferLink::Succeed(std::uint64_t bytes) {
    const std::lock_guard lock(targetMutex_);
    if (target_ && !target_->Commit()) {
        ThrowWriteFailure();
    }
    End({.bytes = bytes});
}

void TransferLink::Fail(const std::wstring& reason) {
    const std::lock_guard lock(targetMutex_);
    End({.failure = reason});
}

bool TransferLink::IsOverdue() {
    // A slow disk is not a silent server.
    const std::unique_lock lock(targetMutex_, std::try_to_lock);
    return lock && Clock::now() - lastActivity_.load() > patience_;
}

std::optional<TransferProgress> TransferLink::TakeProgress() {
    const std::lock_guard lock(newsMutex_);
    return std::exchange(progress_, std::nullopt);
}

TransferLink::Event TransferLink::TakeEvent() {
    const std::lock_guard lock(newsMutex_);
    if (events_.empty()) {
        return {};
    }
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
}

std::optional<TransferOutcome> TransferLink::Outcome() {
    const std::lock_guard lock(newsMutex_);
    return events_.empty() ? outcome_ : std::nullopt;
}

void TransferLink::End(TransferOutcome outcome) {
    target_.reset();
    const std::lock_guard lock(newsMutex_);
    if (!outcome_) {
        outcome_ = std::move(outcome);
        PostMessageW(window_, message_, 0, 0);
    }
}

void TransferLink::ThrowWriteFailure() const {
    throw TransferFailure{Concat(L"Could not write the file ", Quoted(targetPath_), L'.')};
}

}  // namespace orvelta::net
