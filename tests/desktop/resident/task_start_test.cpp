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

TEST(TaskStart, EndsSilentlyWithoutAnArgument) {
    for (const TaskProgram& program : kPrograms) {
        EXPECT_NE(Program(Installed(program.file)).WaitForExit(), 0U);
    }
}

}  // namespace
}  // namespace orvelta::test
