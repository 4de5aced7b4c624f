#include "common/ui/standard_dialogs.h"

#include <commdlg.h>

#include <stdexcept>

#include "common/base/unique_handle.h"

namespace orvelta::ui {
namespace {

using GlobalMemory = UniqueHandle<HGLOBAL, GlobalFree>;

// The printer dialogs allocate two blocks that are the caller's to free.
template <typename Record, typename Show>
bool ShowPrinterDialog(Record& record, Show show) {
    const bool confirmed = show(&record);
    const GlobalMemory mode(record.hDevMode);
    const GlobalMemory names(record.hDevNames);
    return confirmed;
}

}  // namespace

std::array<COLORREF, 16>& CustomColors() {
    static auto colors = [] {
        std::array<COLORREF, 16> system{};
        for (size_t index = 0; index < system.size(); ++index) {
            system[index] = GetSysColor(static_cast<int>(index));
        }
        return system;
    }();
    return colors;
}

std::optional<COLORREF> ShowColorDialog(HWND owner, COLORREF color, DWORD flags) {
    CHOOSECOLORW record{.lStructSize = sizeof record,
                        .hwndOwner = owner,
                        .rgbResult = color,
                        .lpCustColors = CustomColors().data(),
                        .Flags = flags | CC_RGBINIT};
    return ChooseColorW(&record) ? std::optional(record.rgbResult) : std::nullopt;
}

std::optional<FontChoice> ShowFontDialog(HWND owner, FontChoice choice) {
    CHOOSEFONTW record{.lStructSize = sizeof record,
                       .hwndOwner = owner,
                       .lpLogFont = &choice.font,
                       .Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT,
                       .rgbColors = choice.color};
    return ChooseFontW(&record) ? std::optional(FontChoice{choice.font, record.rgbColors}) : std::nullopt;
}

std::optional<PrintChoice> ShowPrintDialog(HWND owner, PrintChoice choice) {
    PRINTDLGW record{.lStructSize = sizeof record,
                     .hwndOwner = owner,
                     .nFromPage = choice.fromPage,
                     .nToPage = choice.toPage,
                     .nMinPage = 1,
                     .nMaxPage = MAXWORD,
                     .nCopies = choice.copies};
    if (!ShowPrinterDialog(record, PrintDlgW)) {
        return std::nullopt;
    }
    return PrintChoice{record.nFromPage, record.nToPage, record.nCopies};
}

std::optional<RECT> ShowPageSetupDialog(HWND owner, const RECT& margins) {
    PAGESETUPDLGW record{.lStructSize = sizeof record,
                         .hwndOwner = owner,
                         .Flags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS,
                         .rtMargin = margins};
    return ShowPrinterDialog(record, PageSetupDlgW) ? std::optional(record.rtMargin) : std::nullopt;
}

std::wstring GetDisplayedFileName(const std::wstring& path) {
    wchar_t name[MAX_PATH] = {};
    return GetFileTitleW(path.c_str(), name, MAX_PATH) == 0 ? name : L"";
}

DWORD LastDialogError() {
    return CommDlgExtendedError();
}

void ThrowOnDialogError() {
    if (const DWORD error = LastDialogError()) {
        throw std::runtime_error("a dialog of Windows failed with error " + std::to_string(error) + '.');
    }
}

}  // namespace orvelta::ui
