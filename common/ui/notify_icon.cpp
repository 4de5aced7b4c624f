#include "common/ui/notify_icon.h"

namespace orvelta::ui {
namespace {

constexpr UINT kIconId = 1;
constexpr UINT kCallbackMessage = WM_MOUSEMOVE;
constexpr UINT kBalloonMilliseconds = 3000;

template <size_t Size>
void CopyCut(wchar_t (&field)[Size], const std::wstring& text) {
    field[text.copy(field, Size - 1)] = L'\0';
}

}  // namespace

NotifyIcon::NotifyIcon(Window& owner, const wchar_t* image, const std::wstring& tip)
    : Attachment(owner), tip_(tip) {
    SetImage(image);
}

NotifyIcon::~NotifyIcon() {
    Remove();
}

void NotifyIcon::Add() {
    if (!std::exchange(added_, true)) {
        Notify(NIM_ADD);
    }
}

void NotifyIcon::Remove() {
    if (std::exchange(added_, false)) {
        Notify(NIM_DELETE);
    }
}

void NotifyIcon::SetImage(const wchar_t* image) {
    image_.Reset(
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), image, IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0)));
    if (added_) {
        Notify(NIM_MODIFY);
    }
}

void NotifyIcon::ShowBalloon(const std::wstring& text, const std::wstring& title) {
    if (!added_) {
        return;
    }
    NOTIFYICONDATAW record = Record();
    CopyCut(record.szInfo, text);
    CopyCut(record.szInfoTitle, title);
    record.uTimeout = kBalloonMilliseconds;
    record.dwInfoFlags = NIIF_INFO;
    Shell_NotifyIconW(NIM_MODIFY, &record);
}

NOTIFYICONDATAW NotifyIcon::Record() const {
    NOTIFYICONDATAW record{.cbSize = sizeof record,
                           .hWnd = OwnerHandle(),
                           .uID = kIconId,
                           .uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO,
                           .uCallbackMessage = kCallbackMessage,
                           .hIcon = image_.Get()};
    CopyCut(record.szTip, tip_);
    return record;
}

void NotifyIcon::Notify(DWORD action) const {
    NOTIFYICONDATAW record = Record();
    Shell_NotifyIconW(action, &record);
}

std::optional<LRESULT> NotifyIcon::OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // At logon the task bar may come after us, and when it restarts it has forgotten every icon.
    if (message == taskBarCreated_ && added_) {
        Notify(NIM_ADD);
    }
    const Action* action = ActionOf(lParam);
    if (action && message == clicked_) {
        (*action)();
        return 0;
    }
    if (message != kCallbackMessage || wParam != kIconId || !action) {
        return std::nullopt;
    }
    // The task bar sends its message, and so it can arrive in the middle of any call that waits for another
    // program. A menu opened there would hold up that work, and be answered before it is done.
    PostMessageW(OwnerHandle(), clicked_, 0, lParam);
    return 0;
}

const Action* NotifyIcon::ActionOf(LPARAM mouseMessage) const {
    switch (mouseMessage) {
        case WM_LBUTTONUP:
            return &onLeftClick;
        case WM_LBUTTONDBLCLK:
            return &onDoubleClick;
        case WM_RBUTTONUP:
            return &onRightClick;
        default:
            return nullptr;
    }
}

}  // namespace orvelta::ui
