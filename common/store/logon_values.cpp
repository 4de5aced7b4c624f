#include "common/store/logon_values.h"

#include "common/store/pointer_file.h"
#include "common/store/store_keys.h"
#include "common/system/installation.h"
#include "common/system/registry.h"

namespace orvelta {
namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kTraySuffix[] = L"Tray";

enum class Owner { Macro, TrayLauncher };

std::wstring ValueName(std::wstring_view suffix) {
    return Concat(kProductName, suffix);
}

std::wstring ReadCommand(const std::wstring& suffix) {
    return Unquoted(ReadRegString(HKEY_CURRENT_USER, kRunKey, ValueName(suffix)));
}

bool IsHeldByOther(const std::wstring& suffix, Owner owner) {
    const std::wstring command = ReadCommand(suffix);
    const Owner holder = IsPointerPath(command) ? Owner::Macro : Owner::TrayLauncher;
    return EqualsNoCase(suffix, kTraySuffix) && !command.empty() && holder != owner;
}

bool WriteValue(const std::wstring& suffix, Owner owner, const std::wstring& command) {
    return !IsHeldByOther(suffix, owner) &&
           WriteRegString(HKEY_CURRENT_USER, kRunKey, ValueName(suffix), command);
}

bool DeleteValue(const std::wstring& suffix, Owner owner) {
    return IsHeldByOther(suffix, owner) || DeleteRegValue(HKEY_CURRENT_USER, kRunKey, ValueName(suffix));
}

}  // namespace

bool WriteMacroLogonValue(const std::wstring& name, const std::wstring& pointerPath) {
    const bool hasBlank = pointerPath.find(L' ') != std::wstring::npos;
    return IsUsableName(name) && WriteValue(name, Owner::Macro, hasBlank ? Quoted(pointerPath) : pointerPath);
}

bool DeleteMacroLogonValue(const std::wstring& name) {
    return IsUsableName(name) && DeleteValue(name, Owner::Macro);
}

bool HasMacroLogonValue(const std::wstring& name) {
    return IsUsableName(name) && !IsHeldByOther(name, Owner::Macro) &&
           FindRegString(HKEY_CURRENT_USER, kRunKey, ValueName(name)).has_value();
}

bool WriteTrayLogonValue() {
    return WriteValue(kTraySuffix, Owner::TrayLauncher, Quoted(InstalledFile(kTrayProgram)));
}

bool DeleteTrayLogonValue() {
    return DeleteValue(kTraySuffix, Owner::TrayLauncher);
}

bool IsMacroLogonValueTaken(const std::wstring& name) {
    return IsHeldByOther(name, Owner::Macro);
}

std::wstring TrayLogonValueMacroFile() {
    return IsHeldByOther(kTraySuffix, Owner::TrayLauncher) ? ReadCommand(kTraySuffix) : L"";
}

}  // namespace orvelta
