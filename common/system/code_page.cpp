#include "common/system/code_page.h"

#include <windows.h>

namespace orvelta {

std::wstring FromAnsi(std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), size));
    return text;
}

std::optional<std::string> ToAnsi(std::wstring_view text) {
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    if (FromAnsi(bytes) != text) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> ToUtf8(std::wstring_view text) {
    const int length = static_cast<int>(text.size());
    constexpr DWORD kStrict = WC_ERR_INVALID_CHARS;
    const int size = WideCharToMultiByte(CP_UTF8, kStrict, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size == 0 && length != 0) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, kStrict, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

}  // namespace orvelta
