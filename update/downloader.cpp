#include "update/downloader.h"

#include <algorithm>
#include <utility>

#include "common/base/text.h"
#include "common/net/internet.h"
#include "common/ui/message_box.h"
#include "update/web_address.h"

namespace orvelta::update {
namespace {

constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE |
                                INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES |
                                INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_AUTO_REDIRECT;

// WinINet may follow a redirect to itself without end, so the downloader follows redirects itself.
constexpr int kMostRedirects = 5;

bool IsRedirect(std::uint64_t status) {
    return status == HTTP_STATUS_MOVED || status == HTTP_STATUS_REDIRECT ||
           status == HTTP_STATUS_REDIRECT_METHOD || status == HTTP_STATUS_REDIRECT_KEEP_VERB ||
           status == HTTP_STATUS_PERMANENT_REDIRECT;
}

// Empty when the answer has no such header.
std::wstring QueryText(HINTERNET request, DWORD header) {
    DWORD size = 0;
    if (HttpQueryInfoW(request, header, nullptr, &size, nullptr) ||
        GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
        return {};
    }
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (!HttpQueryInfoW(request, header, text.data(), &size, nullptr)) {
        return {};
    }
    text.resize(size / sizeof(wchar_t));
    return text;
}

// 0 when the answer has no such header. Read as text, since WinINet's own numbers have only 32 bits.
std::uint64_t QueryNumber(HINTERNET request, DWORD header) {
    return std::max<std::int64_t>(ParseNumber(QueryText(request, header)).value_or(0), 0);
}

struct Answer {
    net::InternetHandle request;
    std::uint64_t status = 0;
};

// The answer at the end of the server's redirects.
Answer Request(net::TransferLink& link, HINTERNET session, std::wstring url) {
    for (int redirects = 0;; ++redirects) {
        Answer answer{net::Opened(InternetOpenUrlW(session, url.c_str(), nullptr, 0, kRequestFlags, 0))};
        answer.status = QueryNumber(answer.request.Get(), HTTP_QUERY_STATUS_CODE);
        const std::wstring location = QueryText(answer.request.Get(), HTTP_QUERY_LOCATION);
        if (!IsRedirect(answer.status) || location.empty()) {
            return answer;
        }
        if (redirects == kMostRedirects) {
            throw net::TransferFailure{L"The server redirects without end."};
        }
        const std::optional<std::wstring> next = FollowRedirect(url, location);
        if (!next) {
            throw net::TransferFailure{Concat(L"The server redirects to ", Quoted(location),
                                              L", where the update checker does not follow it.")};
        }
        url = *next;
        link.NoteActivity();
    }
}

void Download(net::TransferLink& link, const std::wstring& url, const std::wstring& saveFile,
              std::uint64_t longest) {
    const net::InternetHandle session = net::OpenSession(link, INTERNET_OPEN_TYPE_PRECONFIG);
    const Answer answer = Request(link, session.Get(), url);
    if (answer.status == 0) {
        // A server that closes the connection without a word leaves no status.
        throw net::TransferFailure{net::DescribeInternetError(ERROR_INTERNET_CONNECTION_ABORTED)};
    }
    if (answer.status != HTTP_STATUS_OK) {
        throw net::TransferFailure{
            Concat(L"The server answered with error ", std::to_wstring(answer.status), L'.')};
    }
    const std::uint64_t statedSize = QueryNumber(answer.request.Get(), HTTP_QUERY_CONTENT_LENGTH);
    if (statedSize > longest) {
        throw net::TooLong(longest);
    }
    link.CreateTarget(saveFile);
    const auto size = net::Receive(
        link, answer.request.Get(), statedSize, [] {}, longest);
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
