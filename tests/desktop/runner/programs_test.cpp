#include <gmock/gmock.h>

#include "common/base/launch_limits.h"
#include "common/base/paths.h"
#include "common/base/program_call.h"
#include "common/system/files.h"
#include "common/system/processes.h"
#include "common/system/registry.h"
#include "common/system/services.h"
#include "common/system/window_list.h"
#include "tests/desktop/runner/macros.h"

namespace orvelta::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;

MacroItem Start(const std::wstring& file, const std::wstring& parameters, const std::wstring& wait,
                const std::wstring& window = L"Normal") {
    return {.module = L"Start",
            .file = file,
            .command = parameters,
            .target = L"",
            .window = window,
            .wait = wait};
}

MacroItem Console(const std::wstring& file, const std::wstring& argument, const std::wstring& window) {
    return {.module = L"DOS", .file = file, .command = argument, .window = window};
}

void ExpectToWaitFor(const Program& runner, const Window& window) {
    EXPECT_TRUE(StaysTrue([] { return Marks().empty(); }, 500ms));
    window.Close();
    runner.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"after"));
}

// Puts a probe in the place of a program of the Common folder.
Probe StandIn(const std::wstring& name, const ProbeOptions& options = {}) {
    std::ignore = Installed();
    return Probe(LR"(..\Program Files\Orvelta\Common\)" + name, options);
}

TEST(StartItem, WithoutWaitingUsesTheGivenFolderAndGoesOn) {
    const Probe probe(LR"(My Tools\tool.exe)", {.title = L"Tool"});
    MacroItem start = Start(probe.Path(), LR"(-x "a b")", L"No", L"Maximized");
    start.target = GetParentFolder(WriteScratchFile(LR"(work\file)"));

    PlayToEnd({start, Mark(L"after")});

    const ProbeStart started = probe.WaitForStart();
    EXPECT_EQ(started.arguments, LR"(-x "a b")");
    EXPECT_EQ(started.folder, start.target);
    EXPECT_EQ(started.showState, SW_SHOWMAXIMIZED);
    EXPECT_THAT(Marks(), ElementsAre(L"after"));
}

// As Windows copies a path, in quotes.
TEST(StartItem, AFolderInQuotesIsTheFolderWithin) {
    const Probe probe(LR"(My Tools\tool.exe)");
    MacroItem start = Start(probe.Path(), L"", L"No");
    const std::wstring folder = GetParentFolder(WriteScratchFile(LR"(my work\file)"));
    start.target = Quoted(folder);

    PlayToEnd({start});

    EXPECT_EQ(probe.WaitForStart().folder, folder);
}

TEST(StartItem, TheMainApplicationRunsInItsOwnFolderAndIsWaitedFor) {
    const Probe probe(LR"(My Tools\tool.exe)", {.title = L"Tool"});
    const Probe decoy(L"My.exe");
    MacroItem main = Start(probe.Path(), LR"(C:\windows\win.ini)", L"Main");
    main.module = L"Main";
    main.target = LR"(C:\windows)";

    const Program runner = Play({main, Mark(L"after")});

    ExpectToWaitFor(runner, WaitForWindow(L"Tool"));
    EXPECT_EQ(probe.WaitForStart().arguments, LR"(C:\windows\win.ini)");
    EXPECT_EQ(probe.WaitForStart().folder, GetParentFolder(probe.Path()));
    EXPECT_THAT(decoy.Starts(), IsEmpty());
}

TEST(StartItem, ADocumentIsWaitedForInItsProgram) {
    const Probe viewer(L"viewer.exe", {.title = L"Viewer"});
    ASSERT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, L".ovtest", L"", L"ovtest"));
    ASSERT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, LR"(ovtest\shell\open\command)", L"",
                               Quoted(viewer.Path()) + LR"( "%1")"));
    const std::wstring document = WriteScratchFile(L"my notes.ovtest");

    const Program runner = Play({Start(document, L"", L"Yes"), Mark(L"after")});

    ExpectToWaitFor(runner, WaitForWindow(L"Viewer"));
    EXPECT_THAT(viewer.WaitForStart().arguments, HasSubstr(document));
}

