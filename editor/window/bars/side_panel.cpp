#include "editor/window/bars/side_panel.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "editor/window/bars/painting.h"

namespace orvelta::editor {
namespace {

constexpr int kMargin = 10;
constexpr int kPadding = 5;
constexpr int kCornerRadius = 4;
constexpr int kTitleHeight = 24;
constexpr int kTitleHeightWithImage = 28;
constexpr int kLinkHeight = 20;
constexpr int kTextHeight = 17;
constexpr int kImageCellWidth = 26;
constexpr int kTextIndent = 6;

constexpr ui::Font kBold{.bold = true};

struct TitleLook {
    Shade fill;
    COLORREF text;
};

RECT ClientRect(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

// Splits a cell off the left of the rectangle.
RECT TakeLeft(RECT& rect, int width) {
    const LONG left = std::exchange(rect.left, rect.left + width);
    return {left, rect.top, rect.left, rect.bottom};
}

}  // namespace

struct SidePanel::Look {
    Shade background;
    TitleLook strongTitle;
    TitleLook title;
    Highlight body;
    COLORREF text;
    COLORREF link;
    Highlight hotLink;
};

// A link is a button and anything else a static text, which is how screen readers should announce them.
class SidePanel::Row : public ui::Window {
public:
    Row(SidePanel& panel, const RECT& rect, const Item& item)
        : Window(panel, ui::ToTwips(rect),
                 item.style == ItemStyle::Link
                     ? Creation{WC_BUTTONW, item.caption, BS_OWNERDRAW}
                     : Creation{WC_STATICW, item.caption, SS_OWNERDRAW | SS_NOPREFIX | SS_NOTIFY}),
          panel_(panel),
          item_(item) {}

    const Item& Content() const { return item_; }
    bool IsHot() const { return hot_; }

protected:
    // The button itself would take the focus from the item list.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ERASEBKGND) {
            return TRUE;
        }
        if (item_.style != ItemStyle::Link) {
            return Window::OnMessage(message, wParam, lParam);
        }
        switch (message) {
            case WM_SETCURSOR:
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            case WM_MOUSEMOVE:
                SetHot(true);
                return 0;
            case WM_MOUSELEAVE:
                SetHot(false);
                return 0;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
                SetCapture(Handle());
                return 0;
            case WM_LBUTTONUP:
                Release({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                return 0;
            default:
                return Window::OnMessage(message, wParam, lParam);
        }
    }

private:
    void SetHot(bool hot) {
        if (std::exchange(hot_, hot) == hot) {
            return;
        }
        if (hot) {
            TRACKMOUSEEVENT request{sizeof(TRACKMOUSEEVENT), TME_LEAVE, Handle()};
            TrackMouseEvent(&request);
        }
        Invalidate();
    }

    void Release(POINT at) {
        if (GetCapture() != Handle()) {
            return;
        }
        ReleaseCapture();
        SetHot(false);
        const RECT client = ClientRect(Handle());
        if (PtInRect(&client, at) && IsWindowEnabled(GetAncestor(Handle(), GA_ROOT))) {
            panel_.onClick_(item_.key);
        }
    }

    SidePanel& panel_;
    Item item_;
    bool hot_ = false;
};

SidePanel::SidePanel(Window& parent, const ui::Bounds& bounds, OnClick onClick)
    : Window(parent, bounds, {.style = WS_CLIPCHILDREN}), onClick_(std::move(onClick)) {}

SidePanel::~SidePanel() = default;

void SidePanel::AddGroup(const Group& group, const std::vector<Item>& items) {
    const LONG top = (groups_.empty() ? 0 : groups_.back().body.bottom) + Scaled(kMargin);
    const RECT title{Scaled(kMargin), top, ClientRect(Handle()).right - Scaled(kMargin),
                     top + Scaled(group.image ? kTitleHeightWithImage : kTitleHeight)};
    AddRow(title,
           {.key = group.key, .caption = group.title, .toolTip = group.toolTip, .style = ItemStyle::Text});

    RECT row = Inset(title, Scaled(kPadding), 0);
    row.bottom += Scaled(kPadding);
    for (const Item& item : items) {
        row.top = row.bottom;
        row.bottom += Scaled(item.style == ItemStyle::Link ? kLinkHeight : kTextHeight);
        AddRow(row, item);
    }
    groups_.push_back({group, title, {title.left, title.bottom, title.right, row.bottom + Scaled(kPadding)}});
    Invalidate();
}

void SidePanel::SetItemText(std::wstring_view key, const std::wstring& text) {
    for (const auto& row : rows_) {
        if (row->Content().key == key) {
            row->SetText(text);
            row->Invalidate();
        }
    }
}

void SidePanel::SetThemed(bool themed) {
    themed_ = themed;
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

LRESULT SidePanel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // The shading is stretched over the whole height.
            SetThemed(themed_);
            break;
        case WM_ERASEBKGND:
            return TRUE;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            if (const auto* row = dynamic_cast<Row*>(FromHandle(item.hwndItem))) {
                PaintBuffered(item.hDC, item.rcItem, [&](HDC dc) { PaintRow(*row, dc, item.rcItem); });
            }
            return TRUE;
        }
        default:
            break;
    }
    return Window::OnMessage(message, wParam, lParam);
}

