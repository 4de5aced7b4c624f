#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Asking the user for a file or a folder. Cancelling and failing both give no result.
namespace orvelta::ui {

inline constexpr wchar_t kAllFilesFilter[] = L"All Files (*.*)|*.*";

struct FileDialog {
    std::wstring title;
    // Descriptions and patterns in turn, separated by "|" or ":". The first pair is preselected.
    std::wstring filter = kAllFilesFilter;
    std::wstring defaultExtension;
    // Without one, the open and save dialogs start in the user's documents.
    std::wstring initialFolder;
    // Of the open dialog.
    bool mustExist = true;
};

[[nodiscard]] std::optional<std::wstring> ShowOpenDialog(HWND owner, const FileDialog& dialog);

// Asks before it accepts a file that exists.
[[nodiscard]] std::optional<std::wstring> ShowSaveDialog(HWND owner, const FileDialog& dialog);

[[nodiscard]] std::optional<std::wstring> BrowseForFolder(HWND owner, const std::wstring& title);

// The filter as Windows takes it: NULs between the parts and two at the end.
std::wstring ToApiFilter(std::wstring_view filter);

// The description and pattern of the pair with this number, from 1, joined by a NUL; empty when there is
// none.
std::wstring GetFilterPair(std::wstring_view apiFilter, size_t number);

}  // namespace orvelta::ui
