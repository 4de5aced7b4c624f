#include "common/ui/panels.h"

namespace orvelta::ui {
namespace {

BrushHandle BrushOf(std::optional<COLORREF> color) {
    return BrushHandle(color ? CreateSolidBrush(*color) : nullptr);
}

}  // namespace

Panel::Panel(Window& parent, const Bounds& bounds, const PanelStyle& style)
    : Window(parent, bounds, {.style = WS_CLIPCHILDREN, .exStyle = WS_EX_CONTROLPARENT}),
      background_(BrushOf(style.background)),
      frame_(BrushOf(style.frame)) {}

HBRUSH Panel::BackgroundBrush() const {
    return background_ ? background_.Get() : Window::BackgroundBrush();
}

void Panel::OnPaint(HDC dc, const RECT& client) {
    if (frame_) {
        FrameRect(dc, &client, frame_.Get());
    }
}

Picture::Picture(Window& parent, const Bounds& bounds, const wchar_t* resource)
    : Window(parent, bounds, {}),
      icon_(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), resource, IMAGE_ICON,
                                          ToPixels(bounds.width), ToPixels(bounds.height), 0))) {}

void Picture::OnPaint(HDC dc, const RECT& client) {
    DrawIconEx(dc, 0, 0, icon_.Get(), client.right, client.bottom, 0, BackgroundBrush(), DI_NORMAL);
}

Separator::Separator(Window& parent, int left, int top, int width)
    : Window(parent, {left, top, width, ToTwips(2)}, {L"Static", {}, SS_ETCHEDHORZ}) {}

}  // namespace orvelta::ui
