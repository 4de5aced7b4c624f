#include "common/ui/tab_strip.h"

#include <commctrl.h>

#include "common/ui/popup_menu.h"

namespace orvelta::ui {

TabStrip::TabStrip(Window& parent, const Bounds& bounds, const TextList& captions, Action onSelect)
    : Window(parent, bounds, {WC_TABCONTROLW, {}, WS_TABSTOP | WS_CLIPSIBLINGS}),
      onSelect_(std::move(onSelect)) {
    SetTabs(captions);
}

void TabStrip::SetTabs(const TextList& captions) {
    TabCtrl_DeleteAllItems(Handle());
    for (const std::wstring& caption : captions) {
        std::wstring text = EscapeAmpersands(caption);
        TCITEMW record{.mask = TCIF_TEXT, .pszText = text.data()};
        TabCtrl_InsertItem(Handle(), &caption - captions.data(), &record);
    }
    SelectIndex(0);
}

std::optional<size_t> TabStrip::SelectedIndex() const {
    const int index = TabCtrl_GetCurSel(Handle());
    return index < 0 ? std::nullopt : std::optional(static_cast<size_t>(index));
}

void TabStrip::SelectIndex(size_t index) {
    Send(TCM_SETCURSEL, index);
}

LRESULT TabStrip::OnNotify(NMHDR& header) {
    if (header.code == TCN_SELCHANGE) {
        onSelect_();
    }
    return 0;
}

}  // namespace orvelta::ui
