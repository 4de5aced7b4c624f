#include "editor/document/backup/registry_export.h"

#include <algorithm>
#include <utility>

#include "common/base/text.h"
#include "common/store/key_names.h"

namespace orvelta::editor {
namespace {

constexpr std::string_view kByteOrderMark = "\xFF\xFE";
constexpr wchar_t kUnicodeHeader[] = L"Windows Registry Editor Version 5.00";
constexpr wchar_t kAnsiHeader[] = L"REGEDIT4";
constexpr std::wstring_view kHexDigits = L"0123456789abcdefABCDEF";

constexpr std::uint32_t kExpandableTextType = 2;
constexpr std::uint32_t kBinaryType = 3;
constexpr std::uint32_t kNumberType = 4;
constexpr std::uint32_t kTextListType = 7;

bool IsMadeOfText(std::uint32_t type) {
    return type == kTextType || type == kExpandableTextType || type == kTextListType;
}

std::string BytesOf(std::uint32_t number) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(number >> shift & 0xFF);
    }
    return bytes;
}

bool HasControlCharacter(std::wstring_view text) {
    return std::ranges::any_of(text, [](wchar_t c) { return c < L' '; });
}

// An export repeats its key as it was asked for, so a trailing backslash there leaves empty steps in every
// path.
std::optional<std::wstring> PathBelow(std::wstring_view root, std::wstring_view fullPath) {
    std::wstring path;
    for (const std::wstring& step : Split(fullPath, L"\\")) {
        if (IsUsableName(step)) {
            path += path.empty() ? step : L'\\' + step;
        } else if (!step.empty()) {
            return std::nullopt;
        }
    }
    const bool inside = EqualsNoCase(std::wstring_view(path).substr(0, root.size()), root) &&
                        (path.size() == root.size() || path[root.size()] == L'\\');
    return inside ? std::optional(path.substr(root.size())) : std::nullopt;
}

// Knows what registry editors write, which is far less than they read. Whatever else it meets ends the
// reading.
class ExportReader {
public:
    // The decoder is null for a Unicode export.
    ExportReader(std::wstring_view text, AnsiDecoder fromAnsi) : rest_(text), fromAnsi_(fromAnsi) {}

    std::optional<KeyTree> ReadTree(std::wstring_view root) {
        if (!Take(fromAnsi_ ? kAnsiHeader : kUnicodeHeader) || !Take(kLineBreak)) {
            return std::nullopt;
        }
        KeyTree tree;
        while (!rest_.empty()) {
            const bool understood =
                rest_.starts_with(kLineBreak) ||
                (Take(L"[") ? ReadKey(root, tree) : !tree.empty() && ReadValue(tree.back()));
            if (!understood || !Take(kLineBreak)) {
                return std::nullopt;
            }
        }
        return tree;
    }

private:
    bool Take(std::wstring_view expected) {
        const bool found = rest_.starts_with(expected);
        rest_.remove_prefix(found ? expected.size() : 0);
        return found;
    }

