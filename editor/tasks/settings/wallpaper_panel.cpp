#include "editor/tasks/settings/wallpaper_panel.h"

#include "common/system/bitmaps.h"
#include "common/system/files.h"
#include "common/system/pictures.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"

namespace orvelta::editor {
namespace {

using enum WallpaperPosition;

constexpr wchar_t kImageFilter[] =
    L"Image files (*.jpg,*.gif,*.bmp)|*.jpg;*.gif;*.bmp|JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif|Bitmap (*.bmp)|*.bmp";

}  // namespace

WallpaperPreview::WallpaperPreview(ui::Window& parent, const ui::Bounds& bounds)
    : Window(parent, bounds, {.exStyle = WS_EX_CLIENTEDGE}) {}

void WallpaperPreview::ShowPicture(const WallpaperFields& wallpaper) {
    const ImageSize size = ReadImageSize(wallpaper.path);
    half_ = {HalfSize(size.width), HalfSize(size.height)};
    picture_ = half_.cx > 0 && half_.cy > 0 ? LoadPicture(wallpaper.path) : BitmapHandle();
    position_ = wallpaper.position;
    Invalidate();
}

void WallpaperPreview::OnPaint(HDC dc, const RECT& client) {
    if (!picture_) {
        return;
    }
    switch (position_) {
        case Stretch:
            return PreviewStretch(dc, client);
        case Center:
            return PreviewCenter(dc, client);
        case Tile:
            return PreviewTile(dc, client);
    }
}

void WallpaperPreview::PreviewStretch(HDC dc, const RECT& client) const {
    DrawPicture(dc, picture_.Get(), client);
}

void WallpaperPreview::PreviewCenter(HDC dc, const RECT& client) const {
    DrawHalfSize(dc, client.right / 2 - half_.cx / 2, client.bottom / 2 - half_.cy / 2);
}

void WallpaperPreview::PreviewTile(HDC dc, const RECT& client) const {
    for (LONG left = 0; left <= client.right; left += half_.cx) {
        for (LONG top = 0; top <= client.bottom; top += half_.cy) {
            DrawHalfSize(dc, left, top);
        }
    }
}

void WallpaperPreview::DrawHalfSize(HDC dc, LONG left, LONG top) const {
    DrawPicture(dc, picture_.Get(), {left, top, left + half_.cx, top + half_.cy});
}

void WallpaperPanel::Display(const SettingFields& fields) {
    SelectPosition(fields.wallpaper.position);
    txWall.SetText(fields.wallpaper.path);
    Preview();
}

WallpaperFields WallpaperPanel::Read() const {
    return {txWall.Text(), static_cast<WallpaperPosition>(optStretch.SelectedInGroup())};
}

void WallpaperPanel::SelectPosition(WallpaperPosition position) {
    optStretch.SelectInGroup(static_cast<size_t>(position));
}

void WallpaperPanel::ChoosePicture() {
    if (const auto path =
            ui::ShowOpenDialog(FormHandle(), {.title = L"Open Image", .filter = kImageFilter})) {
        txWall.Clear();
        SelectPosition(ChooseWallpaperPosition(ReadImageSize(*path)));
        txWall.SetText(*path);
        Preview();
    }
}

void WallpaperPanel::OnPathChanged() {
    if (!txWall.IsEmpty() && !FileExists(txWall.Text())) {
        ui::ShowInformation(L"Image not found!");
        txWall.Clear();
    }
}

void WallpaperPanel::Preview() {
    Picture2.ShowPicture(Read());
}

}  // namespace orvelta::editor
