#include "editor/document/backup/key_tree.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common/base/text.h"

namespace orvelta::editor {
namespace {

using ValuesByName = std::map<std::wstring, std::pair<std::uint32_t, std::string_view>>;
using KeysByPath = std::map<std::wstring, ValuesByName>;

KeysByPath Index(const KeyTree& tree) {
    KeysByPath keys;
    for (const TreeKey& key : tree) {
        ValuesByName& values = keys[ToUpper(key.path)];
        for (const TreeValue& value : key.values) {
            values[ToUpper(value.name)] = {value.type, value.data};
        }
    }
    return keys;
}

}  // namespace

TreeValue MakeTreeValue(std::wstring name, std::uint32_t type, std::string data) {
    if (type == kTextType) {
        data.resize(StripNull(FromUtf16(data)).size() * 2);
    }
    return {std::move(name), type, std::move(data)};
}

bool HoldsExactly(const KeyTree& found, const KeyTree& wanted) {
    KeysByPath rest = Index(found);
    for (const auto& [path, values] : Index(wanted)) {
        const auto key = rest.find(path);
        if (key == rest.end() || key->second != values) {
            return false;
        }
        rest.erase(key);
    }
    // A file need not list the keys on the way to those it does list.
    return std::ranges::all_of(rest, [](const auto& key) { return key.second.empty(); });
}

SplitKeyTree SplitAtRoot(const KeyTree& tree) {
    SplitKeyTree split;
    for (const TreeKey& key : tree) {
        if (key.path.empty()) {
            split.rootValues.insert(split.rootValues.end(), key.values.begin(), key.values.end());
            continue;
        }
        const size_t slash = key.path.find(L'\\', 1);
        const std::wstring top = key.path.substr(1, slash == key.path.npos ? key.path.npos : slash - 1);
        auto branch = std::ranges::find_if(split.branches,
                                           [&](const auto& other) { return EqualsNoCase(other.first, top); });
        if (branch == split.branches.end()) {
            branch = split.branches.insert(branch, {top, {}});
        }
        branch->second.push_back({key.path.substr(1 + top.size()), key.values});
    }
    return split;
}

std::optional<std::wstring> FindRootText(const KeyTree& tree, std::wstring_view name) {
    const KeysByPath keys = Index(tree);
    const auto root = keys.find(L"");
    if (root == keys.end()) {
        return std::nullopt;
    }
    const auto value = root->second.find(ToUpper(name));
    if (value == root->second.end() || value->second.first != kTextType) {
        return std::nullopt;
    }
    return FromUtf16(value->second.second);
}

std::wstring FromUtf16(std::string_view bytes) {
    const auto byte = [bytes](size_t index) { return static_cast<unsigned char>(bytes[index]); };
    std::wstring text(bytes.size() / 2, L'\0');
    for (size_t index = 0; index < text.size(); ++index) {
        text[index] = static_cast<wchar_t>(byte(2 * index) | byte(2 * index + 1) << 8);
    }
    return text;
}

std::string ToUtf16(std::wstring_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const wchar_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8 & 0xFF);
    }
    return bytes;
}

}  // namespace orvelta::editor
