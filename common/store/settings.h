#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>

#include "common/base/text.h"

// What the programs remember for the current user, apart from macros and FTP profiles.
namespace orvelta {

// Named as in the registry.
enum class Setting {
    LastFolder,
    Associate,     // "Ok" once the file types were registered
    Version,       // as installed, for the update checker
    Tip,           // "No": no tip of the day at start
    TipNum,        // the tip shown last
    Style,         // of the command bars, "0" to "3"
    Tray,          // "On" while the tray launcher runs
    TrayIcon,      // flag: start the tray launcher at logon
    GridLines,     // flag
    ExplorerBar,   // "False": the plain side panel
    Mask,          // flag: the FTP profile dialog hides the password
    UpdateServer,  // in place of the built-in one
};

std::wstring ReadSetting(Setting setting);
bool ReadSettingFlag(Setting setting);
[[nodiscard]] bool WriteSetting(Setting setting, const std::wstring& text);
[[nodiscard]] bool WriteSettingFlag(Setting setting, bool set);

// Where the dialogs for macro files start.
std::wstring LoadLastFolder();
void SaveLastFolder(const std::wstring& folder);

// Lists of macro names. Writing replaces the whole list.
enum class NameList { Tabs, Recent };
inline constexpr size_t kRecentListLength = 10;

TextList ReadNameList(NameList list);
[[nodiscard]] bool WriteNameList(NameList list, const TextList& names);

inline constexpr size_t kToolBarButtons = 18;

std::bitset<kToolBarButtons> ReadHiddenToolBarButtons();
[[nodiscard]] bool WriteToolBarButton(size_t button, bool shown);

// Writes every button as shown, unless there are choices already.
[[nodiscard]] bool WriteToolBarDefaults();

// The main window's place and outer size in twips, and its state: 0 normal, 2 maximised.
enum class FormValue { Width, Height, Top, Left, State };

[[nodiscard]] std::optional<int> ReadFormValue(FormValue value);
[[nodiscard]] bool WriteFormValue(FormValue value, int number);

// The item list has one set of column widths, in pixels, for each window state.
enum class ColumnSet { Normal, Maximized };
using ColumnWidths = std::array<int, 5>;

// A stored width is used when it is 0, a hidden column, or from `least` to `widest`; any other, and one that
// is not a number, gives way to the design width.
struct ColumnLimits {
    ColumnWidths design{};
    int least = 0;
    int widest = 0;
};

// Nothing when the first width is not stored.
[[nodiscard]] std::optional<ColumnWidths> ReadColumnWidths(ColumnSet set, const ColumnLimits& limits);
[[nodiscard]] bool WriteColumnWidths(ColumnSet set, const ColumnWidths& widths);

}  // namespace orvelta
