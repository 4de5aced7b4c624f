#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "common/ui/text_controls.h"

// Choosing the programs, files and folders that items work on.
namespace orvelta::editor {

inline constexpr wchar_t kExecutablesFilter[] = L"Executables (*.exe)|*.exe";
inline constexpr wchar_t kStartablesFilter[] =
    L"Executables (*.exe)|*.exe|Quennet (*.quennx)|*.quennx|All Files (*.*)|*.*";

// Both give the full path.
[[nodiscard]] std::optional<std::wstring> AskForFileToStart(HWND owner);
[[nodiscard]] std::optional<std::wstring> AskForProgramToEnd(HWND owner);

// Lets the user pick a folder into the box. Cancelling changes nothing.
void FillWithFolder(ui::TextBox& box, const std::wstring& title);

// Tells the user and returns true when the path is a shortcut's, whose end a macro cannot wait for.
bool RefuseShortcutAsMain(const std::wstring& path);

}  // namespace orvelta::editor
