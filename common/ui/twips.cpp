#include "common/ui/twips.h"

#include "common/base/unique_handle.h"

namespace orvelta::ui {
namespace {

constexpr int kTwipsPerInch = 1440;

int PixelsPerInch() {
    static const int dpi = GetDeviceCaps(ScreenDcHandle(GetDC(nullptr)).Get(), LOGPIXELSX);
    return dpi;
}

}  // namespace

int ToPixels(int twips) {
    return MulDiv(twips, PixelsPerInch(), kTwipsPerInch);
}

int ToTwips(int pixels) {
    return MulDiv(pixels, kTwipsPerInch, PixelsPerInch());
}

RECT ToPixels(const Bounds& bounds) {
    const int left = ToPixels(bounds.left);
    const int top = ToPixels(bounds.top);
    return {left, top, left + ToPixels(bounds.width), top + ToPixels(bounds.height)};
}

Bounds ToTwips(const RECT& rect) {
    return {ToTwips(rect.left), ToTwips(rect.top), ToTwips(rect.right - rect.left),
            ToTwips(rect.bottom - rect.top)};
}

}  // namespace orvelta::ui
