#include "common/net/tcp_connection.h"

#include <ws2tcpip.h>

#include <algorithm>

namespace orvelta::net {
namespace {

using AddressList = UniqueHandle<ADDRINFOW*, FreeAddrInfoW>;

// Short enough that the link never looks silent meanwhile, and that a cancelled transfer leaves at once.
constexpr std::chrono::milliseconds kSlice(250);
constexpr int kBlockSize = 4096;

// Once for the program's life, whose end releases it.
bool StartWinsock() {
    static const bool started = [] {
        WSADATA data{};
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

}  // namespace

TcpConnection::TcpConnection(TransferLink& link, const std::wstring& host, int port)
    : link_(link), deadline_(std::chrono::steady_clock::now() + link.Patience()) {
    link_.NoteActivity();
    ADDRINFOW hints{.ai_socktype = SOCK_STREAM, .ai_protocol = IPPROTO_TCP};
    AddressList addresses;
    if (!StartWinsock() ||
        GetAddrInfoW(host.c_str(), std::to_wstring(port).c_str(), &hints, addresses.Put()) != 0) {
        return;
    }
    for (const ADDRINFOW* address = addresses.Get(); address && !socket_; address = address->ai_next) {
        socket_.Reset(socket(address->ai_family, address->ai_socktype, address->ai_protocol));
        u_long nonBlocking = 1;
        const bool started =
            socket_ && ioctlsocket(socket_.Get(), FIONBIO, &nonBlocking) == 0 &&
            (connect(socket_.Get(), address->ai_addr, static_cast<int>(address->ai_addrlen)) == 0 ||
             WSAGetLastError() == WSAEWOULDBLOCK);
        if (!started || !Await(Wait::Writing)) {
            socket_.Reset();
        }
    }
}

bool TcpConnection::Send(std::string_view bytes) {
    while (socket_ && !bytes.empty()) {
        const int count = send(socket_.Get(), bytes.data(), static_cast<int>(bytes.size()), 0);
        if (count > 0) {
            bytes.remove_prefix(count);
        } else if (WSAGetLastError() != WSAEWOULDBLOCK || !Await(Wait::Writing)) {
            socket_.Reset();
        }
    }
    return IsOpen();
}

bool TcpConnection::Receive(std::string& received) {
    if (!socket_ || !Await(Wait::Reading)) {
        socket_.Reset();
        return false;
    }
    char block[kBlockSize];
    const int count = recv(socket_.Get(), block, sizeof block, 0);
    if (count > 0) {
        received.append(block, count);
    } else if (count == 0 || WSAGetLastError() != WSAEWOULDBLOCK) {
        socket_.Reset();
    }
    return IsOpen();
}

// A connection that fails shows in the set of exceptions.
bool TcpConnection::Await(Wait wait) {
    for (;;) {
        link_.NoteActivity();
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            deadline_ - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        const auto slice = std::min<std::chrono::microseconds>(left, kSlice);
        timeval limit{.tv_sec = 0, .tv_usec = static_cast<long>(slice.count())};
        fd_set ready{};
        FD_SET(socket_.Get(), &ready);
        fd_set failed = ready;
        const int count = select(0, wait == Wait::Reading ? &ready : nullptr,
                                 wait == Wait::Writing ? &ready : nullptr, &failed, &limit);
        if (count != 0) {
            return count > 0 && !FD_ISSET(socket_.Get(), &failed);
        }
    }
}

}  // namespace orvelta::net
