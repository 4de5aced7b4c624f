#include "common/system/registry.h"

#include <algorithm>
#include <cstring>

#include "common/system/code_page.h"

namespace orvelta {
namespace {

// The registry's own limits, with room for the NUL.
constexpr DWORD kKeyNameSize = 256;
constexpr DWORD kValueNameSize = 16384;

// One value's data as the registry hands it out; reused while a key is enumerated.
struct RawValue {
    DWORD type = REG_NONE;
    DWORD size = 0;
    std::vector<wchar_t> buffer = std::vector<wchar_t>(MAX_PATH);

    std::wstring_view Characters() const { return {buffer.data(), size / sizeof(wchar_t)}; }

    // `query` takes (type, data, size). It is repeated because another program may grow the value meanwhile.
    template <typename Query>
    bool Fill(Query query) {
        for (;;) {
            size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
            const LSTATUS status = query(&type, reinterpret_cast<BYTE*>(buffer.data()), &size);
            if (status != ERROR_MORE_DATA) {
                return status == ERROR_SUCCESS;
            }
            buffer.resize(size / sizeof(wchar_t) + 1);
        }
    }
};

KeyHandle OpenKey(HKEY root, const std::wstring& path, REGSAM rights) {
    KeyHandle key;
    RegOpenKeyExW(root, path.c_str(), 0, rights, key.Put());
    return key;
}

KeyHandle CreateKey(HKEY root, const std::wstring& path) {
    KeyHandle key;
    RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.Put(), nullptr);
    return key;
}

bool IsGone(LSTATUS status) {
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

std::optional<RawValue> QueryValue(HKEY root, const std::wstring& path, const std::wstring& name) {
    const KeyHandle key = OpenKey(root, path, KEY_QUERY_VALUE);
    RawValue value;
    const auto query = [&](DWORD* type, BYTE* data, DWORD* size) {
        return RegQueryValueExW(key.Get(), name.c_str(), nullptr, type, data, size);
    };
    if (!key || !value.Fill(query)) {
        return std::nullopt;
    }
    return value;
}

// A text that Windows does not expand, such as one longer than it takes, stays as it is.
std::wstring ExpandVariables(const std::wstring& text) {
    std::wstring expanded(ExpandEnvironmentStringsW(text.c_str(), nullptr, 0), L'\0');
    if (expanded.empty() ||
        !ExpandEnvironmentStringsW(text.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()))) {
        return text;
    }
    return StripNull(expanded);
}

// The one rule by which every read turns a value into text, whether it reads one value or all of a key, so
// that no two programs disagree on what an item holds. The product writes only REG_SZ; the other types come
// from other programs or from a backup.
std::wstring AsText(const RawValue& value) {
    switch (value.type) {
        case REG_SZ:
            return StripNull(value.Characters());
        case REG_EXPAND_SZ:
            return ExpandVariables(StripNull(value.Characters()));
        case REG_MULTI_SZ: {
            std::wstring text;
            for (const std::wstring& entry : Split(value.Characters(), {L"\0", 1})) {
                text += entry.empty() ? L"" : entry + L' ';
            }
            return text;
        }
        case REG_DWORD: {
            std::int32_t number = 0;
            std::memcpy(&number, value.buffer.data(), std::min<size_t>(value.size, sizeof number));
            return std::to_wstring(number);
        }
        default:
            return FromAnsi({reinterpret_cast<const char*>(value.buffer.data()), value.size});
    }
}

}  // namespace

bool WriteRegString(HKEY root, const std::wstring& path, const std::wstring& name, const std::wstring& text) {
    return WriteRegStrings(root, path, {{name, text}});
}

bool WriteRegStrings(HKEY root, const std::wstring& path, const std::vector<RegValue>& values) {
    const KeyHandle key = CreateKey(root, path);
    return key && std::ranges::all_of(values, [&](const RegValue& value) {
               return RegSetValueExW(key.Get(), value.name.c_str(), 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(value.text.c_str()),
                                     static_cast<DWORD>(value.text.size() * sizeof(wchar_t))) ==
                      ERROR_SUCCESS;
           });
}

bool CreateRegKey(HKEY root, const std::wstring& path) {
    return static_cast<bool>(CreateKey(root, path));
}

std::wstring ReadRegString(HKEY root, const std::wstring& path, const std::wstring& name) {
    return FindRegString(root, path, name).value_or(L"");
}

std::optional<std::wstring> FindRegString(HKEY root, const std::wstring& path, const std::wstring& name) {
    const std::optional<RawValue> value = QueryValue(root, path, name);
    if (!value) {
        return std::nullopt;
    }
    return AsText(*value);
}

