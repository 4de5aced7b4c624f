#pragma once

#include <optional>
#include <string>
#include <string_view>

// A macro on disk: a ".ovx" file that holds nothing but the macro's name, in the ANSI code page.
namespace orvelta {

inline constexpr wchar_t kPointerExtension[] = L".ovx";

// The macro that the editor opens when no other is open.
inline constexpr wchar_t kScratchMacro[] = L"New Macro";

// Its file lies in the installation folder, or in the user's own folder when the installation folder does not
// take it. The path is the place that holds the macro's name, else the first that can take the file, else the
// installation folder's.
std::wstring GetScratchPointerPath();

// "<name>.ovx", as a macro is shown to the user.
std::wstring MacroCaption(std::wstring_view name);

// Only such a path is ever written or deleted here, since a stored path may have been set to anything: one
// that ends in a file of its own named "*.ovx", not in a device or a stream.
bool IsPointerPath(std::wstring_view path);

// Whether the name is usable and would be read back from a pointer file unchanged.
bool FitsPointerFile(std::wstring_view name);

// Empty when the file cannot be read or holds no usable name.
[[nodiscard]] std::optional<std::wstring> ReadPointerFile(const std::wstring& path);

// A failure leaves an existing file as it was.
[[nodiscard]] bool WritePointerFile(const std::wstring& path, const std::wstring& name);

// Succeeds for a file that is already gone.
[[nodiscard]] bool DeletePointerFile(const std::wstring& path);

}  // namespace orvelta
