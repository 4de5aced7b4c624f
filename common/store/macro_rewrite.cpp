#include "common/store/macro_rewrite.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <tuple>
#include <utility>

#include "common/store/key_names.h"
#include "common/store/pointer_file.h"

namespace orvelta {
namespace {

// A rewrite's swap takes a few registry calls; a rewrite as a whole, a few seconds for the largest macros.
// Waiting longer than this means that the other program hangs, and a reader then takes what it last read.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kPollPause = std::chrono::milliseconds(10);

constexpr const auto& kItemKeys = kItemKeyNames;
constexpr wchar_t kPathValue[] = L"Path";

}  // namespace

MacroRewrite::MacroRewrite(HKEY root, std::wstring name, std::wstring key)
    : root_(root), name_(std::move(name)), key_(std::move(key)) {}

void MacroRewrite::ReadSteadily(const std::function<void(bool staged)>& read) const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        const std::wstring before = ReadRegString(root_, kRewritesKey, name_);
        const std::optional<RewriteMark> mark = ParseRewriteMark(before);
        // Once the staged keys are whole they hold the items, also where the swap has been cut off.
        const bool swapping = mark && mark->step == RewriteStep::Swapping;
        read(swapping);
        const std::wstring after = ReadRegString(root_, kRewritesKey, name_);
        if (before == after || std::chrono::steady_clock::now() > deadline) {
            return;
        }
        // Whatever the swap has done by now, the read has found the new items.
        if (const std::optional<RewriteMark> later = ParseRewriteMark(after);
            swapping && later && later->serial == mark->serial) {
            return;
        }
        std::this_thread::sleep_for(kPollPause);
    }
}

bool MacroRewrite::AreValuesStaged() const {
    // Only a restore stages the macro's own values, and they are whole once the mark says so.
    const std::optional<RewriteMark> mark = ReadMark();
    return mark && mark->step == RewriteStep::Swapping;
}

std::wstring MacroRewrite::StagedKey(const wchar_t* subKey) const {
    return Concat(key_, L'\\', StagedKeyName(subKey));
}

std::wstring MacroRewrite::StagedValuesKey() const {
    return SubKey(kStagedValuesKey);
}

std::vector<RegValue> MacroRewrite::ReadItemKey(const wchar_t* subKey, bool staged) const {
    if (staged) {
        if (std::optional<std::vector<RegValue>> values = FindRegValues(root_, StagedKey(subKey))) {
            return std::move(*values);
        }
    }
    return EnumRegValues(root_, SubKey(subKey));
}

std::optional<std::wstring> MacroRewrite::ReadItemValue(const wchar_t* subKey, const std::wstring& id,
                                                        bool staged) const {
    return ReadStagedOrLive(StagedKey(subKey), SubKey(subKey), id, staged);
}

std::optional<std::wstring> MacroRewrite::ReadValue(const std::wstring& name) const {
    return ReadStagedOrLive(StagedValuesKey(), key_, name, AreValuesStaged());
}

std::optional<std::wstring> MacroRewrite::ReadStagedOrLive(const std::wstring& stagedKey,
                                                           const std::wstring& liveKey,
                                                           const std::wstring& name, bool staged) const {
    if (staged && RegKeyExists(root_, stagedKey)) {
        if (std::optional<std::wstring> text = FindRegString(root_, stagedKey, name)) {
            return text;
        }
        // Unless the swap has moved or applied the key meanwhile, the new macro lacks this value.
        if (RegKeyExists(root_, stagedKey)) {
            return std::nullopt;
        }
    }
    return FindRegString(root_, liveKey, name);
}

bool MacroRewrite::Settle() const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        const std::wstring text = ReadRegString(root_, kRewritesKey, name_);
        const std::optional<RewriteMark> mark = ParseRewriteMark(text);
        if (mark ? mark->step == RewriteStep::Done : text.empty()) {
            return true;
        }
        // Our own mark is one that an earlier call of ours could not clear; one that cannot be read counts as
        // a dead writer's.
        if (!mark || mark->writer == OwnProcessStamp() || !mark->IsUnderWay()) {
            return Finish();
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollPause);
    }
}

bool MacroRewrite::IsHeldByAnotherProgram() const {
    const std::optional<RewriteMark> mark = ReadMark();
    return mark && mark->writer != OwnProcessStamp() && mark->IsUnderWay();
}

