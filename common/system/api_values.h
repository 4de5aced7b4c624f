#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Values in the forms that Windows hands out and asks for.
namespace orvelta {

// The text up to its first NUL; empty for a null pointer.
inline std::wstring StringFromPointer(const wchar_t* text) {
    return text ? text : L"";
}

// For optional arguments, where Windows tells "none" from the empty text.
inline const wchar_t* PointerOrNull(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

// One entry of a file dialog's filter: description, NUL, pattern, NUL.
std::wstring MakeFilterPair(std::wstring_view description, std::wstring_view pattern = L"*.*");

struct FontDescription {
    std::wstring face;
    int points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// Sized for the screen.
LOGFONTW ToLogicalFont(const FontDescription& font);

}  // namespace orvelta
