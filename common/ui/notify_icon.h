#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "common/system/installation.h"
#include "common/ui/window.h"

namespace orvelta::ui {

// A program's one icon in the notification area. It is absent until Add and goes with the object.
class NotifyIcon : Attachment {
public:
    // `image` names an icon resource of this program.
    NotifyIcon(Window& owner, const wchar_t* image, const std::wstring& tip = {});
    ~NotifyIcon() override;

    Action onLeftClick;
    Action onDoubleClick;
    Action onRightClick;

    // Does nothing when the icon is there already.
    void Add();
    void Remove();

    void SetImage(const wchar_t* image);

    // Does nothing without the icon. Texts that are too long are cut.
    void ShowBalloon(const std::wstring& text, const std::wstring& title = kProductName);

private:
    NOTIFYICONDATAW Record() const;
    void Notify(DWORD action) const;
    std::optional<LRESULT> OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Null for a message that has none.
    const Action* ActionOf(LPARAM mouseMessage) const;

    IconHandle image_;
    std::wstring tip_;
    bool added_ = false;
    UINT taskBarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    UINT clicked_ = RegisterWindowMessageW(L"OrveltaIconClicked");
};

}  // namespace orvelta::ui
