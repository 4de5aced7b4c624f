#pragma once

#include "editor/tasks/settings/setting_panels.h"

namespace orvelta::editor {

// A picture at half its size, placed as the desktop would place it.
class WallpaperPreview : public ui::Window {
public:
    WallpaperPreview(ui::Window& parent, const ui::Bounds& bounds);

    // Stays empty for a file that has no size or cannot be loaded.
    void ShowPicture(const WallpaperFields& wallpaper);

    HBRUSH BackgroundBrush() const override { return GetSysColorBrush(COLOR_APPWORKSPACE); }

private:
    void OnPaint(HDC dc, const RECT& client) override;
    void PreviewStretch(HDC dc, const RECT& client) const;
    void PreviewCenter(HDC dc, const RECT& client) const;
    void PreviewTile(HDC dc, const RECT& client) const;
    void DrawHalfSize(HDC dc, LONG left, LONG top) const;

    BitmapHandle picture_;
    SIZE half_{};
    WallpaperPosition position_ = WallpaperPosition::Stretch;
};

class WallpaperPanel : public SettingPanel {
public:
    explicit WallpaperPanel(ui::Window& editor) : SettingPanel(editor) {}
    void Display(const SettingFields& fields) override;
    void ReadInto(SettingFields& fields) const override { fields.wallpaper = Read(); }

private:
    WallpaperFields Read() const;
    void SelectPosition(WallpaperPosition position);
    void ChoosePicture();
    void OnPathChanged();
    void Preview();

    const ui::Action preview_ = [this] { Preview(); };

    ui::Label lblPath{*this, L"3. Open an image file to set as wallpaper:", kInPanel.Label(0)};
    ui::Button chaOpen{*this, L" Open ", kInPanel.Button(270), [this] { ChoosePicture(); }};
    ui::TextBox txWall{*this, kInPanel.BoxBeside(270), [this] { OnPathChanged(); }};

    ui::Label lblPosition{*this, L"4. Select the wallpaper position:", kInPanel.Item(795, 0, 2985)};
    ui::OptionButton optStretch{*this, keyword::kStretch, kInPanel.Item(1095, 0, 1500), preview_};
    ui::OptionButton optCenter{optStretch, keyword::kCenter, kInPanel.Item(1425, 0, 1500), preview_};
    ui::OptionButton optTile{optStretch, keyword::kTile, kInPanel.Item(1755, 0, 1500), preview_};

    ui::Label lblPreview{*this, L"Preview", kInPanel.Item(795, 3195, 2820)};
    WallpaperPreview Picture2{*this, kInPanel.Item(1050, 3195, 2820, 2115)};
};

}  // namespace orvelta::editor
