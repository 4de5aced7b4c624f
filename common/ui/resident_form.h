#pragma once

#include <string>

#include "common/ui/form.h"
#include "common/ui/notify_icon.h"
#include "common/ui/popup_menu.h"

namespace orvelta::ui {

// The icon group that a program which can be paused shows meanwhile.
inline constexpr wchar_t kPausedIcon[] = L"PAUSED";

// The main window of a program that lives in the notification area. The window and the icon carry the
// program's own picture. The icon is absent until the derived form adds it, and goes when the form closes.
class ResidentForm : public Form {
protected:
    // A window that is never seen, whoever tries to show it. It lives in RunHidden.
    ResidentForm(const std::wstring& caption, const std::wstring& tip);

    // A window that can be shown as well.
    ResidentForm(const Shape& shape, const std::wstring& tip);

    NotifyIcon& Icon() { return icon_; }

    // What a right click on the icon opens, asked for at each click. An empty menu opens nothing.
    virtual Menu IconMenu() { return {}; }

    // Closes the form and ends every message loop, that of a box which is still open included.
    void QuitProgram();

    // Overrides call it.
    void OnClosed() override;

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowIconMenu();

    NotifyIcon icon_;
    bool neverSeen_ = false;
};

}  // namespace orvelta::ui
