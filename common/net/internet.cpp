#include "common/net/internet.h"

#include "common/base/text.h"
#include "common/net/transfer_buffer.h"
#include "common/system/installation.h"

namespace orvelta::net {

bool IsConnectedToInternet() {
    DWORD kind = 0;
    return InternetGetConnectedState(&kind, 0);
}

TransferFailure TooLong(std::uint64_t longest) {
    constexpr std::uint64_t kKilobyte = 1024;
    constexpr std::uint64_t kMegabyte = kKilobyte * kKilobyte;
    const std::wstring size = longest % kMegabyte == 0 ? Concat(std::to_wstring(longest / kMegabyte), L" MB")
                              : longest % kKilobyte == 0
                                  ? Concat(std::to_wstring(longest / kKilobyte), L" KB")
                                  : Concat(std::to_wstring(longest), L" bytes");
    return {Concat(L"The server's answer was longer than ", size, L'.')};
}

InternetHandle Opened(HINTERNET handle) {
    if (!handle) {
        throw TransferFailure{DescribeInternetError(GetLastError())};
    }
    return InternetHandle(handle);
}

InternetHandle OpenSession(const TransferLink& link, DWORD access) {
    InternetHandle session = Opened(InternetOpenW(kProductName, access, nullptr, nullptr, 0));

    // WinINet's own limits must not cut a longer patience short.
    auto limit = static_cast<DWORD>(std::chrono::milliseconds(link.Patience() * 2).count());
    for (const DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT,
          INTERNET_OPTION_DATA_SEND_TIMEOUT, INTERNET_OPTION_DATA_RECEIVE_TIMEOUT}) {
        InternetSetOptionW(session.Get(), option, &limit, sizeof limit);
    }
    return session;
}

std::optional<std::uint64_t> Receive(TransferLink& link, HINTERNET source, std::uint64_t total,
                                     const std::function<void()>& afterRead, std::uint64_t longest) {
    TransferBuffer buffer(TransferBuffer::Way::Receiving);
    for (std::uint64_t received = 0;;) {
        link.ReportProgress({received, total});
        DWORD count = 0;
        if (!InternetReadFile(source, buffer.Data(), buffer.NextBlockSize(received), &count)) {
            return std::nullopt;
        }
        afterRead();
        if (count == 0) {
            return received;
        }
        link.WriteTarget({buffer.Data(), count});
        received += count;
        if (received > longest) {
            throw TooLong(longest);
        }
    }
}

}  // namespace orvelta::net
