#pragma once

#include "common/ui/window.h"

namespace orvelta::ui {

// A global hot key, held for as long as the object lives. One that another program holds is silently absent.
class HotKey : Attachment {
public:
    HotKey(Window& owner, int id, UINT modifiers, UINT virtualKey, Action onPress);
    ~HotKey() override;

    bool IsRegistered() const { return registered_; }

    // Gives the key back before the object goes. Safe from within the key's own action.
    void Unregister();

private:
    std::optional<LRESULT> OnOwnerMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/) override {
        return HotKeyWndProc(message, wParam);
    }
    std::optional<LRESULT> HotKeyWndProc(UINT message, WPARAM id) const;

    int id_;
    Action onPress_;
    bool registered_;
};

}  // namespace orvelta::ui
