#include "common/store/rewrite_mark.h"

#include <algorithm>
#include <array>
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
    const std::wstring_view below = path.empty() ? path : path.substr(1);
    const size_t slash = below.find(L'\\');
    const std::wstring_view top = below.substr(0, slash);
    const std::wstring_view rest = slash == below.npos ? std::wstring_view() : below.substr(slash);
    const auto* item =
        std::ranges::find_if(kItemKeyNames, [&](const wchar_t* name) { return EqualsNoCase(name, top); });
    if (item != kItemKeyNames.end()) {
        return Concat(L'\\', StagedKeyName(*item), rest);
    }
    return Concat(L'\\', kStagedValuesKey, std::wstring_view(path));
}

}  // namespace orvelta
