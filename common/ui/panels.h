#pragma once

#include <optional>

#include "common/ui/window.h"

namespace orvelta::ui {

struct PanelStyle {
    std::optional<COLORREF> background;
    std::optional<COLORREF> frame;
};

// Holds controls that are shown and hidden together. Their bounds count from its corner.
class Panel : public Window {
public:
    Panel(Window& parent, const Bounds& bounds, const PanelStyle& style = {});

    HBRUSH BackgroundBrush() const override;

protected:
    void OnPaint(HDC dc, const RECT& client) override;

private:
    BrushHandle background_;
    BrushHandle frame_;
};

// Shows an icon resource of this program at the size of its bounds.
class Picture : public Window {
public:
    Picture(Window& parent, const Bounds& bounds, const wchar_t* resource);

protected:
    void OnPaint(HDC dc, const RECT& client) override;

private:
    IconHandle icon_;
};

// An etched horizontal line.
class Separator : public Window {
public:
    Separator(Window& parent, int left, int top, int width);
};

}  // namespace orvelta::ui
