#include "common/ui/resident_form.h"

#include "common/ui/form_icon.h"
#include "common/ui/start_up.h"

namespace orvelta::ui {

ResidentForm::ResidentForm(const std::wstring& caption, const std::wstring& tip)
    : ResidentForm(Shape{.caption = caption, .frame = kNoFrame}, tip) {
    neverSeen_ = true;
}

ResidentForm::ResidentForm(const Shape& shape, const std::wstring& tip)
    : Form(nullptr, shape), icon_(*this, kProgramIcon, tip) {
    SetFormIcon(Handle(), kProgramIcon, false);
    icon_.onRightClick = [this] { ShowIconMenu(); };
}

void ResidentForm::QuitProgram() {
    Close();
    PostQuitMessage(0);
}

void ResidentForm::OnClosed() {
    // An open menu has a message loop of its own, which would keep the program alive.
    EndMenu();
    icon_.Remove();
}

LRESULT ResidentForm::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WINDOWPOSCHANGING && neverSeen_) {
        reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~SWP_SHOWWINDOW;
    }
    // At log-off Windows may end the process as soon as this message has been answered.
    if (message == WM_ENDSESSION && wParam) {
        OnCloseRequest();
    }
    return Form::OnMessage(message, wParam, lParam);
}

void ResidentForm::ShowIconMenu() {
    if (const Menu menu = IconMenu(); !menu.empty()) {
        ShowPopupMenu(*this, menu);
    }
}

}  // namespace orvelta::ui
