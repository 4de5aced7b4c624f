#include "common/system/error_text.h"

#include <iterator>

#include "common/base/text.h"

namespace orvelta {

std::wstring DescribeError(DWORD error) {
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    wchar_t text[512];
    const DWORD length = FormatMessageW(kFlags, nullptr, error, 0, text, std::size(text), nullptr);
    return Trim({text, length}, L" \r\n");
}

}  // namespace orvelta
