#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/window.h"
#include "editor/window/bars/images.h"
#include "editor/window/bars/tool_tips.h"

namespace orvelta::editor {

// Titled groups of links and texts, one under the other. Every title and item is a child window that bears
// its caption, so that screen readers find it; none of them is a tab stop or takes the focus.
class SidePanel : public ui::Window {
public:
    struct Group {
        std::wstring key;
        std::wstring title;
        std::wstring toolTip;
        // A group with an image also has the stronger title.
        std::optional<LargeImage> image;
    };

    enum class ItemStyle { Link, Text, BoldText };

    struct Item {
        std::wstring key;
        std::wstring caption;
        std::optional<SmallImage> image;
        std::wstring toolTip;
        ItemStyle style = ItemStyle::Link;
    };

    // Only links are clicked.
    using OnClick = std::function<void(const std::wstring& key)>;

    SidePanel(Window& parent, const ui::Bounds& bounds, OnClick onClick);
    ~SidePanel() override;

    void AddGroup(const Group& group, const std::vector<Item>& items);
    void SetItemText(std::wstring_view key, const std::wstring& text);
    void SetThemed(bool themed);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(HDC dc, const RECT& client) override;

private:
    class Row;
    struct Look;

    struct GroupPlace {
        Group group;
        RECT title;
        RECT body;
    };

    Look CurrentLook() const;
    void AddRow(const RECT& rect, const Item& item);
    void PaintGroups(HDC dc) const;
    void PaintRow(const Row& row, HDC dc, const RECT& rect) const;

    OnClick onClick_;
    bool themed_ = true;
    std::vector<GroupPlace> groups_;
    std::vector<std::unique_ptr<Row>> rows_;
    ToolTips toolTips_{Handle()};
};

}  // namespace orvelta::editor
