#include "common/store/rewrite_mark.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "common/base/text.h"
#include "common/store/key_names.h"

namespace orvelta {
namespace {

// As the mark spells the steps.
constexpr std::array kSteps{std::pair{RewriteStep::Writing, L"Writing"},
                            std::pair{RewriteStep::Swapping, L"Swapping"},
                            std::pair{RewriteStep::Done, L"Done"}};

std::optional<std::uint64_t> Unsigned(std::wstring_view text) {
    const std::optional<std::int64_t> number = IsAllDigits(text) ? ParseNumber(text) : std::nullopt;
    if (!number || *number < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(*number);
}

const wchar_t* const* FindItemKey(std::wstring_view name) {
    return std::ranges::find_if(kItemKeyNames, [&](const wchar_t* key) { return EqualsNoCase(key, name); });
}

bool IsItemKey(std::wstring_view name) {
    return FindItemKey(name) != kItemKeyNames.end();
}

bool Contains(const TextList& names, std::wstring_view name) {
    return std::ranges::any_of(names, [&](const std::wstring& listed) { return EqualsNoCase(listed, name); });
}

// The top key of a path below the macro's key, and what follows it.
std::pair<std::wstring_view, std::wstring_view> SplitTop(std::wstring_view path) {
    const std::wstring_view below = path.empty() ? path : path.substr(1);
    const size_t slash = below.find(L'\\');
    return {below.substr(0, slash), slash == below.npos ? std::wstring_view() : below.substr(slash)};
}

// The item key that a name stages, if any.
std::optional<std::wstring_view> StagedItemKey(std::wstring_view name) {
    const std::wstring_view suffix = L".new";
    if (!EndsWithNoCase(name, suffix) || !IsItemKey(name.substr(0, name.size() - suffix.size()))) {
        return std::nullopt;
    }
    return name.substr(0, name.size() - suffix.size());
}

}  // namespace

bool RewriteMark::IsUnderWay() const {
    return step != RewriteStep::Done && IsProcessRunning(writer);
}

std::wstring FormatRewriteMark(const RewriteMark& mark) {
    const auto step = std::ranges::find(kSteps, mark.step, &decltype(kSteps)::value_type::first);
    std::wstring text = Concat(step->second, L' ', std::to_wstring(mark.serial));
    if (mark.step != RewriteStep::Done) {
        text += Concat(L' ', std::to_wstring(mark.writer.id), L' ', std::to_wstring(mark.writer.startTime));
    }
    return text;
}

std::optional<RewriteMark> ParseRewriteMark(std::wstring_view text) {
    const TextList words = Split(text, L" ");
    const auto step = words.empty() ? kSteps.end() : std::ranges::find_if(kSteps, [&](const auto& entry) {
        return words.front() == entry.second;
    });
    if (step == kSteps.end() || words.size() != (step->first == RewriteStep::Done ? 2U : 4U)) {
        return std::nullopt;
    }
    RewriteMark mark{.step = step->first};
    const std::optional<std::uint64_t> serial = Unsigned(words[1]);
    if (!serial) {
        return std::nullopt;
    }
    mark.serial = *serial;
    if (mark.step != RewriteStep::Done) {
        const std::optional<std::uint64_t> id = Unsigned(words[2]);
        const std::optional<std::uint64_t> startTime = Unsigned(words[3]);
        if (!id || !startTime || *id > MAXDWORD) {
            return std::nullopt;
        }
        mark.writer = {static_cast<DWORD>(*id), *startTime};
    }
    return mark;
}

RewriteMark NextRewrite(const std::optional<RewriteMark>& last) {
    return {.step = RewriteStep::Writing, .serial = last ? last->serial + 1 : 1, .writer = OwnProcessStamp()};
}

std::wstring StagedKeyName(std::wstring_view itemKey) {
    return Concat(itemKey, L".new");
}

std::wstring StagedPath(std::wstring_view path) {
    const auto [top, rest] = SplitTop(path);
    const auto* item = FindItemKey(top);
    if (item != kItemKeyNames.end()) {
        return Concat(L'\\', StagedKeyName(*item), rest);
    }
    return Concat(L'\\', kStagedValuesKey, std::wstring_view(path));
}

bool IsStagedName(std::wstring_view name) {
    return EqualsNoCase(name, kStagedValuesKey) || StagedItemKey(name).has_value();
}

// As the swap leaves it whole: each staged item key in place of its item key, and the staged values key in
// place of the macro's own values and of every key that holds no items.
std::optional<std::wstring> WholeMacroPath(std::wstring_view path, const TextList& topKeys, bool staged) {
    const auto [top, rest] = SplitTop(path);
    if (!staged) {
        return IsStagedName(top) ? std::nullopt : std::optional<std::wstring>(path);
    }
    if (const std::optional<std::wstring_view> itemKey = StagedItemKey(top)) {
        return Concat(L'\\', *itemKey, rest);
    }
    if (EqualsNoCase(top, kStagedValuesKey)) {
        // Items come from the item keys alone.
        return IsItemKey(SplitTop(rest).first) ? std::nullopt : std::optional<std::wstring>(rest);
    }
    if (IsItemKey(top)) {
        return Contains(topKeys, StagedKeyName(top)) ? std::nullopt : std::optional<std::wstring>(path);
    }
    return Contains(topKeys, kStagedValuesKey) ? std::nullopt : std::optional<std::wstring>(path);
}

bool WasCopiedInSwap(const TextList& topKeys,
                     const std::function<TextList(std::wstring_view key)>& valueNames) {
    const std::wstring_view module = kItemKeyNames.front();
    if (Contains(topKeys, StagedKeyName(module)) ||
        std::ranges::none_of(topKeys, [](const std::wstring& name) { return IsStagedName(name); })) {
        return false;
    }
    const TextList items = valueNames(module);
    return std::ranges::all_of(topKeys, [&](const std::wstring& name) {
        if (!StagedItemKey(name)) {
            return true;
        }
        std::set<std::wstring> staged;
        for (const std::wstring& id : valueNames(name)) {
            staged.insert(ToLower(id));
        }
        return std::ranges::all_of(items,
                                   [&](const std::wstring& id) { return staged.contains(ToLower(id)); });
    });
}

}  // namespace orvelta
