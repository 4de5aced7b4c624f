#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The store's keys and values as plain texts. Nothing here needs Windows.
namespace orvelta {

inline constexpr wchar_t kProductKey[] = L"Software\\Orvelta";
inline constexpr wchar_t kMacrosKey[] = L"Software\\Orvelta\\Macros";
inline constexpr wchar_t kFtpKey[] = L"Software\\Orvelta\\FTP";
// One value for each macro whose items were ever rewritten whole, in the hive of the macro.
inline constexpr wchar_t kRewritesKey[] = L"Software\\Orvelta\\Rewrites";
// One value for each macro that a program is making anew, until the macro is whole with its pointer file.
inline constexpr wchar_t kCreationsKey[] = L"Software\\Orvelta\\Creations";

// The sub keys of a macro that hold its items: one value for each item, named by its id, in each.
inline constexpr std::array<const wchar_t*, 9> kItemKeyNames{
    L"Module", L"File", L"Command", L"Target", L"Window", L"Delay", L"Wait", L"Overwrite", L"Skip"};

// A macro or profile name that is empty or holds a backslash or a control character names nothing:
// as a key path it would address a neighbour, or all of them.
bool IsUsableName(std::wstring_view name);

// The path of the named key below the parent; empty for a name that is not usable.
[[nodiscard]] std::optional<std::wstring> NamedKey(std::wstring_view parent, std::wstring_view name);

// The number in a value name such as "Apps12" or "Item3".
[[nodiscard]] std::optional<std::int64_t> NumberInName(std::wstring_view name, std::wstring_view prefix);

}  // namespace orvelta
