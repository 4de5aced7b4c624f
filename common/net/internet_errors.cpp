// WinINet's error codes, each as a sentence that a user can act on. Codes of its own name no cause that the
// system's message table knows, and a bare number tells the user nothing.

#include <algorithm>
#include <iterator>

#include "common/net/internet.h"
#include "common/system/error_text.h"

namespace orvelta::net {
namespace {

struct ErrorText {
    DWORD error;
    const wchar_t* text;
};

constexpr wchar_t kConnectionLost[] = L"The connection to the server was lost.";
constexpr wchar_t kBadCertificate[] = L"The server's certificate cannot be trusted.";
constexpr wchar_t kNotSecure[] = L"A secure connection to the server could not be made.";
constexpr wchar_t kWindowsFailed[] = L"Windows could not carry out the transfer.";
constexpr wchar_t kBadAddress[] = L"The server's address is not valid.";
constexpr wchar_t kNoProxy[] = L"The proxy server could not be used.";
constexpr wchar_t kNotAccepted[] = L"The server did not accept the user name or the password.";
constexpr wchar_t kNeedsAnswer[] = L"The server asked for an answer that cannot be given during a transfer.";
constexpr wchar_t kRedirected[] = L"The server sent the request elsewhere, and it could not be followed.";
constexpr wchar_t kGarbled[] = L"The server's answer could not be understood.";

constexpr ErrorText kErrorTexts[] = {
    {ERROR_INTERNET_OUT_OF_HANDLES, L"The system is out of resources."},
    {ERROR_INTERNET_TIMEOUT, L"The server did not answer in time."},
    {ERROR_INTERNET_EXTENDED_ERROR, L"The server refused the request."},
    {ERROR_INTERNET_INTERNAL_ERROR, kWindowsFailed},
    {ERROR_INTERNET_INVALID_URL, kBadAddress},
    {ERROR_INTERNET_UNRECOGNIZED_SCHEME, kBadAddress},
    {ERROR_INTERNET_NAME_NOT_RESOLVED, L"The server could not be found."},
    {ERROR_INTERNET_PROTOCOL_NOT_FOUND, kBadAddress},
    {ERROR_INTERNET_INVALID_OPTION, kWindowsFailed},
    {ERROR_INTERNET_BAD_OPTION_LENGTH, kWindowsFailed},
    {ERROR_INTERNET_OPTION_NOT_SETTABLE, kWindowsFailed},
    {ERROR_INTERNET_SHUTDOWN, L"Windows is closing its internet functions."},
    {ERROR_INTERNET_INCORRECT_USER_NAME, kNotAccepted},
    {ERROR_INTERNET_INCORRECT_PASSWORD, kNotAccepted},
    {ERROR_INTERNET_LOGIN_FAILURE, kNotAccepted},
    {ERROR_INTERNET_INVALID_OPERATION, kWindowsFailed},
    {ERROR_INTERNET_OPERATION_CANCELLED, L"The transfer was cancelled."},
    {ERROR_INTERNET_INCORRECT_HANDLE_TYPE, kWindowsFailed},
    {ERROR_INTERNET_INCORRECT_HANDLE_STATE, kWindowsFailed},
    {ERROR_INTERNET_NOT_PROXY_REQUEST, kNoProxy},
    {ERROR_INTERNET_REGISTRY_VALUE_NOT_FOUND, L"Windows' internet settings are incomplete."},
    {ERROR_INTERNET_BAD_REGISTRY_PARAMETER, L"Windows' internet settings are damaged."},
    {ERROR_INTERNET_NO_DIRECT_ACCESS, L"The computer cannot reach the internet directly."},
    {ERROR_INTERNET_NO_CONTEXT, kWindowsFailed},
    {ERROR_INTERNET_NO_CALLBACK, kWindowsFailed},
    {ERROR_INTERNET_REQUEST_PENDING, kWindowsFailed},
    {ERROR_INTERNET_INCORRECT_FORMAT, kWindowsFailed},
    {ERROR_INTERNET_ITEM_NOT_FOUND, L"The server has no such file."},
    {ERROR_INTERNET_CANNOT_CONNECT, L"Could not connect to the server."},
    {ERROR_INTERNET_CONNECTION_ABORTED, kConnectionLost},
    {ERROR_INTERNET_CONNECTION_RESET, kConnectionLost},
    {ERROR_INTERNET_FORCE_RETRY, L"The server asked for the request again."},
    {ERROR_INTERNET_INVALID_PROXY_REQUEST, kNoProxy},
    {ERROR_INTERNET_NEED_UI, kNeedsAnswer},
    {ERROR_INTERNET_HANDLE_EXISTS, kWindowsFailed},
    {ERROR_INTERNET_SEC_CERT_DATE_INVALID, kBadCertificate},
    {ERROR_INTERNET_SEC_CERT_CN_INVALID, kBadCertificate},
    {ERROR_INTERNET_HTTP_TO_HTTPS_ON_REDIR, kRedirected},
    {ERROR_INTERNET_HTTPS_TO_HTTP_ON_REDIR, kRedirected},
    {ERROR_INTERNET_MIXED_SECURITY, kNotSecure},
    {ERROR_INTERNET_CHG_POST_IS_NON_SECURE, kNotSecure},
    {ERROR_INTERNET_POST_IS_NON_SECURE, kNotSecure},
    {ERROR_INTERNET_CLIENT_AUTH_CERT_NEEDED, L"The server asked for a certificate of this computer's."},
    {ERROR_INTERNET_INVALID_CA, kBadCertificate},
    {ERROR_INTERNET_CLIENT_AUTH_NOT_SETUP, L"The server asked for a certificate of this computer's."},
    {ERROR_INTERNET_ASYNC_THREAD_FAILED, L"The system is out of resources."},
    {ERROR_INTERNET_REDIRECT_SCHEME_CHANGE, kRedirected},
    {ERROR_INTERNET_DIALOG_PENDING, kNeedsAnswer},
    {ERROR_INTERNET_RETRY_DIALOG, kNeedsAnswer},
    {ERROR_INTERNET_HTTPS_HTTP_SUBMIT_REDIR, kRedirected},
    {ERROR_INTERNET_INSERT_CDROM, kNeedsAnswer},
    {ERROR_INTERNET_FORTEZZA_LOGIN_NEEDED, kNeedsAnswer},
    {ERROR_INTERNET_SEC_CERT_ERRORS, kBadCertificate},
    {ERROR_INTERNET_SEC_CERT_NO_REV, kBadCertificate},
    {ERROR_INTERNET_SEC_CERT_REV_FAILED, kBadCertificate},
    // Never more than one command at a time goes to a server, so the session is stuck on one that broke.
    {ERROR_FTP_TRANSFER_IN_PROGRESS, L"The server did not finish an earlier command."},
    {ERROR_FTP_DROPPED, L"The server broke off the transfer."},
    {ERROR_FTP_NO_PASSIVE_MODE, L"The server does not offer passive mode, which the transfer needs."},
    {ERROR_GOPHER_PROTOCOL_ERROR, kGarbled},
    {ERROR_GOPHER_NOT_FILE, L"The server has no such file."},
    {ERROR_GOPHER_DATA_ERROR, kGarbled},
    {ERROR_GOPHER_END_OF_DATA, kGarbled},
    {ERROR_GOPHER_INVALID_LOCATOR, kBadAddress},
    {ERROR_GOPHER_INCORRECT_LOCATOR_TYPE, kBadAddress},
    {ERROR_GOPHER_NOT_GOPHER_PLUS, kGarbled},
    {ERROR_GOPHER_ATTRIBUTE_NOT_FOUND, kGarbled},
    {ERROR_GOPHER_UNKNOWN_LOCATOR, kBadAddress},
    {ERROR_HTTP_HEADER_NOT_FOUND, kGarbled},
    {ERROR_HTTP_DOWNLEVEL_SERVER, kGarbled},
    {ERROR_HTTP_INVALID_SERVER_RESPONSE, kGarbled},
    {ERROR_HTTP_INVALID_HEADER, kWindowsFailed},
    {ERROR_HTTP_INVALID_QUERY_REQUEST, kWindowsFailed},
    {ERROR_HTTP_HEADER_ALREADY_EXISTS, kWindowsFailed},
    {ERROR_HTTP_REDIRECT_FAILED, kRedirected},
    {ERROR_INTERNET_SECURITY_CHANNEL_ERROR, kNotSecure},
    {ERROR_INTERNET_UNABLE_TO_CACHE_FILE, L"Windows could not keep the file in its internet cache."},
    {ERROR_INTERNET_TCPIP_NOT_INSTALLED, L"This computer has no network connection set up."},
    {ERROR_HTTP_NOT_REDIRECTED, kRedirected},
    {ERROR_HTTP_COOKIE_NEEDS_CONFIRMATION, kNeedsAnswer},
    {ERROR_HTTP_COOKIE_DECLINED, L"The server's cookie was declined."},
    {ERROR_INTERNET_DISCONNECTED, L"This computer is not connected to a network."},
    {ERROR_INTERNET_SERVER_UNREACHABLE, L"The server cannot be reached."},
    {ERROR_INTERNET_PROXY_SERVER_UNREACHABLE, kNoProxy},
    {ERROR_INTERNET_BAD_AUTO_PROXY_SCRIPT, kNoProxy},
    {ERROR_INTERNET_UNABLE_TO_DOWNLOAD_SCRIPT, kNoProxy},
    {ERROR_HTTP_REDIRECT_NEEDS_CONFIRMATION, kRedirected},
    {ERROR_INTERNET_SEC_INVALID_CERT, kBadCertificate},
    {ERROR_INTERNET_SEC_CERT_REVOKED, kBadCertificate},
    {ERROR_INTERNET_FAILED_DUETOSECURITYCHECK, kNotSecure},
    {ERROR_INTERNET_NOT_INITIALIZED, kWindowsFailed},
    {ERROR_INTERNET_NEED_MSN_SSPI_PKG, kNotAccepted},
    {ERROR_INTERNET_LOGIN_FAILURE_DISPLAY_ENTITY_BODY, kNotAccepted},
};

}  // namespace

std::wstring DescribeInternetError(DWORD error) {
    const auto* known = std::ranges::find(kErrorTexts, error, &ErrorText::error);
    if (known != std::end(kErrorTexts)) {
        return known->text;
    }
    // Not one of WinINet's own, such as the system running out of memory.
    const std::wstring system = DescribeError(error, {});
    return system.empty() ? L"The connection failed." : system;
}

}  // namespace orvelta::net
