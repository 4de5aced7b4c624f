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

}  // namespace orvelta
