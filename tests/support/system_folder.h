#pragma once

#include <optional>
#include <string>

// The system folder, which a 32-bit program on 64-bit Windows that names it does not reach.
namespace orvelta::test {

bool IsRedirected();

// As an item names it: C:\Windows\System32\<name>.
std::wstring InSystemFolder(const std::wstring& name);

// The same file as a 64-bit program and Explorer see it, reached from this test, which has the width of the
// build.
std::wstring InRealSystemFolder(const std::wstring& name);

// Where a 32-bit program that names the system folder is sent; nothing on 32-bit Windows and for 64 bits.
std::optional<std::wstring> InRedirectedSystemFolder(const std::wstring& name);

}  // namespace orvelta::test
