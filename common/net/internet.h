#pragma once

#include <windows.h>

#include <wininet.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "common/base/unique_handle.h"
#include "common/net/transfer_link.h"

// What FTP and HTTP transfers have in common. Whatever takes a link is for its worker, and may throw.
namespace orvelta::net {

using InternetHandle = UniqueHandle<HINTERNET, InternetCloseHandle>;

bool IsConnectedToInternet();

// A whole sentence.
std::wstring DescribeInternetError(DWORD error);

// What a transfer reports when the server sends more than `longest` bytes.
TransferFailure TooLong(std::uint64_t longest);

// Takes over what a WinINet call has just returned, or throws that call's error.
InternetHandle Opened(HINTERNET handle);

// `access` is an INTERNET_OPEN_TYPE_ value.
InternetHandle OpenSession(const TransferLink& link, DWORD access);

// Copies the rest of `source` into the link's target and returns the number of bytes. Empty when the
// connection broke. WinINet can take a connection that closes early for the end: the caller must check.
// A source longer than `longest` is a TransferFailure.
[[nodiscard]] std::optional<std::uint64_t> Receive(
    TransferLink& link, HINTERNET source, std::uint64_t total, const std::function<void()>& afterRead = [] {},
    std::uint64_t longest = std::numeric_limits<std::uint64_t>::max());

}  // namespace orvelta::net