std::wstring GetRegValueText(HKEY root, const std::wstring& path, const std::wstring& name, DWORD* type) {
    const std::optional<RawValue> value = QueryValue(root, path, name);
    if (type) {
        *type = value ? value->type : REG_NONE;
    }
    return value ? AsText(*value) : L"";
}

bool DeleteRegValue(HKEY root, const std::wstring& path, const std::wstring& name) {
    return IsGone(RegDeleteKeyValueW(root, path.c_str(), name.c_str()));
}

bool DeleteRegKey(HKEY root, const std::wstring& path) {
    return !path.empty() && IsGone(RegDeleteKeyW(root, path.c_str()));
}

bool DeleteRegKeyTree(HKEY root, const std::wstring& path) {
    if (path.empty()) {
        return false;  // That would be the whole hive.
    }
    const TextList keys = CollectRegKeyTree(root, path);
    return std::all_of(keys.rbegin(), keys.rend(),
                       [root](const std::wstring& key) { return DeleteRegKey(root, key); });
}

bool RegKeyExists(HKEY root, const std::wstring& path) {
    return static_cast<bool>(OpenKey(root, path, KEY_QUERY_VALUE));
}

bool RenameRegKey(HKEY root, const std::wstring& path, const std::wstring& name,
                  const std::wstring& newName) {
    const KeyHandle parent = OpenKey(root, path, KEY_WRITE);
    return parent && RegRenameKey(parent.Get(), name.c_str(), newName.c_str()) == ERROR_SUCCESS;
}

bool CopyRegKeyTree(HKEY root, const std::wstring& from, const std::wstring& to) {
    const KeyHandle source = OpenKey(root, from, KEY_READ);
    KeyHandle target;
    return source &&
           RegCreateKeyExW(root, to.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, target.Put(), nullptr) ==
               ERROR_SUCCESS &&
           RegCopyTreeW(source.Get(), nullptr, target.Get()) == ERROR_SUCCESS;
}

TextList EnumRegSubKeys(HKEY root, const std::wstring& path) {
    TextList names;
    const KeyHandle key = OpenKey(root, path, KEY_ENUMERATE_SUB_KEYS);
    wchar_t name[kKeyNameSize];
    for (DWORD index = 0; key && RegEnumKeyW(key.Get(), index, name, kKeyNameSize) == ERROR_SUCCESS;
         ++index) {
        names.emplace_back(name);
    }
    return names;
}

std::vector<RegValue> EnumRegValues(HKEY root, const std::wstring& path) {
    return FindRegValues(root, path).value_or(std::vector<RegValue>());
}

std::optional<std::vector<RegValue>> FindRegValues(HKEY root, const std::wstring& path) {
    const KeyHandle key = OpenKey(root, path, KEY_QUERY_VALUE);
    if (!key) {
        return std::nullopt;
    }
    std::vector<RegValue> values;
    std::vector<wchar_t> name(kValueNameSize);
    RawValue value;
    const auto next = [&](DWORD* type, BYTE* data, DWORD* size) {
        DWORD nameSize = kValueNameSize;
        return RegEnumValueW(key.Get(), static_cast<DWORD>(values.size()), name.data(), &nameSize, nullptr,
                             type, data, size);
    };
    while (value.Fill(next)) {
        values.push_back({name.data(), AsText(value)});
    }
    return values;
}

TextList CollectRegKeyTree(HKEY root, const std::wstring& path) {
    TextList paths{path};
    for (size_t visited = 0; visited < paths.size(); ++visited) {
        for (const std::wstring& name : EnumRegSubKeys(root, paths[visited])) {
            paths.push_back(Concat(paths[visited], L'\\', name));
        }
    }
    return paths;
}

void ListRegSubKeys(HKEY root, const std::wstring& path, TextList& list) {
    std::ranges::move(EnumRegSubKeys(root, path), std::back_inserter(list));
}

void ListRegValueNames(HKEY root, const std::wstring& path, TextList& list) {
    std::ranges::transform(EnumRegValues(root, path), std::back_inserter(list), &RegValue::name);
}

void ListRegValues(HKEY root, const std::wstring& path, TextList& list) {
    std::ranges::transform(EnumRegValues(root, path), std::back_inserter(list), &RegValue::text);
}

RegKeyInfo QueryRegKeyInfo(HKEY root, const std::wstring& path) {
    RegKeyInfo info;
    if (const KeyHandle key = OpenKey(root, path, KEY_QUERY_VALUE)) {
        RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, &info.subKeyCount, nullptr, nullptr,
                         &info.valueCount, nullptr, nullptr, nullptr, nullptr);
    }
    return info;
}

}  // namespace orvelta
