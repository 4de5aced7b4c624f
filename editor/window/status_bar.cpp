#include "editor/window/status_bar.h"

#include <commctrl.h>

#include "editor/window/bars/images.h"

namespace orvelta::editor {
namespace {

using namespace std::chrono_literals;

enum Panel : WPARAM { kCountPanel, kHintPanel };

// In twips, as wide as the side panel above it.
constexpr int kCountWidth = 3135;
constexpr auto kHintLife = 8s;

}  // namespace

StatusBar::StatusBar(Window& parent)
    : Window(parent, {}, {STATUSCLASSNAMEW, {}, SBARS_SIZEGRIP}),
      imgSave(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"SMALL_SAVE", IMAGE_ICON,
                                            kSmallImageSize, kSmallImageSize, 0))) {
    const int rightEdges[] = {ui::ToPixels(kCountWidth), -1};
    Send(SB_SETPARTS, std::size(rightEdges), reinterpret_cast<LPARAM>(rightEdges));
    ShowCount(0);
}

void StatusBar::Dock() {
    Send(WM_SIZE);
    // Or the size grip can stay behind at its old place.
    Invalidate();
}

void StatusBar::ShowCount(size_t items) {
    SetPanel(kCountPanel, L"Total of items: " + std::to_wstring(items), nullptr);
}

void StatusBar::ShowHint(const std::wstring& text) {
    SetPanel(kHintPanel, text, imgSave.Get());
    TimerSP.Start(kHintLife);
}

void StatusBar::ClearHint() {
    SetPanel(kHintPanel, {}, nullptr);
    TimerSP.Stop();
}

void StatusBar::SetPanel(WPARAM panel, const std::wstring& text, HICON icon) {
    Send(SB_SETICON, panel, reinterpret_cast<LPARAM>(icon));
    Send(SB_SETTEXTW, panel, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace orvelta::editor
