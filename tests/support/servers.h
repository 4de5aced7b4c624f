#pragma once

#include <string>

// What the WRAPPER of a test program (see cmake/tests.cmake) hands over in environment variables.
namespace orvelta::test {

// The port of a server on 127.0.0.1.
int ServerPort(const std::wstring& variable);

// An absolute Linux path, such as a server's root, as Windows programs reach it.
std::wstring ServerPath(const std::wstring& variable);

}  // namespace orvelta::test
