#include <gmock/gmock.h>

#include <span>

#include "tests/desktop/runner/macros.h"

namespace orvelta::test {
namespace {

struct TaskProgram {
    const wchar_t* file;
    const wchar_t* title;
    // It falls back on the machine-wide copy of the item.
    bool readsMachineCopy = false;
};

constexpr TaskProgram kPrograms[] = {{LR"(Common\watch.exe)", L"ovsentry"},
                                     {LR"(Common\ovrotate.exe)", L"ovrotate"},
                                     {LR"(Common\ovxfer.exe)", L"Orvelta FTP", true}};

TEST(TaskStart, SaysWhyThereIsNothingToDoAndEnds) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"/Daily jobs", LR"(The argument "/Daily jobs" does not name a macro and one of its items.)"},
        {L"/Daily jobs-sep-Apps7", LR"(The item "Apps7" of "Daily jobs.ovx" was not found.)"},
        // Its fields mean something else to each of these programs.
        {L"/Daily jobs-sep-Apps1", LR"(The item "Apps1" of "Daily jobs.ovx" is of another kind.)"},
        // Only the machine-wide copy holds this one.
        {L"/Daily jobs-sep-Apps2", LR"(The item "Apps2" of "Daily jobs.ovx" was not found.)"},
    };
    StoreMacro({Mark(L"a")});
    StoreMacro({Mark(L"a"), Mark(L"b")}, {}, Hive::Machine);
    for (const auto& [file, title, readsMachineCopy] : kPrograms) {
        for (const auto& [argument, message] : std::span(cases).first(readsMachineCopy ? 3 : 4)) {
            const Program program(Installed(file), argument);
            const MessageDialog box;
            EXPECT_EQ(box.Title(), title);
            EXPECT_EQ(box.Message(), message);
            EXPECT_FALSE(HasTrayIcon(program));
            box.Answer(IDOK);
            EXPECT_NE(program.WaitForExit(), 0U);
        }
    }
}

TEST(TaskStart, APathLongerThanWindowsTakesIsToldAndEnds) {
    const std::wstring path = LR"(C:\)" + std::wstring(300, L'd') + L".txt";
    StoreMacro({
        {.module = L"Watch",
         .file = L"a.exe",
         .command = L"If it starts...",
         .target = path,
         .delay = L"00:00:01"},
        {.module = L"Cycle", .file = L"Cycle wallpapers", .command = L"Sort", .target = path},
        {.module = L"Explorer",
         .file = path,
         .command = L"FTP - Upload",
         .target = L"a.txt",
         .overwrite = L"Site"},
    });
    for (size_t index = 1; const auto& [file, title, readsMachineCopy] : kPrograms) {
        const Program program(Installed(file), L"/Daily jobs-sep-Apps" + std::to_wstring(index++));
        const MessageDialog box;
        Screenshot(L"task_program_path_too_long", box);
        EXPECT_EQ(box.Title(), title);
        EXPECT_EQ(box.Message(), Concat(L'"', path.substr(0, 32), L" ... ", path.substr(path.size() - 32),
                                        L"\" could not be used. File name is too long."));
        EXPECT_FALSE(HasTrayIcon(program));
        box.Answer(IDOK);
        EXPECT_NE(program.WaitForExit(), 0U);
    }
}

TEST(TaskStart, EndsSilentlyWithoutAnArgument) {
    for (const TaskProgram& program : kPrograms) {
        EXPECT_NE(Program(Installed(program.file)).WaitForExit(), 0U);
    }
}

}  // namespace
}  // namespace orvelta::test
