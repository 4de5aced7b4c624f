#pragma once

#include <string>
#include <string_view>

namespace orvelta {

// The whole path that a call acts on when it is handed this one and starts in this folder (the current
// folder when none is given): environment variables expanded, the \\?\ and \\.\ prefixes left out, relative
// steps, "." and ".." taken, backslashes between the names and long names where short ones stood. Empty for
// the empty text, an address or a stream, which name no file of their own.
std::wstring FullPathAsRead(std::wstring_view path, std::wstring_view startFolder = {});

// Only the variables, as the shell expands them in what it is asked to open.
std::wstring ExpandVariables(std::wstring_view text);

}  // namespace orvelta
