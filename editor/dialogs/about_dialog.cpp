#include "editor/dialogs/about_dialog.h"

#include <utility>

#include "build_settings.h"
#include "common/system/installation.h"
#include "common/ui/side_panel_dialog.h"
#include "editor/controls/places.h"
#include "editor/dialogs/maker_links.h"

namespace orvelta::editor {
namespace {

constexpr COLORREF kNavy = RGB(29, 79, 156);
constexpr ui::LabelStyle kNameStyle{
    .font = {.points = 15.75, .bold = true}, .color = kNavy, .layout = SS_CENTER};
constexpr ui::LabelStyle kVersionStyle{.font = {.points = 11.25}, .color = kNavy, .layout = SS_CENTER};
constexpr ui::LabelStyle kMakerStyle{.color = RGB(86, 101, 122), .layout = SS_CENTER};
constexpr ui::LabelStyle kLinkStyle{.color = RGB(0, 102, 204), .layout = SS_NOTIFY};

class Link : public ui::Label {
public:
    Link(Window& parent, const std::wstring& text, const ui::Bounds& bounds, ui::Action onClick)
        : Label(parent, text, bounds, kLinkStyle), onClick_(std::move(onClick)) {}

private:
    void OnCommand(UINT code) override {
        if (code == STN_CLICKED) {
            onClick_();
        }
    }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETCURSOR) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        return Label::OnMessage(message, wParam, lParam);
    }

    ui::Action onClick_;
};

class About : public ui::Form {
public:
    explicit About(HWND owner)
        : Form(owner, {.caption = L"About", .width = 6300, .height = 3600, .movable = false}) {
        chaClose.MarkAsDefault();
    }

private:
    void OnEnter() override { Close(); }

    void Follow(void (*open)(HWND owner)) {
        open(Handle());
        Close();
    }

    static constexpr Places kInSide{60, 2280};
    static constexpr Places kBeside{2835, 3330};

    ui::Panel side_{*this, {135, 135, 2400, 2700}, ui::kSidePanelStyle};
    ui::Picture picture_{side_, {765, 270, 870, 870}, L"PICTURE_ABOUT"};
    ui::Label lblName{side_, kProductName, kInSide.Area(1200, 420), kNameStyle};
    ui::Label lblShortVersion{side_, L"3.1", kInSide.Area(1620, 300), kVersionStyle};
    ui::Label lblMaker{side_, L"TarnwickSoftware", kInSide.Label(2310), kMakerStyle};

    ui::Label lblVersionHeading{*this, L"Version", kBeside.Label(405), ui::kBoldLabel};
    ui::Label lblVersion{*this, L"3.1 beta 5", kBeside.Label(660)};
    ui::Label lblHomeHeading{*this, L"Home Page", kBeside.Label(1215), ui::kBoldLabel};
    Link lblHome{*this, kHomePage, kBeside.Label(1470), [this] { Follow(OpenHomePage); }};
    ui::Label lblSupportHeading{*this, L"Support", kBeside.Label(2025), ui::kBoldLabel};
    Link lblSupport{*this, kSupportAddress, kBeside.Label(2280), [this] { Follow(OpenSupportMail); }};

    ui::Separator separator_{*this, 135, 2985, 6030};
    ui::Button chaClose{
        *this, L" Close ", {5070, 3135, ui::kButtonWidth, ui::kButtonHeight}, [this] { Close(); }};
};

}  // namespace

void ShowAboutDialog(HWND owner) {
    About(owner).ShowModal();
}

}  // namespace orvelta::editor
