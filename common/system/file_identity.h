#pragma once

#include <string>

// Whether two paths lead to one file or folder, however each of them is spelled: short (8.3) names, letter
// case, "." and "..", folder links and junctions, another drive letter onto the same folder. What exists is
// known by its volume and file number, which also tells a second hard link of a file; what does not is known
// by the path that Windows resolves the existing part of it to, followed by the rest.
namespace orvelta {

// False when either path is empty.
bool IsSameFile(const std::wstring& one, const std::wstring& other);

}  // namespace orvelta
