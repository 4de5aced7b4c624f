#include "taskprograms/ftp/feature_probe.h"

#include "common/net/tcp_connection.h"
#include "taskprograms/ftp/ftp_reply.h"

namespace orvelta::ftp {
namespace {

constexpr int kReady = 220;
constexpr int kFeatures = 211;
constexpr int kLowestFinal = 200;
// Far more than any list of features, and little enough to hold.
constexpr size_t kLongestReplies = 16384;

// Reads the replies of one connection in turn.
class ReplyReader {
public:
    explicit ReplyReader(net::TcpConnection& connection) : connection_(connection) {}

    // The next reply that is not preliminary, or none when the connection ends first.
    std::optional<std::wstring> Next() {
        for (std::string bytes;;) {
            if (const std::optional<size_t> length = WholeReplyLength(received_)) {
                std::wstring reply = received_.substr(0, *length);
                received_.erase(0, *length);
                const int code = ParseLastReply(reply).code;
                if (code == 0 || code >= kLowestFinal) {
                    return reply;
                }
                continue;
            }
            bytes.clear();
            if (received_.size() > kLongestReplies || !connection_.Receive(bytes)) {
                return std::nullopt;
            }
            // The codes and the features are ASCII, and no other character matters here.
            for (const char byte : bytes) {
                received_ += static_cast<wchar_t>(static_cast<unsigned char>(byte));
            }
        }
    }

    // Until the server has closed the connection, or the time is up.
    void AwaitEnd() {
        for (std::string bytes; connection_.Receive(bytes);) {
            bytes.clear();
        }
    }

private:
    net::TcpConnection& connection_;
    std::wstring received_;
};

bool Answers(const std::optional<std::wstring>& reply, int code) {
    return reply && ParseLastReply(*reply).code == code;
}

}  // namespace

std::optional<bool> AskFeatureBeforeLogIn(net::TransferLink& link, const std::wstring& host, int port,
                                          std::wstring_view feature) {
    net::TcpConnection connection(link, host, port);
    ReplyReader replies(connection);
    if (!Answers(replies.Next(), kReady) || !connection.Send("FEAT\r\n")) {
        return std::nullopt;
    }
    const std::optional<std::wstring> features = replies.Next();
    // A server that takes one connection from an address counts this one until it has closed it, which it
    // does once it has answered.
    if (connection.Send("QUIT\r\n")) {
        replies.AwaitEnd();
    }
    return Answers(features, kFeatures) ? ListsFeature(*features, feature) : std::nullopt;
}

}  // namespace orvelta::ftp