TEST(StartItem, WhatCannotBeStartedStartsNothingElseAndTheRunGoesOn) {
    const Probe decoy(L"My.exe");
    const Probe withoutDrive(LR"(sub\tool.exe)");
    const std::wstring missing = ScratchPath(LR"(My Tools\gone.exe)");

    const Program runner = Play({
        Start(missing, L"", L"Yes"),
        Start(missing, L"", L"No"),
        Start(decoy.Path(), L"", L"No", L"Sideways"),
        Start(LR"(sub\tool.exe)", L"", L"Yes"),
        Start(ScratchPath(L"gone.txt"), L"", L"Yes"),
        Start(ScratchPath(L"game.quennx"), L"", L"Yes"),
        Mark(L"after"),
    });

    EXPECT_THAT(AnswerMessage(), AllOf(HasSubstr(Quoted(ScratchPath(L"gone.txt"))), HasSubstr(L"not found")));
    EXPECT_EQ(AnswerMessage(IDCANCEL), L"Holding Quennet process... Press Ok after exit game.quennx!");
    runner.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"after"));
    EXPECT_THAT(decoy.Starts(), IsEmpty());
    EXPECT_THAT(withoutDrive.Starts(), IsEmpty());
}

TEST(StartItem, AFileThatIsNoProgramIsNamedInItsBox) {
    const std::wstring notes = WriteScratchFile(L"Notes.EXE", "not a program");

    const Program runner = Play({Start(notes, L"", L"Yes"), Mark(L"after")});

    const MessageDialog box;
    Screenshot(L"start_item_no_program", box);
    EXPECT_THAT(box.Message(), AllOf(HasSubstr(Quoted(notes)), Not(HasSubstr(L"%"))));
    box.Answer(IDOK);
    runner.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"after"));
}

// A path of this many characters, in the scratch folder, which need not exist.
std::wstring LongPath(size_t length, const std::wstring& ending = L".exe") {
    const std::wstring start = ScratchPath(L"long ");
    return start + std::wstring(length - start.size() - ending.size(), L'd') + ending;
}