bool MacroRewrite::Rewrite(const std::function<bool()>& stage) const {
    if (!Settle()) {
        return false;
    }
    const bool existed = Exists();
    const RewriteMark mark = NextRewrite(ReadMark());
    if (!WriteMark(mark)) {
        return false;
    }
    if (!DropStagedKeys() || !stage() || !WriteMark({RewriteStep::Swapping, mark.serial, mark.writer})) {
        std::ignore = DropStagedKeys() && (existed || EraseIfEmpty());
        std::ignore = WriteMark({RewriteStep::Done, mark.serial, {}});
        return false;
    }
    // A failure here leaves the mark for the swap, and readers the new items; the next rewrite finishes it.
    return SwapStagedKeys() && WriteMark({RewriteStep::Done, mark.serial, {}});
}

// A mark that cannot be read is a dead writer's: readers pass over its staged keys, as over those of a
// writer that died while writing them.
bool MacroRewrite::Finish() const {
    const std::wstring text = ReadRegString(root_, kRewritesKey, name_);
    const std::optional<RewriteMark> mark = ParseRewriteMark(text);
    if (mark ? mark->step == RewriteStep::Done : text.empty()) {
        return true;
    }
    // A key that holds nothing else was made for the staged keys of a macro that did not exist.
    const bool finished =
        mark && mark->step == RewriteStep::Swapping ? SwapStagedKeys() : DropStagedKeys() && EraseIfEmpty();
    return finished && WriteMark({RewriteStep::Done, mark ? mark->serial : 0, {}});
}

bool MacroRewrite::DropUnexplainedStagedKeys() const {
    const std::optional<RewriteMark> last = ReadMark();
    if ((last && last->step != RewriteStep::Done) ||
        std::ranges::none_of(EnumRegSubKeys(root_, key_),
                             [](const std::wstring& name) { return IsStagedName(name); })) {
        return true;
    }
    // Under a mark of our own, so that a rewrite that begins meanwhile waits, and keeps what it stages.
    const RewriteMark mark = NextRewrite(last);
    return WriteMark(mark) && DropStagedKeys() && WriteMark({RewriteStep::Done, mark.serial, {}});
}

// A rewrite that went on after the key had gone would bring back the keys that it stages, without the values
// or the pointer file. Under a mark of our own, a rewrite that begins meanwhile waits instead; and since an
// item exists as long as its Module value does, the mark changes once that has gone, so that a reader that
// found items before then reads again, and finds none.
bool MacroRewrite::Erase(const std::function<bool()>& first) const {
    if (!Settle()) {
        return false;
    }
    const RewriteMark mark = NextRewrite(ReadMark());
    if (!WriteMark(mark)) {
        return false;
    }
    if (!(first ? first() : true) || !DeleteRegKeyTree(root_, SubKey(kItemKeys.front())) ||
        !WriteMark(NextRewrite(mark)) || !DeleteRegKeyTree(root_, key_)) {
        std::ignore = WriteMark({RewriteStep::Done, mark.serial + 1, {}});
        return false;
    }
    return DeleteRegValue(root_, kRewritesKey, name_);
}

bool MacroRewrite::Create(const std::function<bool()>& make) const {
    const RewriteMark mark{.step = RewriteStep::Writing, .writer = OwnProcessStamp()};
    // Another program's rewrite may be making the same macro, which a failure here would erase.
    if (Exists() || !Settle() || !WriteRegString(root_, kCreationsKey, name_, FormatRewriteMark(mark))) {
        return false;
    }
    const bool made = make();
    if (!made) {
        std::ignore = Erase();
    }
    std::ignore = DeleteRegValue(root_, kCreationsKey, name_);
    return made;
}

bool MacroRewrite::FinishCreation() const {
    const std::optional<RewriteMark> mark = ParseRewriteMark(ReadRegString(root_, kCreationsKey, name_));
    if (mark && mark->IsUnderWay()) {
        return true;
    }
    // The pointer file is written last, so a macro that it names is whole.
    const std::optional<std::wstring> held = ReadPointerFile(ReadValue(kPathValue).value_or(L""));
    return (!mark || (held && EqualsNoCase(*held, name_)) || Erase()) &&
           DeleteRegValue(root_, kCreationsKey, name_);
}