void SidePanel::OnPaint(HDC dc, const RECT& client) {
    PaintBuffered(dc, client, [this](HDC buffer) { PaintGroups(buffer); });
}

SidePanel::Look SidePanel::CurrentLook() const {
    if (themed_ && !IsHighContrast()) {
        return {.background = {RGB(140, 172, 232), RGB(104, 132, 214)},
                .strongTitle = {{RGB(24, 74, 168), RGB(56, 108, 204)}, RGB(255, 255, 255)},
                .title = {{RGB(255, 255, 255), RGB(204, 218, 248)}, RGB(29, 79, 156)},
                .body = {{RGB(238, 243, 254)}, RGB(255, 255, 255), Scaled(kCornerRadius)},
                .text = RGB(32, 42, 62),
                .link = RGB(29, 79, 156),
                .hotLink = {{RGB(255, 255, 255), RGB(218, 230, 252)}, RGB(150, 180, 232), 2}};
    }
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    return {.background = {face},
            .strongTitle = {{GetSysColor(COLOR_HIGHLIGHT)}, GetSysColor(COLOR_HIGHLIGHTTEXT)},
            .title = {{GetSysColor(COLOR_3DLIGHT)}, GetSysColor(COLOR_BTNTEXT)},
            .body = {{window}, GetSysColor(COLOR_BTNSHADOW)},
            .text = text,
            .link = text,
            .hotLink = {{face}, face}};
}

void SidePanel::AddRow(const RECT& rect, const Item& item) {
    HWND row = rows_.emplace_back(std::make_unique<Row>(*this, rect, item))->Handle();
    if (!item.toolTip.empty()) {
        toolTips_.Attach(row, item.toolTip);
    }
}

void SidePanel::PaintGroups(HDC dc) const {
    const Look look = CurrentLook();
    FillDownward(dc, ClientRect(Handle()), look.background);
    for (const auto& [group, title, body] : groups_) {
        const TitleLook& titleLook = group.image ? look.strongTitle : look.title;
        const int radius = look.body.cornerRadius;
        DrawHighlight(dc, {title.left, title.top, body.right, body.bottom}, look.body);
        // Drawn too high and then cut off, so that only its upper corners are round.
        DrawHighlight(dc, {title.left, title.top, title.right, title.bottom + radius},
                      {titleLook.fill, look.body.frame, radius});
        FillSolid(dc, {body.left + 1, body.top, body.right - 1, body.top + radius}, look.body.fill.from);
    }
}

void SidePanel::PaintRow(const Row& row, HDC dc, const RECT& rect) const {
    // A row is transparent: it starts with its part of the panel.
    const RECT place = ui::ToPixels(row.GetBounds());
    OffsetWindowOrgEx(dc, place.left, place.top, nullptr);
    PaintGroups(dc);
    OffsetWindowOrgEx(dc, -place.left, -place.top, nullptr);

    constexpr UINT kFormat = DT_NOPREFIX | DT_END_ELLIPSIS;
    const Look look = CurrentLook();
    const Item& item = row.Content();
    RECT text = rect;
    const auto titled =
        std::ranges::find(groups_, item.key, [](const GroupPlace& each) { return each.group.key; });
    if (titled != groups_.end()) {
        const std::optional<LargeImage> image = titled->group.image;
        TakeLeft(text, Scaled(image ? kPadding + 1 : kPadding + kTextIndent));
        if (image) {
            DrawImage(dc, TakeLeft(text, kLargeImageSize), *image);
        }
        DrawLine(dc, text, row.Text(), kBold, (image ? look.strongTitle : look.title).text, kFormat);
        return;
    }

    if (row.IsHot()) {
        DrawHighlight(dc, rect, look.hotLink);
    }
    const RECT cell = TakeLeft(text, Scaled(item.image ? kImageCellWidth : kTextIndent));
    if (item.image) {
        DrawImage(dc, cell, *item.image);
    }
    const ui::Font font{.bold = item.style == ItemStyle::BoldText};
    DrawLine(dc, text, row.Text(), font, item.style == ItemStyle::Link ? look.link : look.text, kFormat);
}

}  // namespace orvelta::editor
