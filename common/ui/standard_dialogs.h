#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

// The other common dialogs of Windows. Cancelling and failing both give no result; LastDialogError tells
// which.
namespace orvelta::ui {

// The colours that the user mixed in the colour dialog; at first the system's colours 0 to 15.
std::array<COLORREF, 16>& CustomColors();

// `flags` are CC_ bits.
[[nodiscard]] std::optional<COLORREF> ShowColorDialog(HWND owner, COLORREF color, DWORD flags = 0);

struct FontChoice {
    LOGFONTW font{};
    COLORREF color = 0;
};
[[nodiscard]] std::optional<FontChoice> ShowFontDialog(HWND owner, FontChoice choice);

struct PrintChoice {
    WORD fromPage = 1;
    WORD toPage = 1;
    WORD copies = 1;
};
[[nodiscard]] std::optional<PrintChoice> ShowPrintDialog(HWND owner, PrintChoice choice);

// The margins, in hundredths of a millimetre.
[[nodiscard]] std::optional<RECT> ShowPageSetupDialog(HWND owner, const RECT& margins);

// The file's name as the shell shows it.
std::wstring GetDisplayedFileName(const std::wstring& path);

// A CDERR_ value; 0 after a cancel.
DWORD LastDialogError();
void ThrowOnDialogError();

}  // namespace orvelta::ui
