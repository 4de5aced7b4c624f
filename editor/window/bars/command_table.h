#pragma once

#include <string>
#include <string_view>

#include "editor/window/bars/command_pool.h"

namespace orvelta::editor {

inline constexpr wchar_t kMenuBar[] = L"MENU";
inline constexpr wchar_t kToolBar[] = L"STANDARD";
inline constexpr wchar_t kCustomizeBar[] = L"TOOLB";

// The families of numbered buttons.
inline constexpr wchar_t kToolButton[] = L"S:";
inline constexpr wchar_t kToolChoice[] = L"T:";
inline constexpr wchar_t kStyleChoice[] = L"STYLE:";
inline constexpr wchar_t kRecentEntry[] = L"MRU:";
inline constexpr wchar_t kFavoriteEntry[] = L"MACRO:";

// For example "MRU:3".
std::wstring NumberedKey(std::wstring_view family, size_t number);

// Every button and bar of the main window, in their initial state.
CommandPool MakeCommandPool();

}  // namespace orvelta::editor
