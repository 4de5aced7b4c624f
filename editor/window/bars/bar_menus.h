#pragma once

#include <map>
#include <string>

#include "editor/window/bars/bar_look.h"
#include "editor/window/bars/command_pool.h"

namespace orvelta::editor {

// The native menus of the bars. The entries of pop-ups are drawn here, but keep their texts: screen readers
// read them, and Windows finds the access letters in them.
class BarMenus {
public:
    explicit BarMenus(const CommandPool& pool) : pool_(pool) {}
    BarMenus(const BarMenus&) = delete;
    BarMenus& operator=(const BarMenus&) = delete;
    ~BarMenus();

    // Makes the menus and gives the window its menu bar.
    void Build(HWND window);

    // Brings every menu that holds the button up to date.
    void Refresh(std::wstring_view button);
    void SetStyle(BarStyle style);

    // Opens the bar at a point on the screen, without covering `keepClear`. Returns the chosen command's id
    // once it has closed, or 0.
    [[nodiscard]] UINT Track(const std::wstring& bar, POINT at, const RECT& keepClear = {}) const;

    // False for an item that is not one of ours.
    bool Measure(MEASUREITEMSTRUCT& item) const;
    bool Draw(const DRAWITEMSTRUCT& item) const;

private:
    HMENU MenuOf(const std::wstring& bar) const;
    void Fill(const CommandBar& bar);

    const CommandPool& pool_;
    BarStyle style_ = BarStyle::Flat;
    HWND window_ = nullptr;
    BrushHandle background_;
    std::map<std::wstring, MenuHandle> popups_;
    // Belongs to the window.
    HMENU menuBar_ = nullptr;
};

}  // namespace orvelta::editor
