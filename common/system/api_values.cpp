#include "common/system/api_values.h"

#include "common/base/text.h"
#include "common/base/unique_handle.h"

namespace orvelta {

std::wstring MakeFilterPair(std::wstring_view description, std::wstring_view pattern) {
    return Concat(description, L'\0', pattern, L'\0');
}

LOGFONTW ToLogicalFont(const FontDescription& font) {
    constexpr int kPointsPerInch = 72;
    const ScreenDcHandle screen(GetDC(nullptr));
    LOGFONTW logical{
        .lfHeight = -MulDiv(font.points, GetDeviceCaps(screen.Get(), LOGPIXELSY), kPointsPerInch),
        .lfWeight = font.bold ? FW_BOLD : FW_NORMAL,
        .lfItalic = font.italic,
        .lfUnderline = font.underline,
        .lfStrikeOut = font.strikeOut,
        .lfCharSet = DEFAULT_CHARSET,
    };
    font.face.copy(logical.lfFaceName, LF_FACESIZE - 1);
    return logical;
}

}  // namespace orvelta
