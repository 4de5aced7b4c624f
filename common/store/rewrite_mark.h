#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/base/text.h"
#include "common/system/process_stamp.h"

// What a rewrite of a macro's items tells the other programs, and leaves behind when it is cut off.
//
// A rewrite writes the new items whole into staged copies of the item keys, beside the old items, which stay
// as they are. Then it swaps each staged key for its item key. The mark, one value named by the macro, says
// which of the two steps is under way, so that a reader knows where the whole macro is, and a later start
// knows whether to drop the staged keys or to finish the swap. A rewrite may stage only some of the item
// keys: the others stay as they are.
namespace orvelta {

enum class RewriteStep {
    Writing,   // the old items are whole; the staged keys are not yet
    Swapping,  // the staged keys are whole, and are the items wherever they are left
    Done,
};

struct RewriteMark {
    RewriteStep step = RewriteStep::Done;
    // Raised by every rewrite, so that a reader can tell that one has come and gone while it read.
    std::uint64_t serial = 0;
    ProcessStamp writer;  // none once done

    bool operator==(const RewriteMark&) const = default;

    // Not for a mark that its writer has left behind by dying.
    bool IsUnderWay() const;
};

std::wstring FormatRewriteMark(const RewriteMark& mark);

// Empty for a text that is not a mark, which counts as a rewrite done long ago.
std::optional<RewriteMark> ParseRewriteMark(std::wstring_view text);

// The next rewrite's mark after this one.
RewriteMark NextRewrite(const std::optional<RewriteMark>& last);

// Where a rewrite stages an item key.
std::wstring StagedKeyName(std::wstring_view itemKey);

// Where a rewrite of the whole macro stages the macro's own values, and every sub key that holds no items.
// Applied once the items have taken their place.
inline constexpr wchar_t kStagedValuesKey[] = L"Values.new";

// Where a rewrite of the whole macro stages the key at this path below the macro's key (empty for the
// macro's key itself, else beginning with a backslash). Item keys are known in any letter case.
std::wstring StagedPath(std::wstring_view path);

// Whether a name directly below a macro's key is one that a rewrite stages under.
bool IsStagedName(std::wstring_view name);

// Where a reader finds a key of the whole macro: the path that a key below the macro's key, by its path there
// (as for StagedPath), has in the whole macro, or none when it is no part of it. `topKeys` are the names of
// the keys directly below the macro's key; `staged` is whether the staged keys hold the items, as the mark
// says.
[[nodiscard]] std::optional<std::wstring> WholeMacroPath(std::wstring_view path, const TextList& topKeys,
                                                         bool staged);

// Whether the staged keys held the items when the macro's key was copied without its mark, as backups were
// once taken: a rewrite stages Module first and swaps it first, and each staged key lists every item once it
// is whole. `valueNames` gives the names of the values of a key directly below the macro's key.
bool WasCopiedInSwap(const TextList& topKeys,
                     const std::function<TextList(std::wstring_view key)>& valueNames);

}  // namespace orvelta
