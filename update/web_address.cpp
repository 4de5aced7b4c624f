#include "update/web_address.h"

#include <windows.h>

#include <wininet.h>

namespace orvelta::update {
namespace {

INTERNET_SCHEME SchemeOf(const std::wstring& url) {
    // A length without a buffer asks where that part of the address is.
    URL_COMPONENTSW parts{.dwStructSize = sizeof parts, .dwHostNameLength = 1};
    if (!InternetCrackUrlW(url.c_str(), 0, 0, &parts) || parts.dwHostNameLength == 0) {
        return INTERNET_SCHEME_UNKNOWN;
    }
    return parts.nScheme;
}

}  // namespace

bool IsWebAddress(const std::wstring& url) {
    const INTERNET_SCHEME scheme = SchemeOf(url);
    return scheme == INTERNET_SCHEME_HTTP || scheme == INTERNET_SCHEME_HTTPS;
}

std::optional<std::wstring> FollowRedirect(const std::wstring& from, const std::wstring& location) {
    std::wstring target(INTERNET_MAX_URL_LENGTH, L'\0');
    auto length = static_cast<DWORD>(target.size());
    if (location.empty() || !InternetCombineUrlW(from.c_str(), location.c_str(), target.data(), &length, 0)) {
        return std::nullopt;
    }
    target.resize(length);
    if (!IsWebAddress(target) ||
        (SchemeOf(from) == INTERNET_SCHEME_HTTPS && SchemeOf(target) != INTERNET_SCHEME_HTTPS)) {
        return std::nullopt;
    }
    return target;
}

}  // namespace orvelta::update
