#pragma once

#include <string>
#include <string_view>

// Where the product's own files are.
namespace orvelta {

inline constexpr wchar_t kProductName[] = L"Orvelta";

// Relative to the installation folder.
inline constexpr wchar_t kEditorProgram[] = L"Orvelta.exe";
inline constexpr wchar_t kRunnerProgram[] = L"ovplay.exe";
inline constexpr wchar_t kTrayProgram[] = L"ovnotify.exe";
inline constexpr wchar_t kUpdateProgram[] = L"update.exe";
inline constexpr wchar_t kHelpFile[] = L"Orvelta.chm";

// The full path of the running executable.
std::wstring GetProgramPath();

// With a trailing backslash. The programs of the subfolder Common get the folder above their own.
std::wstring GetInstallFolder();

std::wstring InstalledFile(std::wstring_view name);
std::wstring InstalledCommonFile(std::wstring_view name);

}  // namespace orvelta
