#pragma once

#include <string>

// The product's values in the current user's Run key, which Windows starts at logon.
namespace orvelta {

// Windows opens the pointer file, and its file type starts the runner.
[[nodiscard]] bool WriteMacroLogonValue(const std::wstring& name, const std::wstring& pointerPath);
[[nodiscard]] bool DeleteMacroLogonValue(const std::wstring& name);
[[nodiscard]] bool HasMacroLogonValue(const std::wstring& name);

[[nodiscard]] bool WriteTrayLogonValue();
[[nodiscard]] bool DeleteTrayLogonValue();

// A macro named "Tray" and the tray launcher would have the same value, so while one of them holds it the
// other cannot start at logon. Neither takes it from the other: these tell that the value is held by the
// other.
[[nodiscard]] bool IsMacroLogonValueTaken(const std::wstring& name);
// The pointer file of the macro that holds the tray launcher's value; empty when none does.
std::wstring TrayLogonValueMacroFile();

}  // namespace orvelta
