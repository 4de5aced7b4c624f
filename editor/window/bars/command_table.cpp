#include "editor/window/bars/command_table.h"

#include <iterator>
#include <utility>

#include "common/base/text.h"
#include "common/store/favorites.h"
#include "common/store/settings.h"

namespace orvelta::editor {
namespace {

struct ToolRow {
    const wchar_t* caption;
    LargeImage image;
    const wchar_t* toolTip;
    const wchar_t* bar = L"";
    ButtonStyle style = ButtonStyle::Normal;
};

// "S:0" upward.
constexpr ToolRow kToolRows[] = {
    {L"New", LargeImage::New, L"Create a new macro"},
    {L"Open", LargeImage::Open, L"Open a macro", L"S:1", ButtonStyle::Split},
    {L"Save As...", LargeImage::SaveAs, L"Save current macro as..."},
    {L"Delete", LargeImage::Delete, L"Delete current macro"},
    {L"Run", LargeImage::Run, L"Execute current macro", L"S:4", ButtonStyle::Split},
    {L"Favorites", LargeImage::Favorites, L"Add or remove current macro to Favorites", L"MACROSMENU"},
    {L"Manager", LargeImage::Manager, L"Manage all macros"},
    {L"Scheduled", LargeImage::Schedule, L"Schedule a macro as a Windows' Scheduled Task", L"S:7"},
    {L"Wizards", LargeImage::Wizards, L"Select a Wizard", L"S:8"},
    {L"Add", LargeImage::Add, L"Add a new item"},
    {L"Remove", LargeImage::Remove, L"Remove an item"},
    {L"Edit", LargeImage::Edit, L"Edit an item"},
    {L"Move Up", LargeImage::MoveUp, L"Move an item up"},
    {L"Move Down", LargeImage::MoveDown, L"Move an item down"},
    {L"Save", LargeImage::Save, L"If you moved or checked/unchecked an item, press Save!"},
    {L"Cancel", LargeImage::Cancel, L"Press Cancel to abort a move or check/uncheck action."},
    {L"Tray", LargeImage::Tray, L"Send Orvelta to system tray or notification area."},
    {L"Exit", LargeImage::Exit, L"Exit"},
};
static_assert(std::size(kToolRows) == kToolBarButtons);

// The buttons that need a selected item.
constexpr size_t kFirstItemButton = 10;
constexpr size_t kLastItemButton = 15;

struct MenuRow {
    const wchar_t* key;
    const wchar_t* caption;
    std::optional<SmallImage> image;
    wchar_t shortcut = 0;
    const wchar_t* toolTip = L"";
};

constexpr MenuRow kMenuRows[] = {
    {L"mNEW", L"&New", SmallImage::New, L'N', L"Create a new macro"},
    {L"mOPEN", L"&Open", {}, L'O', L"Open a macro"},
    {L"mSAVE", L"&Save As...", {}, L'S'},
    {L"mCLEAR", L"&Delete", {}, L'D'},
    {L"JUSTRUN", L"&Run (default)"},
    {L"RUNMI", L"Run and &Miniminize"},
    {L"RUNGT", L"Run and &Tray"},
    {L"RUNEX", L"Run and &Exit"},
    {L"mTRAY", L"&Tray", {}, L'T'},
    {L"mEXIT", L"&Exit", SmallImage::Exit, L'E'},

    {L"CALL", L"&Check All"},
    {L"UALL", L"&Uncheck All"},
    {L"INV", L"&Invert"},
    {L"ADI", L"&Add", SmallImage::Add},
    {L"REM", L"&Remove", SmallImage::Remove},
    {L"EDI", L"&Edit"},
    {L"MUP", L"Move &Up"},
    {L"MDO", L"Move &Down"},
    {L"SAV", L"&Save", {}, L'S'},
    {L"CAN", L"Ca&ncel"},

    {L"ADDFAV", L"&Add to Favorites", SmallImage::Add},
    {L"DELFAV", L"&Remove from Favorites", SmallImage::Remove},

    {L"mMANAGER", L"&Manager", SmallImage::Manager, L'M'},
    {L"ADDSCHEDULE", L"&Add to Scheduled Tasks", SmallImage::Add},
    {L"DELSCHEDULE", L"&Remove from Scheduled Tasks", SmallImage::Remove},
    {L"OPENSCHEDULE", L"Open Scheduled Tasks"},
    {L"STD", L"&Standard Macro", SmallImage::StandardWizard},
    {L"GAME", L"&Game Macro", SmallImage::GameWizard},
    {L"FREE", L"&Free Resources", SmallImage::FreeWizard},
    {L"SCREEN", L"Screen &Capture", SmallImage::CaptureWizard},
    {L"BALL", L"&All Macros"},
    {L"BCURRENT", L"&Current Macro"},
    {L"BRESTORE", L"&Restore Backup"},
    {L"FA", L"&File association"},
    {L"OVOPT", L"&Options"},

    {L"HELP", L"&Help", SmallImage::Help, 0, L"Help File"},
    {L"TIP", L"&Tip of the Day"},
    {L"FAQ", L"&FAQ", {}, 0, L"FAQ File"},
    {L"UPT", L"Check for &Update", {}, L'U'},
    {L"HOMEPAGE", L"&Web", {}, 0, L"Home Page"},
    {L"EMAIL", L"&Email Support", {}, 0, L"Email"},
    {L"ABOUT", L"&About", SmallImage::About, L'B', L"About"},
};

struct SubMenuRow {
    const wchar_t* key;
    const wchar_t* caption;
    const wchar_t* bar;
};

constexpr SubMenuRow kSubMenuRows[] = {
    {L"FILE", L"&File", L"FILE"},
    {L"LVM", L"&Edit", L"LVM"},
    {L"MACROSMENU", L"Fa&vorites", L"MACROSMENU"},
    {L"TOOLS", L"&Tools", L"TOOLS"},
    {L"HELPM", L"&Help", L"HELPM"},
    {L"mSCHEDULE", L"&Scheduled", L"S:7"},
    {L"mWIZARD", L"&Wizards", L"S:8"},
    {L"BACKUP", L"&Backup", L"BACKUP"},
    {L"TBUTTONS", L"Toolbar Buttons", L"TBUTTONS"},
    {L"TSTYLE", L"Toolbar Style", L"STYLE"},
    {L"TOOLSTD", L"Standard Buttons", L"TOOLSTD"},
    {L"TOOLEDIT", L"Edit Buttons", L"TOOLEDIT"},
};

// "STYLE:0" upward.
constexpr const wchar_t* kStyleCaptions[] = {L"Office &XP", L"&Office 2003", L"&Money", L"&Windows XP"};

constexpr wchar_t kSeparators[] =
    L"S1:SEP Sep:0 Sep:1 Sep:2 Sep:3 Sep:4 Sep:5 Sep:6 Sep:7 F1:SEP SAVE:SEP TASK:CLEAR:SEP LS1 LS2 LS3 LS4 "
    L"FAV:SEP OPTSEP1 OPTSEP2 HELP:EMAIL:SEP BTOR";

// Lists of keys are written with blanks between them.
TextList Keys(std::wstring_view list) {
    return Split(list, L" ");
}

std::wstring Range(std::wstring_view family, size_t first, size_t last) {
    TextList keys;
    for (size_t number = first; number <= last; ++number) {
        keys.push_back(NumberedKey(family, number));
    }
    return Join(keys, L" ");
}

std::wstring RecentKeys() {
    return Range(kRecentEntry, 0, kRecentListLength - 1);
}

std::wstring FavoriteKeys() {
    return Range(kFavoriteEntry, 0, kFavoriteSlots - 1);
}

void AddToolButtons(std::vector<CommandButton>& buttons) {
    for (size_t number = 0; const ToolRow& row : kToolRows) {
        buttons.push_back({.key = NumberedKey(kToolButton, number),
                           .caption = row.caption,
                           .toolImage = row.image,
                           .style = row.style,
                           .bar = row.bar,
                           .toolTip = row.toolTip,
                           .enabled = number < kFirstItemButton || number > kLastItemButton});
        buttons.push_back({.key = NumberedKey(kToolChoice, number),
                           .caption = row.caption,
                           .style = ButtonStyle::Check,
                           .checked = true});
        ++number;
    }
}

void AddMenuEntries(std::vector<CommandButton>& buttons) {
    for (const MenuRow& row : kMenuRows) {
        buttons.push_back({.key = row.key,
                           .caption = row.caption,
                           .menuImage = row.image,
                           .shortcut = row.shortcut,
                           .toolTip = row.toolTip});
    }
    for (const SubMenuRow& row : kSubMenuRows) {
        buttons.push_back({.key = row.key, .caption = row.caption, .bar = row.bar});
    }
    buttons.push_back({.key = L"mRUN",
                       .caption = L"&Run",
                       .menuImage = SmallImage::Run,
                       .shortcut = L'R',
                       .style = ButtonStyle::Split,
                       .bar = L"S:4"});
    for (size_t number = 0; const wchar_t* caption : kStyleCaptions) {
        buttons.push_back(
            {.key = NumberedKey(kStyleChoice, number++), .caption = caption, .style = ButtonStyle::Option});
    }
    for (const std::wstring& key : Keys(Concat(RecentKeys(), L' ', FavoriteKeys()))) {
        buttons.push_back({.key = key, .visible = false});
    }
}

void AddSeparators(std::vector<CommandButton>& buttons) {
    for (const std::wstring& key : Keys(kSeparators)) {
        buttons.push_back({.key = key, .style = ButtonStyle::Separator});
    }
    buttons.push_back({.key = L"MRU:SEP", .style = ButtonStyle::Separator, .visible = false});
}

std::vector<CommandBar> MakeBars() {
    std::vector<CommandBar> bars;
    const auto add = [&bars](const wchar_t* key, std::wstring_view buttons, const wchar_t* title = L"") {
        bars.push_back({key, title, Keys(buttons)});
    };
    add(kToolBar,
        L"S1:SEP S:0 S:1 S:2 S:3 Sep:0 S:4 Sep:1 S:5 Sep:2 S:6 S:7 S:8 Sep:3 S:9 S:10 Sep:4 S:11 Sep:5 "
        L"S:12 S:13 Sep:6 S:14 S:15 Sep:7 S:16 S:17",
        L"Tool Bar");
    add(kMenuBar, L"F1:SEP FILE LVM MACROSMENU TOOLS HELPM", L"Menu");
    add(L"TOOLS", L"mMANAGER mSCHEDULE mWIZARD BACKUP OPTSEP1 FA OPTSEP2 OVOPT");
    add(kCustomizeBar, L"TBUTTONS TSTYLE");
    add(L"TBUTTONS", L"TOOLSTD TOOLEDIT");
    add(L"TOOLSTD", Range(kToolChoice, 0, 8) + L" T:16 T:17");
    add(L"TOOLEDIT", Range(kToolChoice, 9, 15));
    add(L"S:7", L"ADDSCHEDULE DELSCHEDULE OPENSCHEDULE");
    add(L"LVM", L"CALL UALL INV LS1 ADI REM LS2 EDI LS3 MUP MDO LS4 SAV CAN");
    add(L"MACROSMENU", L"ADDFAV DELFAV FAV:SEP " + FavoriteKeys());
    add(L"S:1", RecentKeys());
    add(L"S:8", L"STD GAME FREE SCREEN");
    add(L"FILE",
        L"mNEW mOPEN mSAVE mCLEAR SAVE:SEP mRUN TASK:CLEAR:SEP " + RecentKeys() + L" MRU:SEP mTRAY mEXIT");
    add(L"S:4", L"JUSTRUN RUNMI RUNGT RUNEX");
    add(L"STYLE", Range(kStyleChoice, 0, std::size(kStyleCaptions) - 1));
    add(L"BACKUP", L"BALL BCURRENT BTOR BRESTORE");
    add(L"HELPM", L"HELP TIP FAQ UPT HOMEPAGE EMAIL HELP:EMAIL:SEP ABOUT");
    return bars;
}

}  // namespace

std::wstring NumberedKey(std::wstring_view family, size_t number) {
    return Concat(family, std::to_wstring(number));
}

CommandPool MakeCommandPool() {
    std::vector<CommandButton> buttons;
    AddToolButtons(buttons);
    AddMenuEntries(buttons);
    AddSeparators(buttons);
    return {std::move(buttons), MakeBars()};
}

}  // namespace orvelta::editor
