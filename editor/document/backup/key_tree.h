#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A registry key with everything below it, in memory. Nothing here needs Windows.
namespace orvelta::editor {

// REG_SZ
inline constexpr std::uint32_t kTextType = 1;

struct TreeValue {
    std::wstring name;
    std::uint32_t type = kTextType;
    // A text is held as UTF-16 without a NUL.
    std::string data;

    bool operator==(const TreeValue&) const = default;
};

struct TreeKey {
    // What follows the path of the tree's root: empty, or beginning with a backslash. So a tree can name no
    // key outside itself.
    std::wstring path;
    std::vector<TreeValue> values;

    bool operator==(const TreeKey&) const = default;
};

// Empty for a key that does not exist.
using KeyTree = std::vector<TreeKey>;

// Cuts a text at its first NUL, as every reader of the store does.
TreeValue MakeTreeValue(std::wstring name, std::uint32_t type, std::string data);

// Whether `found` has every key of `wanted`, and the same values and no others. As in the registry, order and
// the letter case of names do not count, and of two values with one name the later does.
bool HoldsExactly(const KeyTree& found, const KeyTree& wanted);

// A tree cut by the key just below its root that each of its keys is in, as trees of their own.
struct SplitKeyTree {
    std::vector<TreeValue> rootValues;
    // In the tree's order of their first keys; names that differ only in letter case are one.
    std::vector<std::pair<std::wstring, KeyTree>> branches;
};
SplitKeyTree SplitAtRoot(const KeyTree& tree);

// A text value of the tree's root key, found as the registry finds it. Empty when there is none, or when the
// value holds another type.
[[nodiscard]] std::optional<std::wstring> FindRootText(const KeyTree& tree, std::wstring_view name);

// Little-endian, one code unit for each wchar_t however wide that is. An odd last byte is dropped.
std::wstring FromUtf16(std::string_view bytes);
std::string ToUtf16(std::wstring_view text);

}  // namespace orvelta::editor
