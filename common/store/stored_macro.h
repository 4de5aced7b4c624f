#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/base/text.h"
#include "common/store/macro_item.h"
#include "common/store/store_keys.h"
#include "common/system/registry.h"

namespace orvelta {

class MacroRewrite;

// The values of a macro as a whole, named as in the registry.
enum class MacroValue {
    Name,
    Path,          // of the pointer file
    AppsCounter,   // at least the highest item number ever used
    Alert,         // flag: notification icon and start balloon
    Information,   // flag: a balloon per item
    Message,       // flag: a box at the end
    Confirmation,  // flag: ask before running
    InfoWin,       // flag: progress window
    RunLess,       // flag: keep the runner's window minimised
    Start,         // flag: run at logon
    Favorite,      // flag
    HotKey,
    Scheduled,  // "Yes" while there is a job and a machine-wide copy
    Mask,       // flag: the password prompt hides what is typed
};

// As the macro's key spells it, and so a registry export.
const wchar_t* MacroValueName(MacroValue value);

// The items of a macro that is made in one go, and how they are numbered.
struct MacroContent {
    std::vector<MacroItem> items;
    int firstNumber = 0;
    size_t counter = 0;
};

// The names of the current user's macros, in the registry's order.
TextList ListMacroNames();

// One macro in the registry. The object holds only the name; every call goes to the store.
// For a name that is not usable, reads find nothing and writes fail.
class StoredMacro {
public:
    explicit StoredMacro(std::wstring name, Hive hive = Hive::User);

    const std::wstring& Name() const { return name_; }
    bool Exists() const;
    bool IsScheduled() const { return Read(MacroValue::Scheduled) == keyword::kYes; }

    // Removes the key with all its values and items. It waits for another program's rewrite as writes do, and
    // removes nothing if that goes on; `first`, when given, runs once the macro can go, and nothing is
    // removed when it fails.
    [[nodiscard]] bool Erase(const std::function<bool()>& first = {}) const;

    std::wstring Read(MacroValue value) const;
    bool ReadFlag(MacroValue value) const;
    [[nodiscard]] bool Write(MacroValue value, const std::wstring& text) const;
    [[nodiscard]] bool WriteFlag(MacroValue value, bool set) const;
    [[nodiscard]] bool Delete(MacroValue value) const;

    // Copies those of the values that are not empty.
    [[nodiscard]] bool CopyValuesFrom(const StoredMacro& source,
                                      std::initializer_list<MacroValue> values) const;

    // In the order of their numbers. A field that is missing reads as the empty text.
    std::vector<MacroItem> ReadItems() const;
    [[nodiscard]] std::optional<MacroItem> ReadItem(const std::wstring& id) const;

    // Appends under the next free id and raises the counter. A failure leaves nothing behind.
    [[nodiscard]] bool AddItem(const MacroItem& item) const;

    // As AddItem, but leaves the counter one past the last item, also when there is none.
    [[nodiscard]] bool AddItems(std::span<const MacroItem> items) const;

    // Whether the item is stored under its id with these fields, whatever its skip mark. Another editor
    // window may have removed it since it was read, or given its id to another item by saving moves.
    [[nodiscard]] bool HoldsItem(const MacroItem& item) const;

    // Replaces the fields of the item with this id, except its skip mark. A failure keeps the old ones.
    [[nodiscard]] bool OverwriteItem(const MacroItem& item) const;

    [[nodiscard]] bool RemoveItem(const std::wstring& id) const;

    // Gives the stored items the marks of these, by id, all at once.
    [[nodiscard]] bool WriteSkipMarks(std::span<const MacroItem> items) const;

    // Replaces all items by these, numbered without gaps from `firstNumber`. The counter is not touched.
    // Whenever this ends, even by force, readers find either all the old items or all the new ones.
    // It waits a while for another program that is rewriting the same macro, and fails if that goes on.
    [[nodiscard]] bool ReplaceItems(std::span<const MacroItem> items, int firstNumber) const;

    // As ReplaceItems, for what `stage` writes beside the macro: into the staged copies of the item keys
    // that it replaces and, for a rewrite of the whole macro, into the staged values key (see StagedPath).
    // The staged keys are empty when it is called.
    [[nodiscard]] bool RewriteStaged(const std::function<bool()>& stage) const;

    // Whether a write that failed did so because another program's rewrite of this macro went on for longer
    // than writes wait. Every write of items, and Erase, waits for such a rewrite.
    bool IsHeldByAnotherProgram() const;

    // Makes the macro, which must not exist, by `make`, which makes its key whole and then writes its
    // pointer file. A failure erases what it made; a forced end leaves a mark by which the next start of the
    // editor erases a macro whose pointer file was not written.
    [[nodiscard]] bool Create(const std::function<bool()>& make) const;

    // Replaces the whole macro by one of the name, the pointer file's path, the counter and the items, with
    // no other value or key, as ReplaceItems replaces the items. A failure leaves the macro as it was, or no
    // macro if there was none.
    [[nodiscard]] bool WriteContent(const std::wstring& path, const MacroContent& content) const;

private:
    MacroRewrite Rewrite() const;
    std::wstring FieldKey(const wchar_t* subKey) const;
    bool AppendItems(std::span<const MacroItem> items, int counterGap) const;
    bool WriteFields(std::span<const MacroItem> items) const;
    bool WriteItems(std::span<const MacroItem> items) const;
    bool SettleRewrite() const;
    bool StageItems(std::span<const MacroItem> items) const;
    bool StageSkipMarks(std::span<const MacroItem> items) const;
    std::vector<MacroItem> ReadItemsOnce(bool staged) const;
    std::optional<MacroItem> ReadItemOnce(const std::wstring& id, bool staged) const;

    std::wstring name_;
    HKEY root_;
    std::optional<std::wstring> key_;
};

}  // namespace orvelta
