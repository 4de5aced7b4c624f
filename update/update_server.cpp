#include "update/update_server.h"

#include <algorithm>

#include "build_settings.h"
#include "common/base/text.h"

namespace orvelta::update {
namespace {

constexpr std::wstring_view kHttp = L"http://";
constexpr std::wstring_view kHttps = L"https://";

bool IsSchemeCharacter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'.';
}

// The length of the scheme with its ":", or 0 when the text begins with a host. "localhost:8080" is a host
// with its port.
size_t SchemeLength(std::wstring_view text) {
    const size_t colon = text.find(L':');
    if (colon == 0 || colon == text.npos || !(text[0] >= L'a' && text[0] <= L'z') ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeCharacter)) {
        return 0;
    }
    const std::wstring_view rest = text.substr(colon + 1);
    const std::wstring_view port = rest.substr(0, rest.find(L'/'));
    return !port.empty() && IsAllDigits(port) ? 0 : colon + 1;
}

}  // namespace

bool UpdateServer::IsWebServer() const {
    // A query or a fragment would swallow the name of the file that is asked for.
    return (scheme == kHttp || scheme == kHttps) && host.find_first_of(L"?#") == host.npos;
}

std::wstring UpdateServer::AddressOf(std::wstring_view file) const {
    return Concat(scheme, host, L'/', file);
}

UpdateServer ParseUpdateServer(std::wstring_view setting) {
    std::wstring text = Trim(setting);
    if (text.empty()) {
        text = kDefaultUpdateServer;
    }
    const std::wstring lower = ToLower(text);
    size_t length = SchemeLength(lower);
    if (length == 0) {
        return {std::wstring(kHttp), Trim(text, L"/")};
    }
    // The slashes belong to the scheme, so that "http:/host" is no web address.
    if (lower.substr(length, 2) == L"//") {
        length += 2;
    }
    return {lower.substr(0, length), Trim(text.substr(length), L"/")};
}

}  // namespace orvelta::update
