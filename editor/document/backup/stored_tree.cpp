#include "editor/document/backup/stored_tree.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "common/system/registry.h"

namespace orvelta::editor {
namespace {

static_assert(kTextType == REG_SZ);

bool ReadValues(HKEY key, std::vector<TreeValue>& values) {
    DWORD longestName = 0;
    DWORD largestData = 0;
    LSTATUS status = RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      &longestName, &largestData, nullptr, nullptr);
    std::wstring name(longestName, L'\0');
    std::string data(largestData, '\0');
    for (DWORD index = 0; status == ERROR_SUCCESS; ++index) {
        DWORD nameLength = longestName + 1;
        DWORD size = largestData;
        DWORD type = REG_NONE;
        status = RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &type,
                               reinterpret_cast<BYTE*>(data.data()), &size);
        if (status == ERROR_SUCCESS) {
            values.push_back(MakeTreeValue(name.substr(0, nameLength), type, data.substr(0, size)));
        }
    }
    return status == ERROR_NO_MORE_ITEMS;
}

void WriteKey(HKEY root, const std::wstring& path, const std::vector<TreeValue>& values) {
    KeyHandle key;
    if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.Put(), nullptr) !=
        ERROR_SUCCESS) {
        return;
    }
    for (const TreeValue& value : values) {
        // The registry looks at the character after a text.
        const std::string terminated = value.data + std::string(sizeof(wchar_t), '\0');
        RegSetValueExW(key.Get(), value.name.c_str(), 0, value.type,
                       reinterpret_cast<const BYTE*>(terminated.data()),
                       static_cast<DWORD>(value.data.size()));
    }
}

}  // namespace

StoredTree::StoredTree(Hive hive, std::wstring key) : root_(RootOf(hive)), key_(std::move(key)) {}

std::optional<KeyTree> StoredTree::Read() const {
    KeyTree tree;
    for (const std::wstring& path : CollectRegKeyTree(root_, key_)) {
        KeyHandle key;
        const LSTATUS status = RegOpenKeyExW(root_, path.c_str(), 0, KEY_READ, key.Put());
        if (status == ERROR_FILE_NOT_FOUND && tree.empty()) {
            break;
        }
        tree.push_back({path.substr(key_.size())});
        if (status != ERROR_SUCCESS || !ReadValues(key.Get(), tree.back().values)) {
            return std::nullopt;
        }
    }
    return tree;
}

bool StoredTree::Holds(const KeyTree& tree) const {
    const std::optional<KeyTree> stored = Read();
    return stored && HoldsExactly(*stored, tree);
}

std::optional<std::vector<TreeValue>> StoredTree::ReadRootValues() const {
    std::vector<TreeValue> values;
    KeyHandle key;
    if (RegOpenKeyExW(root_, key_.c_str(), 0, KEY_READ, key.Put()) != ERROR_SUCCESS ||
        !ReadValues(key.Get(), values)) {
        return std::nullopt;
    }
    return values;
}

bool StoredTree::Erase() const {
    return DeleteRegKeyTree(root_, key_);
}

bool StoredTree::Replace(const KeyTree& tree) const {
    std::ignore = Erase();
    for (const TreeKey& key : tree) {
        WriteKey(root_, key_ + key.path, key.values);
    }
    return Holds(tree);
}

bool StoredTree::ReplaceRootValues(const std::vector<TreeValue>& values) const {
    TextList names;
    ListRegValueNames(root_, key_, names);
    for (const std::wstring& name : names) {
        if (std::ranges::none_of(values,
                                 [&](const TreeValue& value) { return EqualsNoCase(value.name, name); })) {
            std::ignore = DeleteRegValue(root_, key_, name);
        }
    }
    WriteKey(root_, key_, values);
    const std::optional<std::vector<TreeValue>> stored = ReadRootValues();
    if (!stored) {
        return false;
    }
    const KeyTree found{{L"", *stored}};
    const KeyTree wanted{{L"", values}};
    return HoldsExactly(found, wanted);
}

}  // namespace orvelta::editor
