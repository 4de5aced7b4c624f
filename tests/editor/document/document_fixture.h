#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "common/store/logon_values.h"
#include "common/store/machine_copy.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "editor/document/macro_commands.h"
#include "editor/document/workspace.h"
#include "tests/support/folders.h"

namespace orvelta::test {

// Answers from a script. When that has run out, the user says No and cancels.
class ScriptedUser final : public editor::Prompts {
public:
    std::deque<bool> answers;
    std::deque<std::wstring> files;
    TextList heard;

    void Inform(const std::wstring& text) override { heard.push_back(text); }
    void ReportFailure(const std::wstring& text) override { heard.push_back(text); }

    bool Ask(const std::wstring& question) override {
        heard.push_back(question);
        return Next(answers).value_or(false);
    }

    std::optional<std::wstring> AskForMacroFile(editor::MacroDialog) override { return Next(files); }

private:
    template <typename Answer>
    static std::optional<Answer> Next(std::deque<Answer>& script) {
        if (script.empty()) {
            return std::nullopt;
        }
        const Answer answer = script.front();
        script.pop_front();
        return answer;
    }
};

// Items that are told apart by their File.
inline void AddEndItems(const std::wstring& macro, const TextList& files) {
    for (const std::wstring& file : files) {
        ASSERT_TRUE(StoredMacro(macro).AddItem({.module = L"End", .file = file}));
    }
}

// "Apps1 a" for each item, and "Apps1 a Skip" for one that is passed over.
inline TextList StoredItems(const std::wstring& macro, Hive hive = Hive::User) {
    TextList items;
    for (const MacroItem& item : StoredMacro(macro, hive).ReadItems()) {
        items.push_back(Concat(item.id, L' ', item.file, item.skip ? L" Skip" : L""));
    }
    return items;
}

// Nobody can change or delete the file while the handle is open.
inline KernelHandle HoldFile(const std::wstring& path) {
    return KernelHandle(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
}

class DocumentTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(RemoveFile(GetScratchPointerPath())); }

    static std::wstring PathOf(const std::wstring& name) { return ScratchPath(MacroCaption(name)); }

    // Each with a pointer file and one item, whose File is the macro's name.
    static void StoreMacros(const TextList& names) {
        for (const std::wstring& name : names) {
            ASSERT_TRUE(WritePointerFile(PathOf(name), name));
            ASSERT_TRUE(StoredMacro(name).Write(MacroValue::Path, PathOf(name)));
            AddEndItems(name, {name});
        }
    }

    // A schedule and a logon value.
    static void AddAutomaticStarts(const std::wstring& name) {
        const StoredMacro macro(name);
        ASSERT_TRUE(CreateFolders(GetTasksFolder()) && WriteFileBytes(GetJobFilePath(name), "job"));
        ASSERT_TRUE(macro.Write(MacroValue::Scheduled, L"Yes") &&
                    WriteMachineCopy(name, CopyOccasion::Scheduling));
        ASSERT_TRUE(macro.WriteFlag(MacroValue::Start, true) && WriteMacroLogonValue(name, PathOf(name)));
    }

    static void ExpectNoAutomaticStarts(const std::wstring& name) {
        EXPECT_FALSE(FileExists(GetJobFilePath(name)));
        EXPECT_FALSE(StoredMacro(name, Hive::Machine).Exists());
        EXPECT_FALSE(FindRegString(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Run)",
                                   L"Orvelta" + name));
    }

    void StartWithTabs(const TextList& names) {
        StoreMacros(names);
        ASSERT_TRUE(WriteNameList(NameList::Tabs, names));
        workspace.Start({});
    }

    void StartWithScratchItems(const TextList& files) {
        workspace.Start({});
        AddEndItems(kScratchMacro, files);
        workspace.LoadListApps();
    }

    const TextList& Tabs() const { return workspace.Tabs().Names(); }

    ScriptedUser user;
    editor::Workspace workspace{user, [](editor::Workspace::Change) {}};
    editor::MacroCommands commands{workspace, user};
};

}  // namespace orvelta::test
