#pragma once

#include <optional>
#include <string>

namespace orvelta::update {

// An http or https address with a host.
bool IsWebAddress(const std::wstring& url);

// Where a server's redirect from `from` to `location`, which may be relative, leads. Empty where the checker
// does not go: to an address that is no web address, or from https to http, which WinINet refuses too.
std::optional<std::wstring> FollowRedirect(const std::wstring& from, const std::wstring& location);

}  // namespace orvelta::update
