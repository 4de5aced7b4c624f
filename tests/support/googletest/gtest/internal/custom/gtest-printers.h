#pragma once

#include <ostream>
#include <string>
#include <string_view>

// GoogleTest includes a header of this name after its own printers.
namespace testing::internal {

// Would otherwise be printed as a list of characters.
template <>
class UniversalPrinter<std::wstring_view> {
public:
    static void Print(std::wstring_view text, std::ostream* out) { PrintTo(std::wstring(text), out); }
};

}  // namespace testing::internal
