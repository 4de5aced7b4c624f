#include "editor/document/backup/whole_macros.h"

#include <algorithm>

#include "common/store/key_names.h"
#include "common/store/macro_rewrite.h"
#include "common/store/rewrite_mark.h"
#include "common/store/stored_macro.h"
#include "editor/document/backup/backup_file.h"
#include "editor/document/backup/registry_export.h"
#include "editor/document/backup/stored_tree.h"

namespace orvelta::editor {
namespace {

// A swap may move or remove a key between the listing of the tree and its reading.
constexpr int kReadAttempts = 3;

// Also of keys that the tree lists only by what they hold.
TextList TopKeys(const KeyTree& tree) {
    TextList names;
    for (const TreeKey& key : tree) {
        if (key.path.empty()) {
            continue;
        }
        const std::wstring top = key.path.substr(1, key.path.find(L'\\', 1) - 1);
        if (std::ranges::none_of(names, [&](const std::wstring& name) { return EqualsNoCase(name, top); })) {
            names.push_back(top);
        }
    }
    return names;
}

// The macro's keys where a reader finds them, the macro's own key first.
KeyTree LaidOut(const KeyTree& tree, bool staged) {
    const TextList topKeys = TopKeys(tree);
    KeyTree whole;
    for (const TreeKey& key : tree) {
        if (std::optional<std::wstring> path = WholeMacroPath(key.path, topKeys, staged)) {
            whole.push_back({std::move(*path), key.values});
        }
    }
    std::ranges::stable_partition(whole, [](const TreeKey& key) { return key.path.empty(); });
    return whole;
}

// Taken without its mark, as backups once were.
KeyTree WholeOfCopy(const KeyTree& tree) {
    const auto valueNames = [&](std::wstring_view name) {
        TextList names;
        const std::wstring path = Concat(L'\\', name);
        for (const TreeKey& key : tree) {
            if (EqualsNoCase(key.path, path)) {
                for (const TreeValue& value : key.values) {
                    names.push_back(value.name);
                }
            }
        }
        return names;
    };
    return LaidOut(tree, WasCopiedInSwap(TopKeys(tree), valueNames));
}

// The macro's tree where a rewrite stages it beside the macro, with every item key, so that those that the
// tree lacks go too.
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
bool Stage(Hive hive, const std::wstring& key, const KeyTree& staged, const RegistryEditor* regedit) {
    const bool imported = regedit && hive == Hive::User && regedit->Import(FormatRegistryExport(staged, key));
    return std::ranges::all_of(SplitAtRoot(staged).branches, [&](const auto& branch) {
        const StoredTree stored(hive, Concat(key, L'\\', branch.first));
        return imported ? stored.Holds(branch.second) : stored.Replace(branch.second);
    });
}

void AppendBranch(KeyTree& tree, const std::wstring& name, const KeyTree& branch) {
    for (const TreeKey& key : branch) {
        tree.push_back({Concat(L'\\', name, key.path), key.values});
    }
}

}  // namespace

std::optional<KeyTree> ReadWholeMacro(Hive hive, const std::wstring& name) {
    const std::optional<std::wstring> key = NamedKey(kMacrosKey, name);
    if (!key) {
        return std::nullopt;
    }
    const StoredTree stored(hive, *key);
    std::optional<KeyTree> whole;
    for (int attempt = 0; attempt < kReadAttempts && !whole; ++attempt) {
        MacroRewrite(RootOf(hive), name, *key).ReadSteadily([&](bool staged) {
            const std::optional<KeyTree> tree = stored.Read();
            whole = tree ? std::optional(LaidOut(*tree, staged)) : std::nullopt;
        });
    }
    return whole;
}

bool WriteWholeMacro(Hive hive, const std::wstring& name, const KeyTree& tree,
                     const RegistryEditor* regedit) {
    const StoredMacro macro(name, hive);
    const std::optional<std::wstring> key = NamedKey(kMacrosKey, name);
    if (!key || tree.empty()) {
        return key && macro.Erase();
    }
    const KeyTree staged = StagedTree(tree);
    if (!macro.RewriteStaged([&] { return Stage(hive, *key, staged, regedit); })) {
        return false;
    }
    const std::optional<KeyTree> written = ReadWholeMacro(hive, name);
    return written && HoldsExactly(*written, tree);
}

std::optional<KeyTree> ReadWholeMacros(const std::wstring& subject) {
    if (subject != kAllMacros) {
        return ReadWholeMacro(Hive::User, subject);
    }
    if (!RegKeyExists(RootOf(Hive::User), kMacrosKey)) {
        return KeyTree();
    }
    std::optional<std::vector<TreeValue>> rootValues = StoredTree(Hive::User, kMacrosKey).ReadRootValues();
    if (!rootValues) {
        return std::nullopt;
    }
    KeyTree tree{{L"", std::move(*rootValues)}};
    for (const std::wstring& name : EnumRegSubKeys(RootOf(Hive::User), kMacrosKey)) {
        // A key that names no macro is no part of a rewrite.
        const std::optional<KeyTree> branch =
            IsUsableName(name) ? ReadWholeMacro(Hive::User, name)
                               : StoredTree(Hive::User, Concat(kMacrosKey, L'\\', name)).Read();
        if (!branch) {
            return std::nullopt;
        }
        AppendBranch(tree, name, *branch);
    }
    return tree;
}

KeyTree WholeMacrosOfBackup(const std::wstring& subject, const KeyTree& tree) {
    if (subject != kAllMacros) {
        return WholeOfCopy(tree);
    }
    const SplitKeyTree split = SplitAtRoot(tree);
    KeyTree whole{{L"", split.rootValues}};
    for (const auto& [name, branch] : split.branches) {
        AppendBranch(whole, name, WholeOfCopy(branch));
    }
    return whole;
}

}  // namespace orvelta::editor
