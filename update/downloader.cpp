#include "update/downloader.h"

#include <algorithm>
#include <utility>

#include "common/base/text.h"
#include "common/net/internet.h"
#include "common/ui/message_box.h"

namespace orvelta::update {
namespace {

constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE |
                                INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI;

bool IsWebAddress(const std::wstring& url) {
    // A length without a buffer asks where that part of the address is.
    URL_COMPONENTSW parts{.dwStructSize = sizeof parts, .dwHostNameLength = 1};
    return InternetCrackUrlW(url.c_str(), 0, 0, &parts) && parts.dwHostNameLength != 0 &&
           (parts.nScheme == INTERNET_SCHEME_HTTP || parts.nScheme == INTERNET_SCHEME_HTTPS);
}

// 0 when the answer has no such header. Read as text, since WinINet's own numbers have only 32 bits.
std::uint64_t QueryNumber(HINTERNET request, DWORD header) {
    wchar_t text[32] = {};
    DWORD size = sizeof text;
    if (!HttpQueryInfoW(request, header, text, &size, nullptr)) {
        return 0;
    }
    return std::max<std::int64_t>(ParseNumber(text).value_or(0), 0);
}

void Download(net::TransferLink& link, const std::wstring& url, const std::wstring& saveFile,
              std::uint64_t longest) {
    const net::InternetHandle session = net::OpenSession(link, INTERNET_OPEN_TYPE_PRECONFIG);
    const net::InternetHandle request =
        net::Opened(InternetOpenUrlW(session.Get(), url.c_str(), nullptr, 0, kRequestFlags, 0));

    const auto status = QueryNumber(request.Get(), HTTP_QUERY_STATUS_CODE);
    if (status == 0) {
        // A server that closes the connection without a word leaves no status.
        throw net::TransferFailure{net::DescribeInternetError(ERROR_INTERNET_CONNECTION_ABORTED)};
    }
    if (status != HTTP_STATUS_OK) {
        throw net::TransferFailure{Concat(L"The server answered with error ", std::to_wstring(status), L'.')};
    }
    link.CreateTarget(saveFile);
    const std::uint64_t statedSize = QueryNumber(request.Get(), HTTP_QUERY_CONTENT_LENGTH);
    const auto size = net::Receive(
        link, request.Get(), statedSize, [] {}, longest);
    if (!size || *size < statedSize) {
        throw net::TransferFailure{net::DescribeInternetError(ERROR_INTERNET_CONNECTION_ABORTED)};
    }
    // What comes after the stated length is not part of the answer, so the whole answer is in doubt.
    if (statedSize != 0 && *size > statedSize) {
        throw net::TransferFailure{L"The server's answer was longer than it said."};
    }
    if (*size == 0) {
        throw net::TransferFailure{L"The server's answer was empty."};
    }
    link.Succeed(*size);
}

}  // namespace

Downloader::Downloader(ui::Window& owner, std::chrono::seconds patience, Events events)
    : patience_(patience), events_(std::move(events)), transfer_(owner) {}

bool Downloader::BeginDownload(const std::wstring& url, const std::wstring& saveFile, std::uint64_t longest) {
    Cancel();
    if (!IsWebAddress(url)) {
        ui::ShowError(
            Concat(std::to_wstring(ERROR_INTERNET_INVALID_URL), L":Error in call to BeginDownload().",
                   kLineBreak, kLineBreak, L"Error Description: ", Quoted(url), L" is not a web address."),
            L"Warning");
        return false;
    }
    transfer_.Start({
        .work = [url, saveFile, longest](net::TransferLink& link) { Download(link, url, saveFile, longest); },
        .patience = patience_,
        .onProgress = [this,
                       saveFile](const auto& progress) { events_.DownloadProgress(progress, saveFile); },
        .onEnd = [this, saveFile](const auto& outcome) { OnEnd(outcome, saveFile); },
    });
    return true;
}

void Downloader::OnEnd(const net::TransferOutcome& outcome, const std::wstring& saveFile) const {
    if (outcome.failure) {
        events_.DownloadError(*outcome.failure, saveFile);
    }
    events_.DownloadComplete(outcome.bytes, saveFile);
}

}  // namespace orvelta::update
