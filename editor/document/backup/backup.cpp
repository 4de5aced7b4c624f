#include "editor/document/backup/backup.h"

#include <algorithm>

#include "common/store/key_names.h"
#include "common/store/rewrite_mark.h"
#include "common/store/stored_macro.h"
#include "common/system/code_page.h"
#include "common/system/files.h"
#include "editor/document/backup/stored_tree.h"
#include "editor/document/backup/whole_macros.h"

namespace orvelta::editor {
namespace {

// The macro's tree where a rewrite stages it beside the macro, with every item key, so that those that the
// backup lacks go too.
KeyTree StagedTree(const KeyTree& tree) {
    KeyTree staged{{StagedPath(L"")}};
    for (const wchar_t* itemKey : kItemKeyNames) {
        staged.push_back({StagedPath(Concat(L'\\', itemKey))});
    }
    for (const TreeKey& key : tree) {
        staged.push_back({StagedPath(key.path), key.values});
    }
    return staged;
}

// Without a registry editor, or where it cannot be started, the trees are written here.
bool Stage(const std::wstring& key, const KeyTree& staged, const RegistryEditor* regedit) {
    const bool imported = regedit && regedit->Import(FormatRegistryExport(staged, key));
    return std::ranges::all_of(SplitAtRoot(staged).branches, [&](const auto& branch) {
        const StoredTree stored(Hive::User, Concat(key, L'\\', branch.first));
        return imported ? stored.Holds(branch.second) : stored.Replace(branch.second);
    });
}

bool IsStored(const std::wstring& subject, const KeyTree& tree) {
    const std::optional<KeyTree> stored = ReadWholeMacros(subject);
    return stored && HoldsExactly(*stored, tree);
}

// The old macro stays whole until the new one is, so that neither a forced end nor a run meanwhile finds a
// part of either. An empty tree is a macro that does not exist.
bool ReplaceMacro(const std::wstring& name, const KeyTree& tree, const RegistryEditor* regedit) {
    const StoredMacro macro(name);
    const std::optional<std::wstring> key = NamedKey(kMacrosKey, name);
    if (!key || tree.empty()) {
        return key && macro.Erase();
    }
    const KeyTree staged = StagedTree(tree);
    return macro.RewriteStaged([&] { return Stage(*key, staged, regedit); }) && IsStored(name, tree);
}

// Macro by macro, so that each is whole whenever this is cut off.
bool ReplaceAllMacros(const KeyTree& tree, const RegistryEditor* regedit) {
    const SplitKeyTree split = SplitAtRoot(tree);
    const auto inTree = [&](const std::wstring& name) {
        return std::ranges::any_of(split.branches,
                                   [&](const auto& branch) { return EqualsNoCase(branch.first, name); });
    };
    return std::ranges::all_of(
               split.branches,
               [&](const auto& branch) { return ReplaceMacro(branch.first, branch.second, regedit); }) &&
           std::ranges::all_of(
               ListMacroNames(),
               [&](const std::wstring& name) { return inTree(name) || StoredMacro(name).Erase(); }) &&
           StoredTree(Hive::User, kMacrosKey).ReplaceRootValues(split.rootValues) &&
           IsStored(kAllMacros, tree);
}

bool Replace(const Backup& backup, const KeyTree& tree, const RegistryEditor* regedit) {
    return backup.subject == kAllMacros ? ReplaceAllMacros(tree, regedit)
                                        : ReplaceMacro(backup.subject, tree, regedit);
}

}  // namespace

bool WriteBackup(const std::wstring& path, const std::optional<std::wstring>& macro,
                 const RegistryEditor& regedit) {
    const std::wstring subject = macro.value_or(kAllMacros);
    const std::optional<std::string> lastLine = ToAnsi(subject);
    const std::optional<std::wstring> key = KeyOfSubject(subject);
    // The backup of a macro with that very name would be restored in place of all macros.
    if (!lastLine || !key || macro == kAllMacros) {
        return false;
    }
    const std::optional<KeyTree> tree = ReadWholeMacros(subject);
    if (!tree) {
        return false;
    }
    const auto isComplete = [&](std::string_view bytes) {
        const std::optional<Backup> readBack = ParseBackupFile(bytes, FromAnsi);
        return readBack && HoldsExactly(readBack->tree, *tree);
    };

    std::string bytes = FormatBackupFile(regedit.Export(*key).value_or(""), *lastLine);
    if (!isComplete(bytes)) {
        // Registry editors also mangle line breaks, and texts that are stored without a NUL.
        bytes = FormatBackupFile(FormatRegistryExport(*tree, *key), *lastLine);
        if (!isComplete(bytes)) {
            return false;
        }
    }
    return WriteFileBytes(path, bytes);
}

std::optional<Backup> ReadBackup(const std::wstring& path) {
    return ParseBackupFile(ReadFileBytes(path).value_or(""), FromAnsi);
}

RestoreResult RestoreBackup(const Backup& backup, const RegistryEditor& regedit) {
    const std::optional<std::wstring> key = KeyOfSubject(backup.subject);
    if (!key) {
        return RestoreResult::Failed;
    }
    const std::optional<KeyTree> earlier = ReadWholeMacros(backup.subject);
    if (!earlier) {
        return RestoreResult::Failed;
    }
    if (Replace(backup, WholeMacrosOfBackup(backup.subject, backup.tree), &regedit)) {
        return RestoreResult::Restored;
    }
    return IsStored(backup.subject, *earlier) || Replace(backup, *earlier, nullptr) ? RestoreResult::Failed
                                                                                    : RestoreResult::Damaged;
}

}  // namespace orvelta::editor
