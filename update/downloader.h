#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "common/net/background_transfer.h"

namespace orvelta::update {

// Downloads one HTTP or HTTPS address at a time into a file, in the background and never from a cache.
class Downloader {
public:
    // They arrive on the owner's thread, one at a time.
    struct Events {
        // Only when the server has stated the size.
        std::function<void(const net::TransferProgress& progress, const std::wstring& saveFile)>
            DownloadProgress;
        // The file has not been touched. An empty answer is an error too.
        std::function<void(const std::wstring& reason, const std::wstring& saveFile)> DownloadError;
        // Ends every download; after an error the size is 0. It may begin the next one.
        std::function<void(std::uint64_t size, const std::wstring& saveFile)> DownloadComplete;
    };

    // `patience` is how long the server may be silent.
    Downloader(ui::Window& owner, std::chrono::seconds patience, Events events);

    // False for a malformed address: the user has been told in a box, and no event follows. An answer longer
    // than `longest` bytes is a failure.
    [[nodiscard]] bool BeginDownload(const std::wstring& url, const std::wstring& saveFile,
                                     std::uint64_t longest = std::numeric_limits<std::uint64_t>::max());

    // No event follows.
    void Cancel() { transfer_.Cancel(); }

private:
    void OnEnd(const net::TransferOutcome& outcome, const std::wstring& saveFile) const;

    std::chrono::seconds patience_;
    Events events_;
    net::BackgroundTransfer transfer_;
};

}  // namespace orvelta::update
