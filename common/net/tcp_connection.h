#pragma once

#include <winsock2.h>

#include <chrono>
#include <string>
#include <string_view>

#include "common/base/unique_handle.h"
#include "common/net/transfer_link.h"

namespace orvelta::net {

using SocketHandle = UniqueHandle<SOCKET, closesocket>;

// A connection of our own, for a short exchange that WinINet does not offer. The whole of it may take as long
// as the link's patience, and meanwhile keeps the link alive: the transfer does not depend on what is said
// here. Like every call that takes a link, it throws once the transfer has ended.
class TcpConnection {
public:
    // Closed when the server cannot be reached in time.
    TcpConnection(TransferLink& link, const std::wstring& host, int port);

    bool IsOpen() const { return static_cast<bool>(socket_); }

    // Both close the connection and return false when it fails or its time is up.
    bool Send(std::string_view bytes);
    // Appends what has arrived, which may be nothing.
    bool Receive(std::string& received);

private:
    enum class Wait { Reading, Writing };

    bool Await(Wait wait);

    TransferLink& link_;
    std::chrono::steady_clock::time_point deadline_;
    SocketHandle socket_;
};

}  // namespace orvelta::net
