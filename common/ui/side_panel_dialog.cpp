#include "common/ui/side_panel_dialog.h"

#include <map>

#include "common/system/window_list.h"

namespace orvelta::ui {
SidePanelDialog::SidePanelDialog(HWND owner, const std::wstring& caption, const wchar_t* picture,
                                 HelpTopic help, const std::wstring& hint)
    : Form(owner, {.caption = caption, .width = 8910, .height = 5580}),
      picture_(Picture1, {720, 360, 870, 870}, picture) {
    SetHelpTopic(help);
    SetHint(hint);
}

void SidePanelDialog::SetHint(const std::wstring& hint) {
    constexpr int kMargin = 150;
    const Bounds panel = Picture1.GetBounds();
    const int width = panel.width - 2 * kMargin;
    lblHint.SetText(hint);
    const int height = lblHint.HeightFor(width);
    lblHint.Move({kMargin, panel.height - kMargin - height, width, height});
}

LRESULT SidePanelDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        PutFootButtonsLast();
    }
    return Form::OnMessage(message, wParam, lParam);
}

// A base class makes its buttons before the derived class makes the content, but Tab must reach them last.
void SidePanelDialog::PutFootButtonsLast() {
    std::multimap<int, HWND> fromLeft;
    for (HWND child : ListWindowHandles(Handle())) {
        const Window* control = GetParent(child) == Handle() ? FromHandle(child) : nullptr;
        if (control && control->GetBounds().top > kBottom) {
            fromLeft.emplace(control->GetBounds().left, child);
        }
    }
    for (const auto& [left, child] : fromLeft) {
        SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

}  // namespace orvelta::ui
