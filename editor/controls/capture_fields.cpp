#include "editor/controls/capture_fields.h"

#include "common/base/text.h"

namespace orvelta::editor {

bool IsBitmapPath(std::wstring_view path) {
    return EndsWithNoCase(path, L".bmp");
}

CaptureFields CaptureFields::FromItem(const MacroItem& item) {
    return {.path = item.target,
            .command = item.command,
            .overwrite = item.overwrite == keyword::kYes,
            .quality = ToInt(item.window, kDefaultQuality)};
}

MacroItem CaptureFields::ToItem(const std::wstring& delay) const {
    return {.module = KindKeyword(TaskKind::Command),
            .file = keyword::kScreenCapture,
            .command = command,
            .target = path,
            .window = IsBitmapPath(path) ? keyword::kUnused : std::to_wstring(quality),
            .delay = delay,
            .overwrite = overwrite ? keyword::kYes : keyword::kMakeUnique};
}

QualityBox::QualityBox(ui::Window& parent, int left, int top)
    : NumberBox(parent, {left, top, 495, ui::kBoxHeight}, {10, 100}, kDefaultQuality) {
    NumberBox::Enable(false);
}

void QualityBox::OnPathChanged(const std::wstring& path) {
    if (!IsBitmapPath(path)) {
        Enable();
    }
}

}  // namespace orvelta::editor
