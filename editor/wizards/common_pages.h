#pragma once

#include <deque>
#include <string>

#include "common/base/text.h"
#include "common/ui/side_panel_dialog.h"
#include "editor/controls/places.h"

// The pages with which every wizard begins and ends, and the measures of all pages.
namespace orvelta::editor {

inline constexpr int kPageHeight = ui::SidePanelDialog::kBottom - ui::SidePanelDialog::kTop;
inline constexpr ui::Bounds kPageBounds = kInDialog.Area(ui::SidePanelDialog::kTop, kPageHeight);

// A page's first line under its heading, what that line introduces, and the page's last line.
inline constexpr int kBelowHeading = 450;
inline constexpr int kBelowFirstLine = 720;
inline constexpr int kLastLine = kPageHeight - ui::kLineHeight;

// For a list that takes all the room down to the last line.
constexpr ui::Bounds ListArea(int top = kBelowFirstLine) {
    return kInPanel.Area(top, kLastLine - 135 - top);
}

// Bold, with a line under it.
class Heading {
public:
    Heading(ui::Window& page, const std::wstring& text, int top = 0)
        : label_(page, text, kInPanel.Label(top), ui::kBoldLabel),
          line_(page, 0, top + 270, kInPanel.width) {}

private:
    ui::Label label_;
    ui::Separator line_;
};

// What the wizard is for, and step 1.
class FirstPage : public ui::Panel {
public:
    FirstPage(ui::Window& wizard, const std::wstring& overview, ui::Action onNewMacro);

    // Of the new macro's pointer file; empty until one has been chosen.
    std::wstring Path() const { return txPath.Text(); }
    void ShowPath(const std::wstring& path) { txPath.SetText(path); }

private:
    Heading overviewHeading_{*this, L"Overview"};
    ui::Label lblOverview;

    Heading stepHeading_{*this, L"Step 1: Create a new Macro", 2010};
    ui::Label lblNew{
        *this,
        L"1. Press New Macro button. Once the New Macro dialog is opened, select a folder and write a Macro's name:",
        kInPanel.Label(2460, 2)};
    ui::Button chaNew;
    ui::TextBox txPath{*this,
                       kInPanel.Item(2955, 1395, kInPanel.width - 1395, ui::kBoxHeight),
                       {},
                       ui::TextBox::Kind::ReadOnly};
    ui::Label lblNext{*this, L"2. Press Next button to continue.", kInPanel.Label(3585)};
};

class FinishPage : public ui::Panel {
public:
    // `invitation` tells the user to press Finish.
    FinishPage(ui::Window& wizard, const std::wstring& invitation);

    // At most five lines.
    void ShowSummary(const TextList& lines);

private:
    Heading summaryHeading_{*this, L"Macro's overview"};
    std::deque<ui::Label> summary_;

    Heading factsHeading_{*this, L"Facts", 2010};
    ui::Label lblFinish;
    ui::Label lblFavorites{
        *this,
        L"After that, you can press Favorites button then Add to Favorites. Doing so, you will be able to assign a hot key and execute this Macro through system tray feature (press Tray button).",
        kInPanel.Label(2850, 3)};
    ui::Label lblResources{
        *this,
        L"The Macro runs with fewer resources when you open its \".ovx\" file from its folder or press its hot key.",
        kInPanel.Label(3630, 2)};
};

}  // namespace orvelta::editor
