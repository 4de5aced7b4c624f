#pragma once

#include "tests/desktop/resident/resident_program.h"

namespace orvelta::test {

class Watch : public testing::Test {
protected:
    MacroItem Item(const wchar_t* command, const std::wstring& file, const wchar_t* keep,
                   const wchar_t* balloons = L"Show Balloon") const {
        return {.module = L"Watch",
                .file = file,
                .command = command,
                .target = target.Path(),
                .window = balloons,
                .delay = L"00:00:01",
                .wait = keep};
    }

    // Returns once the program is watching.
    static Program Start(const MacroItem& item) {
        Program watch = StartThroughRunner(item, L"watch.exe");
        TrayIcon(watch).Click();
        return watch;
    }

    static void Choose(const Program& watch, const wchar_t* entry) {
        OpenIconMenu(watch).Choose(entry);
        WaitForHiddenWindow(L"Watch").CatchUp();
    }

    bool StartsStayAt(size_t count) const {
        return StaysTrue([&] { return target.Starts().size() == count; }, kSeveralTicks);
    }

    const Probe target{LR"(tools\target.exe)"};
};

}  // namespace orvelta::test
