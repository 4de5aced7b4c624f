#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/net/transfer_link.h"

namespace orvelta::ftp {

// Whether the server names `feature` among its features, asked on a short connection of our own before any
// log-in, as FTP allows, so that the whole list arrives whatever WinINet keeps of it. The connection has
// ended on return. Empty when the server does not tell: it refuses, or will not be reached.
std::optional<bool> AskFeatureBeforeLogIn(net::TransferLink& link, const std::wstring& host, int port,
                                          std::wstring_view feature);

}  // namespace orvelta::ftp
