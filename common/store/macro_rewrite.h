#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/store/rewrite_mark.h"
#include "common/store/store_keys.h"
#include "common/system/registry.h"

// The staged rewrite of one macro (see rewrite_mark.h): how a writer stages and swaps, how it makes way for
// another writer and finishes the work of one that died, and where a reader finds the whole macro meanwhile.
// Whoever reads or writes a macro's key does so by these rules.
namespace orvelta {

class MacroRewrite {
public:
    // `key` is the macro's key, the path of a usable name.
    MacroRewrite(HKEY root, std::wstring name, std::wstring key);

    // Calls `read` until no rewrite has changed the macro meanwhile. `read` takes whether the staged keys
    // hold the items.
    void ReadSteadily(const std::function<void(bool staged)>& read) const;

    std::wstring StagedKey(const wchar_t* subKey) const;
    // Where a rewrite of the whole macro stages the macro's own values.
    std::wstring StagedValuesKey() const;

    // The values of an item key, or of its staged copy where the staged keys hold the items and the copy is
    // still there.
    std::vector<RegValue> ReadItemKey(const wchar_t* subKey, bool staged) const;
    std::optional<std::wstring> ReadItemValue(const wchar_t* subKey, const std::wstring& id,
                                              bool staged) const;
    // A value of the macro itself.
    std::optional<std::wstring> ReadValue(const std::wstring& name) const;

    // Makes way for a write: finishes a rewrite that was cut off, and waits a while for one that another
    // program has under way. False when that does not end.
    [[nodiscard]] bool Settle() const;

    // Whether another program has a rewrite under way, as it had when Settle gave up waiting for it.
    bool IsHeldByAnotherProgram() const;

    // Settles, marks, calls `stage`, which writes into the staged keys, all empty when it is called, and
    // swaps them in. A failure before the swap drops the staged keys, and the macro's key too when the
    // rewrite made it and it holds nothing else.
    [[nodiscard]] bool Rewrite(const std::function<bool()>& stage) const;

    // Finishes or undoes a rewrite that was cut off. A mark that cannot be read counts as a dead writer's.
    [[nodiscard]] bool Finish() const;

    // Drops the staged keys that no mark of a rewrite under way explains, which readers pass over.
    [[nodiscard]] bool DropUnexplainedStagedKeys() const;

    // Settles as a write does, and then removes the macro's key with its marks. `first`, when given, runs
    // just before under the erase's own mark; nothing is removed when it fails or Settle gives up.
    [[nodiscard]] bool Erase(const std::function<bool()>& first = {}) const;

    // Makes the macro, which must not exist, by `make`; see StoredMacro::Create.
    [[nodiscard]] bool Create(const std::function<bool()>& make) const;

    // Erases a macro whose making was cut off before its pointer file.
    [[nodiscard]] bool FinishCreation() const;

private:
    std::wstring SubKey(const wchar_t* subKey) const;
    bool Exists() const;
    std::optional<RewriteMark> ReadMark() const;
    // Whether the macro's own values are read from the staged values key.
    bool AreValuesStaged() const;
    bool WriteMark(const RewriteMark& mark) const;
    bool DropStagedKeys() const;
    bool SwapStagedKeys() const;
    bool ApplyStagedValues() const;
    bool EraseIfEmpty() const;
    std::optional<std::wstring> ReadStagedOrLive(const std::wstring& stagedKey, const std::wstring& liveKey,
                                                 const std::wstring& name, bool staged) const;

    HKEY root_;
    std::wstring name_;
    std::wstring key_;
};

// Finishes or undoes every rewrite of this hive that a program ended by force has left, and erases every
// macro whose making it cut off. A start of the editor calls it; readers find whole items without it.
[[nodiscard]] bool FinishInterruptedRewrites(Hive hive);

}  // namespace orvelta
