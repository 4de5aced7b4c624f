#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Choosing the programs and files that items start and end.
namespace orvelta::editor {

inline constexpr wchar_t kExecutablesFilter[] = L"Executables (*.exe)|*.exe";
inline constexpr wchar_t kStartablesFilter[] =
    L"Executables (*.exe)|*.exe|Quennet (*.quennx)|*.quennx|All Files (*.*)|*.*";

// Both give the full path.
[[nodiscard]] std::optional<std::wstring> AskForFileToStart(HWND owner);
[[nodiscard]] std::optional<std::wstring> AskForProgramToEnd(HWND owner);

// Tells the user and returns true when the path is a shortcut's, whose end a macro cannot wait for.
bool RefuseShortcutAsMain(const std::wstring& path);

}  // namespace orvelta::editor