    std::wstring_view TakeUpTo(size_t end) {
        const std::wstring_view taken = rest_.substr(0, end);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool ReadKey(std::wstring_view root, KeyTree& tree) {
        const std::wstring_view line = TakeUpTo(rest_.find(kLineBreak));
        std::optional<std::wstring> path = PathBelow(root, CutString(line, 0, 1));
        if (!path || !line.ends_with(L']')) {
            return false;
        }
        tree.push_back({std::move(*path)});
        return true;
    }

    bool ReadValue(TreeKey& key) {
        std::optional<std::wstring> name = Take(L"@") ? L"" : ReadQuoted();
        if (!name || HasControlCharacter(*name) || !Take(L"=")) {
            return false;
        }
        std::uint32_t type = kTextType;
        std::optional<std::string> data = ReadData(type);
        if (data) {
            key.values.push_back(MakeTreeValue(std::move(*name), type, std::move(*data)));
        }
        return data.has_value();
    }

    std::optional<std::string> ReadData(std::uint32_t& type) {
        if (Take(L"dword:")) {
            type = kNumberType;
            const std::optional<std::uint32_t> number = ReadHex(8, 8);
            return number ? std::optional(BytesOf(*number)) : std::nullopt;
        }
        if (Take(L"hex:")) {
            type = kBinaryType;
            return ReadByteList();
        }
        if (Take(L"hex(")) {
            const std::optional<std::uint32_t> number = ReadHex(1, 8);
            type = number.value_or(0);
            const std::optional<std::string> bytes = number && Take(L"):") ? ReadByteList() : std::nullopt;
            return bytes && fromAnsi_ && IsMadeOfText(type) ? ToUtf16(fromAnsi_(*bytes)) : bytes;
        }
        const std::optional<std::wstring> text = ReadQuoted();
        return text ? std::optional(ToUtf16(*text)) : std::nullopt;
    }

    std::optional<std::string> ReadByteList() {
        std::string bytes;
        if (rest_.starts_with(kLineBreak)) {
            return bytes;
        }
        do {
            if (Take(L"\\\r\n")) {
                TakeUpTo(rest_.find_first_not_of(L' '));
            }
            const std::optional<std::uint32_t> byte = ReadHex(2, 2);
            if (!byte) {
                return std::nullopt;
            }
            bytes += static_cast<char>(*byte);
        } while (Take(L","));
        return bytes;
    }

    // The line breaks of an alert's text stand there as they are, or from some editors as escapes.
    std::optional<std::wstring> ReadQuoted() {
        constexpr std::pair<std::wstring_view, wchar_t> kEscapes[] = {
            {L"\\\\", L'\\'}, {L"\\\"", L'"'}, {L"\\r", L'\r'}, {L"\\n", L'\n'}, {L"\\0", L'\0'}};
        if (!Take(L"\"")) {
            return std::nullopt;
        }
        for (std::wstring text;;) {
            text += TakeUpTo(rest_.find_first_of(L"\"\\"));
            if (Take(L"\"")) {
                return text;
            }
            const auto* escape = std::ranges::find_if(
                kEscapes, [this](const auto& known) { return rest_.starts_with(known.first); });
            if (escape == std::end(kEscapes)) {
                return std::nullopt;
            }
            Take(escape->first);
            text += escape->second;
        }
    }

    std::optional<std::uint32_t> ReadHex(size_t fewestDigits, size_t mostDigits) {
        const std::wstring_view digits = TakeUpTo(rest_.find_first_not_of(kHexDigits));
        if (digits.size() < fewestDigits || digits.size() > mostDigits) {
            return std::nullopt;
        }
        std::uint32_t number = 0;
        for (const wchar_t digit : digits) {
            const auto place = static_cast<std::uint32_t>(kHexDigits.find(digit));
            number = number * 16 + (place < 16 ? place : place - 6);
        }
        return number;
    }

    std::wstring_view rest_;
    AnsiDecoder fromAnsi_;
};

std::wstring FormatQuoted(std::wstring_view text) {
    return Quoted(ReplaceAll(ReplaceAll(text, L"\\", L"\\\\"), L"\"", L"\\\""));
}

std::wstring FormatHex(std::uint32_t number, size_t fewestDigits) {
    std::wstring digits;
    for (; number != 0 || digits.size() < fewestDigits; number /= 16) {
        digits.insert(digits.begin(), kHexDigits[number % 16]);
    }
    return digits;
}

std::wstring FormatData(const TreeValue& value) {
    std::string data = value.data;
    if (value.type == kTextType) {
        if (const std::wstring text = FromUtf16(data); !HasControlCharacter(text)) {
            return FormatQuoted(text);
        }
        data.append(2, '\0');
    }
    std::wstring list;
    for (const char byte : data) {
        list += Concat(list.empty() ? L"" : L",", FormatHex(static_cast<unsigned char>(byte), 2));
    }
    return Concat(L"hex(", FormatHex(value.type, 1), L"):", list);
}

}  // namespace

std::wstring FullUserKey(std::wstring_view key) {
    return Concat(L"HKEY_CURRENT_USER\\", key);
}

std::optional<KeyTree> ParseRegistryExport(std::string_view bytes, std::wstring_view key,
                                           AnsiDecoder fromAnsi) {
    const bool unicode = bytes.starts_with(kByteOrderMark);
    const std::wstring text = unicode ? FromUtf16(bytes.substr(kByteOrderMark.size())) : fromAnsi(bytes);

    // The empty line at the end is the only sign that an export was finished.
    const bool whole = text.ends_with(L"\r\n\r\n") && (!unicode || bytes.size() % 2 == 0);
    if (!whole || text.find(L'\0') != text.npos) {
        return std::nullopt;
    }
    std::optional<KeyTree> tree = ExportReader(text, unicode ? nullptr : fromAnsi).ReadTree(FullUserKey(key));
    if (!tree || std::ranges::none_of(*tree, [](const TreeKey& listed) { return listed.path.empty(); })) {
        return std::nullopt;
    }
    return tree;
}

std::string FormatRegistryExport(const KeyTree& tree, std::wstring_view key) {
    std::wstring text = Concat(kUnicodeHeader, kLineBreak, kLineBreak);
    for (const TreeKey& listed : tree) {
        text += Concat(L'[', FullUserKey(key), listed.path, L']', kLineBreak);
        for (const TreeValue& value : listed.values) {
            text += Concat(value.name.empty() ? L"@" : FormatQuoted(value.name), L'=', FormatData(value),
                           kLineBreak);
        }
        text += kLineBreak;
    }
    return std::string(kByteOrderMark) + ToUtf16(text);
}

}  // namespace orvelta::editor
