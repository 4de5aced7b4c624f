#pragma once

#include <string>

#include "common/store/macro_item.h"
#include "common/ui/number_box.h"

namespace orvelta::editor {

inline constexpr wchar_t kCaptureFilter[] = L"JPG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp";
inline constexpr int kDefaultQuality = 85;

bool IsBitmapPath(std::wstring_view path);

struct CaptureFields {
    std::wstring path;
    std::wstring command = keyword::kScreen;
    bool overwrite = false;
    int quality = kDefaultQuality;

    static CaptureFields FromItem(const MacroItem& item);
    MacroItem ToItem(const std::wstring& delay) const;
};

// The JPEG quality. It starts disabled.
class QualityBox : public ui::NumberBox {
public:
    QualityBox(ui::Window& parent, int left, int top);

    // A path that is not a bitmap's enables the box for good.
    void OnPathChanged(const std::wstring& path);
};

}  // namespace orvelta::editor
