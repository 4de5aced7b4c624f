#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/base/text.h"
#include "common/base/unique_handle.h"

// Every value the product writes is a REG_SZ without a terminating NUL. Reading what is missing gives an
// empty result, and deleting what is missing succeeds. Nothing is cached and no key stays open between calls.
namespace orvelta {

struct RegValue {
    std::wstring name;
    std::wstring text;

    bool operator==(const RegValue&) const = default;
};

// Creates every missing key of the path.
[[nodiscard]] bool WriteRegString(HKEY root, const std::wstring& path, const std::wstring& name,
                                  const std::wstring& text);

// Writes the values in order and stops at the first that is refused.
[[nodiscard]] bool WriteRegStrings(HKEY root, const std::wstring& path, const std::vector<RegValue>& values);

[[nodiscard]] bool CreateRegKey(HKEY root, const std::wstring& path);

// Every read, of one value or of all values of a key, gives a value of any type as the same text: a REG_SZ up
// to its first NUL, a REG_EXPAND_SZ expanded, the strings of a REG_MULTI_SZ each followed by a blank, a
// REG_DWORD as a signed decimal number, and any other type's bytes as characters of the ANSI code page.
std::wstring ReadRegString(HKEY root, const std::wstring& path, const std::wstring& name);

// As ReadRegString, but tells a missing value from an empty one.
[[nodiscard]] std::optional<std::wstring> FindRegString(HKEY root, const std::wstring& path,
                                                        const std::wstring& name);

// As ReadRegString. `type`, when given, receives the value's registry type.
std::wstring GetRegValueText(HKEY root, const std::wstring& path, const std::wstring& name,
                             DWORD* type = nullptr);

[[nodiscard]] bool DeleteRegValue(HKEY root, const std::wstring& path, const std::wstring& name);

// Refuses a key that has sub keys.
[[nodiscard]] bool DeleteRegKey(HKEY root, const std::wstring& path);
[[nodiscard]] bool DeleteRegKeyTree(HKEY root, const std::wstring& path);

bool RegKeyExists(HKEY root, const std::wstring& path);

// Gives the key below `path` its new name, with all it holds, in one step that no reader sees halfway.
// Refused when a key of the new name exists.
[[nodiscard]] bool RenameRegKey(HKEY root, const std::wstring& path, const std::wstring& name,
                                const std::wstring& newName);

// Copies every value and sub key that `from` holds into `to`, which is made if it is missing. What `to`
// holds already stays, unless a copied value or key of the same name takes its place.
[[nodiscard]] bool CopyRegKeyTree(HKEY root, const std::wstring& from, const std::wstring& to);

// All lists are in the registry's own order.
TextList EnumRegSubKeys(HKEY root, const std::wstring& path);
std::vector<RegValue> EnumRegValues(HKEY root, const std::wstring& path);

// As EnumRegValues, but tells a missing key from an empty one. What a reader finds is the key that it
// opened, also when the key is renamed meanwhile.
[[nodiscard]] std::optional<std::vector<RegValue>> FindRegValues(HKEY root, const std::wstring& path);

// The path itself and those of all its descendants, breadth first.
TextList CollectRegKeyTree(HKEY root, const std::wstring& path);

// These append to the list.
void ListRegSubKeys(HKEY root, const std::wstring& path, TextList& list);
void ListRegValueNames(HKEY root, const std::wstring& path, TextList& list);
void ListRegValues(HKEY root, const std::wstring& path, TextList& list);

struct RegKeyInfo {
    DWORD subKeyCount = 0;
    DWORD valueCount = 0;
};
RegKeyInfo QueryRegKeyInfo(HKEY root, const std::wstring& path);

}  // namespace orvelta
