#include "common/ui/hot_key.h"

namespace orvelta::ui {

// Without MOD_NOREPEAT, a key that is held a moment too long would start its macro many times.
HotKey::HotKey(Window& owner, int id, UINT modifiers, UINT virtualKey, Action onPress)
    : Attachment(owner),
      id_(id),
      onPress_(std::move(onPress)),
      registered_(RegisterHotKey(OwnerHandle(), id, modifiers | MOD_NOREPEAT, virtualKey)) {}

HotKey::~HotKey() {
    Unregister();
}

void HotKey::Unregister() {
    if (std::exchange(registered_, false)) {
        UnregisterHotKey(OwnerHandle(), id_);
    }
}

std::optional<LRESULT> HotKey::HotKeyWndProc(UINT message, WPARAM id) const {
    if (message != WM_HOTKEY || id != static_cast<WPARAM>(id_)) {
        return std::nullopt;
    }
    onPress_();
    return 1;
}

}  // namespace orvelta::ui
