#include "common/ui/fonts.h"

#include <algorithm>
#include <vector>

#include "common/base/unique_handle.h"
#include "common/ui/twips.h"

namespace orvelta::ui {

HFONT GetFont(const Font& font) {
    struct Entry {
        Font font;
        FontHandle handle;
    };
    static std::vector<Entry> made;

    if (const auto found = std::ranges::find(made, font, &Entry::font); found != made.end()) {
        return found->handle.Get();
    }
    constexpr int kTwipsPerPoint = 20;
    const LOGFONTW description{.lfHeight = -ToPixels(static_cast<int>(font.points * kTwipsPerPoint)),
                               .lfWeight = font.bold ? FW_BOLD : FW_NORMAL,
                               .lfUnderline = font.underline,
                               .lfCharSet = DEFAULT_CHARSET,
                               .lfFaceName = {L"Tahoma"}};
    made.push_back({font, FontHandle(CreateFontIndirectW(&description))});
    return made.back().handle.Get();
}

}  // namespace orvelta::ui
