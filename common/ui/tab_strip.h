#pragma once

#include <optional>

#include "common/base/text.h"
#include "common/ui/window.h"

namespace orvelta::ui {

// A row of tabs. The controls of the pages are its siblings and stand below it.
class TabStrip : public Window {
public:
    static constexpr int kHeight = 345;

    // onSelect runs only for the user's own choices.
    TabStrip(Window& parent, const Bounds& bounds, const TextList& captions, Action onSelect = {});

    // Selects the first tab.
    void SetTabs(const TextList& captions);

    std::optional<size_t> SelectedIndex() const;
    void SelectIndex(size_t index);

protected:
    LRESULT OnNotify(NMHDR& header) override;

private:
    Action onSelect_;
};

}  // namespace orvelta::ui
