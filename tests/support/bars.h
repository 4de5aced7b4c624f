#pragma once

#include <vector>

#include "tests/support/controls.h"

namespace orvelta::test {

inline constexpr wchar_t kTabStripClass[] = L"SysTabControl32";
inline constexpr wchar_t kStatusBarClass[] = L"msctls_statusbar32";
inline constexpr wchar_t kToolBarClass[] = L"ToolbarWindow32";
inline constexpr wchar_t kProgressBarClass[] = L"msctls_progress32";

class TabStrip : public ControlOfClass<kTabStripClass> {
public:
    using ControlOfClass::ControlOfClass;

    TextList Captions() const;
    // Empty when no tab is selected.
    std::wstring SelectedCaption() const;
    void ClickTab(std::wstring_view caption, Mouse click = Mouse::Left) const;
};

class StatusBar : public ControlOfClass<kStatusBarClass> {
public:
    using ControlOfClass::ControlOfClass;

    TextList Parts() const;
};

struct ToolButton {
    // The plain caption. A button that shows only a picture can still hold one (TBSTYLE_EX_MIXEDBUTTONS).
    std::wstring caption;
    int command = 0;
    bool enabled = false;
    bool checked = false;
    RECT bounds{};
};

class ToolBar : public ControlOfClass<kToolBarClass> {
public:
    using ControlOfClass::ControlOfClass;

    // Without separators and hidden buttons.
    std::vector<ToolButton> Buttons() const;
    TextList Captions() const;
    ToolButton Find(std::wstring_view caption) const;

    // Real clicks, on the button and on the arrow of a split button.
    void Click(const ToolButton& button) const;
    void Click(std::wstring_view caption) const { Click(Find(caption)); }
    void ClickArrow(const ToolButton& button) const;
    void ClickArrow(std::wstring_view caption) const { ClickArrow(Find(caption)); }
};

class ProgressBar : public ControlOfClass<kProgressBarClass> {
public:
    using ControlOfClass::ControlOfClass;

    int Position() const;
    int Maximum() const;
};

}  // namespace orvelta::test
