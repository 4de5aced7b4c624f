#include "update/update_server.h"

#include "build_settings.h"
#include "common/base/text.h"

namespace orvelta::update {
namespace {

constexpr std::wstring_view kHttp = L"http://";
constexpr std::wstring_view kHttps = L"https://";

}  // namespace

std::wstring UpdateServer::AddressOf(std::wstring_view file) const {
    return Concat(scheme, host, L'/', file);
}

UpdateServer ParseUpdateServer(std::wstring_view setting) {
    std::wstring text = Trim(setting);
    if (text.empty()) {
        text = kDefaultUpdateServer;
    }
    for (const std::wstring_view scheme : {kHttp, kHttps}) {
        if (ToLower(text).starts_with(scheme)) {
            return {std::wstring(scheme), Trim(text.substr(scheme.size()), L"/")};
        }
    }
    return {std::wstring(kHttp), Trim(text, L"/")};
}

}  // namespace orvelta::update