std::wstring MacroRewrite::SubKey(const wchar_t* subKey) const {
    return Concat(key_, L'\\', subKey);
}

bool MacroRewrite::Exists() const {
    return RegKeyExists(root_, key_);
}

std::optional<RewriteMark> MacroRewrite::ReadMark() const {
    return ParseRewriteMark(ReadRegString(root_, kRewritesKey, name_));
}

bool MacroRewrite::WriteMark(const RewriteMark& mark) const {
    return WriteRegString(root_, kRewritesKey, name_, FormatRewriteMark(mark));
}

bool MacroRewrite::DropStagedKeys() const {
    return std::ranges::all_of(
               kItemKeys,
               [this](const wchar_t* subKey) { return DeleteRegKeyTree(root_, StagedKey(subKey)); }) &&
           DeleteRegKeyTree(root_, StagedValuesKey());
}

// Each key changes in one step, and may be taken up again wherever this was cut off. The macro's own values
// go last: readers take them from the staged key until it is gone.
bool MacroRewrite::SwapStagedKeys() const {
    return std::ranges::all_of(kItemKeys,
                               [this](const wchar_t* subKey) {
                                   return !RegKeyExists(root_, StagedKey(subKey)) ||
                                          (DeleteRegKeyTree(root_, SubKey(subKey)) &&
                                           RenameRegKey(root_, key_, StagedKeyName(subKey), subKey));
                               }) &&
           (!RegKeyExists(root_, StagedValuesKey()) || ApplyStagedValues());
}

// Whatever the staged values key lacks goes, then what it holds is copied over what is left.
bool MacroRewrite::ApplyStagedValues() const {
    const std::wstring staged = StagedValuesKey();
    TextList kept;
    ListRegValueNames(root_, staged, kept);
    TextList names;
    ListRegValueNames(root_, key_, names);
    const auto isKept = [&](const std::wstring& name) {
        return std::ranges::any_of(kept,
                                   [&](const std::wstring& other) { return EqualsNoCase(name, other); });
    };
    const auto isItemKey = [](const std::wstring& name) {
        return std::ranges::any_of(kItemKeys, [&](const wchar_t* key) { return EqualsNoCase(name, key); }) ||
               EqualsNoCase(name, kStagedValuesKey);
    };
    return std::ranges::all_of(
               names,
               [&](const std::wstring& name) { return isKept(name) || DeleteRegValue(root_, key_, name); }) &&
           std::ranges::all_of(EnumRegSubKeys(root_, key_),
                               [&](const std::wstring& name) {
                                   return isItemKey(name) || DeleteRegKeyTree(root_, SubKey(name.c_str()));
                               }) &&
           CopyRegKeyTree(root_, staged, key_) && DeleteRegKeyTree(root_, staged);
}

bool MacroRewrite::EraseIfEmpty() const {
    const RegKeyInfo info = QueryRegKeyInfo(root_, key_);
    return info.subKeyCount != 0 || info.valueCount != 0 || DeleteRegKey(root_, key_) || !Exists();
}

bool FinishInterruptedRewrites(Hive hive) {
    const HKEY root = RootOf(hive);
    const auto rewriteOf = [root](const std::wstring& name) {
        return MacroRewrite(root, name, NamedKey(kMacrosKey, name).value_or(L""));
    };
    bool finished = true;
    for (const RegValue& value : EnumRegValues(root, kRewritesKey)) {
        const std::optional<RewriteMark> mark = ParseRewriteMark(value.text);
        if (IsUsableName(value.name) && !(mark && (mark->step == RewriteStep::Done || mark->IsUnderWay()))) {
            finished = rewriteOf(value.name).Finish() && finished;
        }
    }
    for (const std::wstring& name : EnumRegSubKeys(root, kMacrosKey)) {
        if (IsUsableName(name)) {
            finished = rewriteOf(name).DropUnexplainedStagedKeys() && finished;
        }
    }
    for (const RegValue& value : EnumRegValues(root, kCreationsKey)) {
        finished = IsUsableName(value.name) && rewriteOf(value.name).FinishCreation() && finished;
    }
    return finished;
}

}  // namespace orvelta