TEST(StartItem, WhatIsLongerThanWindowsTakesStartsNothingAndTheRunGoesOn) {
    const Probe probe(LR"(My Tools\tool.exe)");
    MacroItem inLongFolder = Start(probe.Path(), L"", L"No");
    inLongFolder.target = LongPath(2'000, L"");

    const Program runner = Play({
        Start(LongPath(2'000), L"", L"No"),
        Start(LongPath(32'767), L"", L"No"),
        Start(probe.Path(), std::wstring(3'000, L'p'), L"No"),
        inLongFolder,
        Console(LongPath(2'000), L"", L"Normal"),
        Console(probe.Path(), std::wstring(32'767, L'p'), L"Hide"),
        {.module = L"Explorer",
         .file = LongPath(2'000, L""),
         .command = L"Explore",
         .target = LongPath(2'000, L"")},
        Mark(L"after"),
    });

    EXPECT_EQ(runner.WaitForExit(), 0U);
    EXPECT_THAT(Marks(), ElementsAre(L"after"));
    EXPECT_THAT(probe.Starts(), IsEmpty());
}

TEST(StartItem, ADocumentWithALongerPathThanWindowsTakesIsNamedShortInItsBox) {
    const std::wstring document = LongPath(2'000, L".txt");

    const Program runner = Play({Start(document, L"", L"Yes"), Mark(L"after")});

    const MessageDialog box;
    Screenshot(L"start_item_path_too_long", box);
    EXPECT_THAT(box.Message(),
                AllOf(StartsWith(L'"' + document.substr(0, 32)),
                      HasSubstr(document.substr(document.size() - 32) + L'"'), HasSubstr(L"long")));
    EXPECT_LT(box.Message().size(), 200U);
    box.Answer(IDOK);
    EXPECT_EQ(runner.WaitForExit(), 0U);
    EXPECT_THAT(Marks(), ElementsAre(L"after"));
}

MacroItem MainApplication(const std::wstring& file, const std::wstring& parameters) {
    MacroItem item = Start(file, parameters, L"Main");
    item.module = L"Main";
    return item;
}

// As a waited document of that length is.
TEST(StartItem, AWaitedProgramLongerThanWindowsTakesIsNamedShortInItsBox) {
    const Probe probe(LR"(My Tools\tool.exe)");
    const std::wstring parameters(kLongestCommandLine, L'p');
    const struct {
        MacroItem item;
        std::wstring named;
    } cases[] = {
        {Start(LongPath(kLongestPath + 1), L"", L"Yes"), LongPath(kLongestPath + 1)},
        {Start(LongPath(1'000), L"", L"Yes"), LongPath(1'000)},
        {Start(LongPath(32'767), L"", L"Yes"), LongPath(32'767)},
        {MainApplication(LongPath(kLongestPath + 1), L""), LongPath(kLongestPath + 1)},
        {MainApplication(LongPath(32'767), L""), LongPath(32'767)},
        {Start(probe.Path(), parameters, L"Yes"), probe.Path()},
        {MainApplication(probe.Path(), parameters), probe.Path()},
    };
    for (size_t index = 0; const auto& [item, named] : cases) {
        const std::wstring mark = std::to_wstring(index++);
        SCOPED_TRACE(Concat(item.module, L' ', std::to_wstring(item.file.size()), L' ',
                            std::to_wstring(item.command.size())));
        const Program runner = Play({item, Mark(mark)});

        const MessageDialog box;
        Screenshot(L"start_item_program_too_long_" + mark, box);
        const std::wstring shown = named.size() > kLongestPath ? Concat(named.substr(0, 32), L" ... ",
                                                                        named.substr(named.size() - 32))
                                                               : named;
        EXPECT_EQ(box.Message(), Quoted(shown) + L" could not be started. File name is too long.");
        box.Answer(IDOK);
        EXPECT_EQ(runner.WaitForExit(), 0U);
        EXPECT_THAT(Marks(), Contains(mark));
    }
    EXPECT_THAT(probe.Starts(), IsEmpty());
}

TEST(ConsoleItem, QuotesAFileButNotACommand) {
    const Probe hidden(LR"(My Tools\hidden.exe)");
    const Probe kept(LR"(My Tools\kept.exe)");
    const Probe decoy(L"My.exe");
    const Probe falseInterpreter(L"cmd.exe");

    PlayToEnd({
        Console(hidden.Path(), L"one", L"Hide"),
        Console(kept.Path(), LR"("a b" c)", L"Show"),
        Console(LR"(C:\windows\system32\cmd.exe /c)", L"mkdir made", L"Normal"),
    });

    EXPECT_EQ(hidden.WaitForStart().arguments, L"one");
    EXPECT_EQ(hidden.WaitForStart().showState, SW_HIDE);
    EXPECT_EQ(Trim(kept.WaitForStart().arguments), LR"("a b" c)");
    EXPECT_EVENTUALLY(FolderExists(ScratchPath(L"made")), IsTrue());
    EXPECT_THAT(decoy.Starts(), IsEmpty());
    EXPECT_THAT(falseInterpreter.Starts(), IsEmpty());
}

TEST(EndItem, EndsEveryProcessOfExactlyThatName) {
    const Probe note(L"note.exe", {.title = L"Note"});
    const Probe keynote(L"keynote.exe", {.title = L"Keynote"});
    const Program first = note.Start();
    const Program second = note.Start();
    const Program spared = keynote.Start();

    PlayToEnd({{.module = L"End", .file = L""}, {.module = L"End", .file = L"NOTE.exe"}});

    first.WaitForExit();
    second.WaitForExit();
    EXPECT_TRUE(spared.IsRunning());
}

TEST(UnloadItem, ClosesOnlyTheWindowWithThatWholeTitleAndNeverTheRunner) {
    // With an icon, the runner's own window has this title too.
    const Probe asked(L"asked.exe", {.title = kMacroName});
    const Probe stubborn(L"stubborn.exe", {.title = L"Stubborn", .refusesToClose = true});
    const Probe spared(L"spared.exe", {.title = L"Stubborn too"});
    const Program askedProgram = asked.Start();
    const Program stubbornProgram = stubborn.Start();
    const Program sparedProgram = spared.Start();

    Play({{.module = L"Unload", .file = kMacroName, .command = L"Close Nicely"},
          {.module = L"Unload", .file = L"Stubborn", .command = L"Quit"},
          {.module = L"Unload", .file = L"", .command = L"Quit"},
          {.module = L"Unload", .file = L"Stubborn too", .command = L"Unheard of"}},
         {MacroValue::Alert})
        .WaitForExit();

    askedProgram.WaitForExit();
    stubbornProgram.WaitForExit();
    EXPECT_TRUE(asked.WasAskedToClose());
    EXPECT_FALSE(stubborn.WasAskedToClose());
    WaitForWindow(L"Stubborn too").CatchUp();
}

TEST(UnloadItem, EachWayOfClosingPostsItsOwnMessage) {
    const WindowHandle window(
        CreateWindowW(L"Static", L"Listener", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    std::vector<MacroItem> items;
    for (const wchar_t* command : {L"Force Quit", L"Unload", L"Quit", L"Close Nicely"}) {
        items.push_back({.module = L"Unload", .file = L"Listener", .command = command});
    }
    StoreMacro(items);

    // The driver's own waits would dispatch the messages.
    const KernelHandle runner = StartProcess(JoinCommandLine(Installed(L"ovplay.exe"), L"/Daily jobs"));
    ASSERT_TRUE(WaitForProcess(runner.Get(), 60s));

    std::vector<UINT> posted;
    for (MSG message{}; PeekMessageW(&message, window.Get(), WM_DESTROY, WM_QUIT, PM_REMOVE);) {
        posted.push_back(message.message);
    }
    EXPECT_THAT(posted, ElementsAre(WM_DESTROY, WM_CLOSE, WM_QUIT, WM_CLOSE));
}

TEST(ActiveItem, RestoresAndActivatesByWholeTitleOrByPart) {
    const Probe letter(L"letter.exe", {.title = L"Letter - Writer"});
    const Probe sheet(L"sheet.exe", {.title = L"Sheet"});
    const Program letterProgram = letter.Start();
    const Window letterWindow = WaitForWindow(L"Letter - Writer");
    ShowWindow(letterWindow.Handle(), SW_MINIMIZE);
    const Program sheetProgram = sheet.Start();
    const Window sheetWindow = WaitForWindow(L"Sheet");

    PlayToEnd({{.module = L"Active", .file = L"writer", .target = L"Part of title"},
               {.module = L"Active", .file = L"Shee", .target = L"All title"}});
    EXPECT_EVENTUALLY(letterWindow.IsForeground(), IsTrue());
    EXPECT_FALSE(IsIconic(letterWindow.Handle()));

    PlayToEnd({{.module = L"Active", .file = L"Sheet", .target = L"All title"}});
    EXPECT_EVENTUALLY(sheetWindow.IsForeground(), IsTrue());
}

TEST(ServiceItem, StartsAndStopsAService) {
    const auto state = [] { return QueryServiceByName(L"Spooler").dwCurrentState; };
    ASSERT_EQ(state(), SERVICE_STOPPED);

    PlayToEnd({{.module = L"Service", .file = L"Spooler", .command = L"Start"}});
    EXPECT_EVENTUALLY(state(), Eq(SERVICE_RUNNING));

    PlayToEnd({{.module = L"Service", .file = L"Spooler", .command = L"Stop"}});
    EXPECT_EVENTUALLY(state(), Eq(SERVICE_STOPPED));
}

TEST(TaskPrograms, GetTheirItemAtOnceAndOnlyATransferThatAsksIsWaitedFor) {
    const Probe watch = StandIn(L"watch.exe", {.title = L"Watching"});
    const Probe rotate = StandIn(L"ovrotate.exe", {.title = L"Rotating"});
    const Probe transfer = StandIn(L"ovxfer.exe", {.title = L"Transferring"});

    PlayToEnd({{.module = L"Watch", .delay = L"01:00:00"},
               Skipped({.module = L"Cycle"}),
               {.module = L"Cycle", .delay = L"01:00:00"},
               {.module = L"Explorer", .command = L"FTP - Upload", .wait = L"Alert"}});

    EXPECT_EQ(watch.WaitForStart().arguments, L"/Daily jobs-sep-Apps1");
    EXPECT_EQ(rotate.WaitForStart().arguments, L"/Daily jobs-sep-Apps3");
    EXPECT_EQ(transfer.WaitForStart().arguments, L"/Daily jobs-sep-Apps4");
    WaitForProgram(L"ovxfer.exe").End();

    const Program runner = Play(
        {{.module = L"Explorer", .command = L"FTP - Download", .wait = L"Alert & Wait"}, Mark(L"after")});
    ExpectToWaitFor(runner, WaitForWindow(L"Transferring"));
    EXPECT_EQ(transfer.Starts().back().arguments, L"/Daily jobs-sep-Apps1");
}

}  // namespace
}  // namespace orvelta::test
