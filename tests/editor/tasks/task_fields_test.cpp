#include <gmock/gmock.h>

#include "editor/tasks/keystroke_fields.h"
#include "editor/tasks/mouse_fields.h"
#include "editor/tasks/path_limit.h"
#include "editor/tasks/program_fields.h"
#include "editor/tasks/target_fields.h"
#include "editor/tasks/watch_fields.h"
#include "tests/editor/tasks/expect_stored.h"

namespace orvelta::editor {
namespace {

using enum EditorMode;
using Key = KeystrokeFields::Kind;
using Event = WatchFields::Event;

template <TaskFields Fields>
std::wstring SavedUnchanged(const wchar_t* line) {
    return FieldsOf(Fields::FromItem(test::ItemOf(line)).ToItem(L"-"));
}

TEST(TaskFields, Programs) {
    ExpectStored(StartFields{L"a.txt"}, L"Start|a.txt|||Normal|01:02:03|No|-");
    ExpectStored(StartFields{L"C:\\a.exe", L"C:\\", L"/x", L"Maximized", true},
                 L"Start|C:\\a.exe|/x|C:\\|Maximized|01:02:03|Yes|-");
    ExpectStored(MainApplicationFields{L"C:\\a.exe", L"C:\\", L"/x", L"Minimized"},
                 L"Main|C:\\a.exe|/x|C:\\|Minimized|01:02:03|Main|-");
    ExpectStored(ConsoleFields{L"ping.exe", L"host", L"Hide"}, L"DOS|ping.exe|host|-|Hide|01:02:03|-|-");
}

TEST(TaskFields, ProcessesWindowsAndServices) {
    ExpectStored(EndFields{L"Note.exe"}, L"End|Note.exe|End Application|-|-|01:02:03|-|-");
    ExpectStored(UnloadFields{L"Title"}, L"Unload|Title|Close Nicely|-|-|01:02:03|-|-");
    ExpectStored(UnloadFields{L"Title", L"Force Quit"}, L"Unload|Title|Force Quit|-|-|01:02:03|-|-");
    ExpectStored(ActivateFields{L"Title"}, L"Active|Title|Active Window|All title|-|01:02:03|-|-");
    ExpectStored(ActivateFields{L"Tit", true}, L"Active|Tit|Active Window|Part of title|-|01:02:03|-|-");
    ExpectStored(ServiceFields{L"Spooler"}, L"Service|Spooler|Start|-|-|01:02:03|-|-");
    ExpectStored(ServiceFields{L"Spooler", false}, L"Service|Spooler|Stop|-|-|01:02:03|-|-");
}

TEST(TaskFields, Watches) {
    ExpectStored(WatchFields{Event::ProgramStarts, L"a.exe", L"b.ovx"},
                 L"Watch|a.exe|If it starts...|b.ovx|Show Balloon|01:02:03|No|-");
    ExpectStored(WatchFields{Event::ProgramEnds, L"a.exe", L"b.ovx", true, true},
                 L"Watch|a.exe|If it ends...|b.ovx|-|01:02:03|Yes|-");
    ExpectStored(WatchFields{Event::FolderChanges, L"C:\\In", L"b.ovx"},
                 L"Watch|C:\\In|Content changes...|b.ovx|Show Balloon|00:00:00|No|-");
}

TEST(TaskFields, Keystrokes) {
    const std::pair<KeystrokeFields, const wchar_t*> cases[] = {
        {{.modifier = L"Ctrl+Alt", .character = L"d"}, L"Shortkey|Ctrl+Alt+d|^%d|Ctrl+Alt|01:02:03|-|d"},
        {{.modifier = L"Ctrl+Alt+Shift", .key = L"F10"},
         L"Shortkey|Ctrl+Alt+Shift+F10|^%+{F10}|Ctrl+Alt+Shift|01:02:03|F10|-"},
        {{.character = L"+"}, L"Shortkey|Ctrl++|^{+}|Ctrl|01:02:03|-|+"},
        {{.modifier = L"Alt", .character = L"}"}, L"Shortkey|Alt+}|%{}}|Alt|01:02:03|-|}"},
        // What the other kinds' controls hold plays no part.
        {{.kind = Key::SpecialKey, .character = L"s", .specialKey = L"ENTER", .text = L"x"},
         L"Special key|ENTER|{ENTER}|-|01:02:03|-|-"},
        {{.kind = Key::Text, .key = L"F1", .text = L"a+b{TAB}"}, L"Text|a+b{TAB}|a+b{TAB}|-|01:02:03|-|-"},
    };
    for (const auto& [fields, line] : cases) {
        ExpectStored(fields, Concat(L"Keystroke|", line));
    }
}

// The runner would send nothing at all for these.
TEST(TaskFields, AKeystrokeThatCannotBeSentIsRefusedWithWhatIsWrong) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"(a", L"a \"(\" has no \")\" after it."},
        {L"b)", L"a \")\" has no \"(\" before it."},
        {L"{c", L"a \"{\" has no \"}\" after it."},
        {L"e}", L"a \"}\" has no \"{\" before it."},
        {L"d%", L"the \"%\" for Alt has no key after it."},
        {L"(^)", L"the \"^\" for Ctrl has no key after it."},
        {L"{NOKEY}", L"there is no key named {NOKEY}."},
        {L"{a x}", L"in {a x} the number of presses is not a whole number."},
        {L"{a 100001}", L"it presses keys more than 100,000 times."},
    };
    const auto checkText = [](const wchar_t* text) {
        const KeystrokeFields fields{.kind = Key::Text, .text = text};
        return fields.Check(Add);
    };
    for (const auto& [text, what] : cases) {
        EXPECT_THAT(checkText(text),
                    testing::Optional(testing::StartsWith(Concat(L"This keystroke can't be sent: ", what))))
            << test::ToUtf8(text);
    }
    EXPECT_EQ(checkText(L"a{(}b{)}{{}{}}{%}"), std::nullopt);
    // A Shortkey's character is put in braces where it is notation itself.
    for (const wchar_t* character : {L"(", L")", L"{", L"}", L"%", L"^", L"+", L"~"}) {
        EXPECT_EQ(KeystrokeFields{.character = character}.Check(Add), std::nullopt)
            << test::ToUtf8(character);
    }
}

// The box holds two units, so that a character beyond the basic plane fits whole.
TEST(TaskFields, AShortkeyTakesTheFirstWholeCharacterTyped) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L""},       {L"x", L"x"},      {L"xy", L"x"},      {L"\xD83D\xDE00", L"\xD83D\xDE00"},
        {L"\xD83D", L""}, {L"\xDE00x", L""}, {L"x\xD83D", L"x"},
    };
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(ShortkeyCharacter(typed), kept) << test::ToUtf8(typed);
    }
}

TEST(TaskFields, MouseActions) {
    using enum MouseFields::Click;
    for (const auto& [click, word] :
         {std::pair{Single, L"Click"}, {Double, L"Double click"}, {Right, L"Right click"}}) {
        ExpectStored(MouseFields{true, click, MousePosition::At(-5, 768)},
                     Concat(L"Mouse Event|Mouse Action|", word, L"|-5, 768|-5|01:02:03|768|-"));
    }
}

TEST(TaskFields, OlderWordsAreBroughtUpToDateAndForeignOnesKept) {
    EXPECT_EQ(SavedUnchanged<UnloadFields>(L"Unload|T|Unload|-|-|-|-|-"), L"Unload|T|Close Nicely|-|-|-|-|-");
    EXPECT_EQ(SavedUnchanged<ActivateFields>(L"Active|T|Active Window|-|-|-|-|-"),
              L"Active|T|Active Window|All title|-|-|-|-");
    EXPECT_EQ(SavedUnchanged<StartFields>(L"Start|a|-|b|Odd|-|No|-"), L"Start|a|-|b|Odd|-|No|-");
}

TEST(TaskFields, Refusals) {
    const std::pair<Refusal, const wchar_t*> cases[] = {
        {EndFields{}.Check(Edit), L"Please, select an application to end!"},
        {UnloadFields{}.Check(Edit), L"Please, select a window title!"},
        {ActivateFields{.partOfTitle = true}.Check(Add), L"Please, write a window title!"},
        {ActivateFields{}.Check(Edit), L"Please, select a window name or title!"},
        {WatchFields{.watched = L"a.exe"}.Check(Add), L"Please, select an application to start (step 4)!"},
        {KeystrokeFields{.kind = Key::SpecialKey, .character = L"s"}.Check(Add),
         L"Please, configure your keystroke!"},
        {MouseFields{.manual = true}.Check(Add),
         L"Please, press Ctrl+0 (zero) to record the mouse position!"},
    };
    for (const auto& [refusal, message] : cases) {
        EXPECT_EQ(refusal, message);
    }
}

constexpr wchar_t kPathTooLong[] =
    L"This path is too long: Windows allows at most 259 characters. Please, choose a shorter one!";

// # stands for a path one character longer than Windows takes.
TEST(TaskFields, APathThatGoesToWindowsIsNoLongerThanItTakes) {
    const std::wstring tooLong = LR"(C:\)" + std::wstring(257, L'x');
    const struct {
        const wchar_t* line;
        bool refused;
    } cases[] = {
        {L"Start|#|/x|C:\\|Normal|0|No|-", true},
        {L"Start|a.exe|/x|#|Normal|0|No|-", true},
        {L"Main|#|/x|C:\\|Normal|0|Main|-", true},
        {L"DOS|#||-|Normal|0|-|-", true},
        {L"Watch|a.exe|If it starts...|#|-|0|No|-", true},
        {L"Watch|#|Content changes...|C:\\a.exe|-|0|No|-", true},
        {L"Explorer|#|Copy File|C:\\|-|0|-|No", true},
        {L"Explorer|C:\\a|Move Folder|#|-|0|-|No", true},
        {L"Explorer|C:\\a|Rename File|#|-|0|-|-", true},
        {L"Explorer|#|Delete File|Recycle Bin|-|0|-|-", true},
        {L"Explorer|#|Explore|#|Normal|0|-|-", true},
        {L"Explorer|#|FTP - Download|remote|-|0|-|Site", true},
        {L"Command|Change wallpaper|Wallpaper|#|Stretch|0|-|-", true},
        {L"Command|Screen capture|Window|#|85|0|-|Yes", true},
        {L"Cycle|Cycle wallpapers|Sort|#|Auto|00:05:00|Yes|No Balloon", true},
        // A process is watched by its name, and a remote path goes to the server.
        {L"Watch|#|If it ends...|C:\\a.exe|-|0|No|-", false},
        {L"Explorer|C:\\a.txt|FTP - Upload|#|-|0|-|Site", false},
        {L"Keystroke|Text|#|#|-|0|-|-", false},
        {L"Command|Alert|Reminder|#|-|0|-|-", false},
        {L"Start|\"a b.exe\"||C:\\|Normal|0|No|-", false},
    };
    for (const auto& [line, refused] : cases) {
        const Refusal refusal = RefuseLongPaths(test::ItemOf(ReplaceAll(line, L"#", tooLong)));
        EXPECT_EQ(refusal, refused ? Refusal(kPathTooLong) : std::nullopt) << line;
    }
    EXPECT_EQ(RefuseLongPaths(test::ItemOf(L"Start|" + tooLong.substr(1) + L"|||Normal|0|No|-")),
              std::nullopt);

    const std::wstring address = L"https://example.org/?q=" + std::wstring(2'060, L'a');
    EXPECT_FALSE(RefuseLongPaths(test::ItemOf(L"Start|" + address + L"|||Normal|0|No|-")));
    EXPECT_FALSE(RefuseLongPaths(test::ItemOf(L"Watch|a.exe|If it starts...|" + address + L"|-|0|No|-")));
    EXPECT_EQ(
        RefuseLongPaths(test::ItemOf(L"Start|" + address + L"a|||Normal|0|No|-")),
        L"This web address is too long: Windows allows at most 2083 characters. Please, choose a shorter "
        L"one!");
    EXPECT_TRUE(RefuseLongPaths(test::ItemOf(L"Start|a.exe||" + address + L"|Normal|0|No|-")));
}

// A path of exactly this many characters.
std::wstring PathOf(size_t length, const std::wstring& ending = L"") {
    return LR"(C:\)" + std::wstring(length - 3 - ending.size(), L'x') + ending;
}

// What the shell is handed, a Start item's file and folder and a watch's file to start, it reads with its
// variables expanded.
TEST(TaskFields, AVariableCountsAtTheLengthThatTheShellExpandsItTo) {
    ASSERT_TRUE(SetEnvironmentVariableW(L"ORVELTA_LONG", (LR"(C:\)" + std::wstring(257, L'x')).c_str()));
    for (const wchar_t* line : {L"Start|%ORVELTA_LONG%\\a.txt||C:\\|Normal|0|No|-",
                                L"Start|C:\\a.exe||%ORVELTA_LONG%|Normal|0|No|-",
                                L"Watch|a.exe|If it starts...|%ORVELTA_LONG%\\a.exe|-|0|No|-"}) {
        EXPECT_EQ(RefuseLongPaths(test::ItemOf(line)), Refusal(kPathTooLong)) << line;
    }
    ASSERT_TRUE(SetEnvironmentVariableW(L"ORVELTA_LONG", nullptr));
}

TEST(TaskFields, APathIsCheckedAsWindowsReadsItAndAProgramAsItIsStarted) {
    const std::wstring newFolder =
        L"The new folder's path, its location and name together, is too long: Windows allows at most 247 "
        L"characters. Please, choose a shorter one!";
    const std::wstring inFolder =
        L"The path in the target folder, the folder and the name together, is too long: Windows allows at most "
        L"259 characters. Please, choose a shorter one!";
    const std::wstring uniqueName =
        L"This path leaves no room for a unique name such as shot(1).jpg, which a capture takes when the file "
        L"exists: Windows allows at most 259 characters. Please, choose a shorter one!";
    const std::wstring toShell =
        L"The file and its parameters are too long together: Windows allows at most 2083 characters. Please, "
        L"choose shorter ones!";
    const std::wstring toProcess =
        L"The program and its parameters are too long together: Windows allows at most 32766 characters. "
        L"Please, choose shorter ones!";
    const auto parameters = [](size_t length) { return std::wstring(length, L'p'); };
    const struct {
        std::wstring line;
        Refusal refusal;
    } cases[] = {
        {L"Explorer|" + std::wstring(20, L'n') + L"|New Folder|" + PathOf(250) + L"|-|0|-|-", newFolder},
        {L"Explorer|n|New Folder|" + PathOf(259) + L"|-|0|-|-", newFolder},
        {L"Explorer|nnn|New Folder|" + PathOf(244) + L"\\|-|0|-|-", newFolder},
        {L"Explorer|nnnnnn|New Folder|" + PathOf(240) + L"|-|0|-|-", std::nullopt},
        {L"Explorer|" + PathOf(250, L"\\a.txt") + L"|Rename File|" + std::wstring(16, L'b') + L".txt|-|0|-|-",
         kPathTooLong},
        {L"Explorer|" + PathOf(250, L"\\a.txt") + L"|Rename File|" + std::wstring(4, L'b') + L".txt|-|0|-|-",
         std::nullopt},
        {L"Explorer|" + PathOf(250, L"\\a.txt") + L"|Rename File|C:\\b.txt|-|0|-|-", std::nullopt},
        {L"Explorer|C:\\a.txt|Copy File|" + PathOf(255, L"\\") + L"|-|0|-|No", inFolder},
        {L"Explorer|C:\\a.txt|Move File|" + PathOf(254, L"\\") + L"|-|0|-|No", std::nullopt},
        {L"Explorer|C:\\*.txt|Copy File|" + PathOf(259, L"\\") + L"|-|0|-|No", std::nullopt},
        {L"Explorer|C:\\data|Move Folder|" + PathOf(256, L"\\") + L"|-|0|-|No", inFolder},
        {L"Explorer|C:\\a.txt|Copy File|" + PathOf(259) + L"|-|0|-|No", std::nullopt},
        {L"Command|Screen capture|Screen|" + PathOf(257, L".jpg") + L"|85|0|-|Make Unique", uniqueName},
        {L"Command|Screen capture|Screen|" + PathOf(253, L"(7).jpg") + L"|85|0|-|Make Unique", std::nullopt},
        {L"Command|Screen capture|Screen|" + PathOf(256, L".jpg") + L"|85|0|-|Make Unique", std::nullopt},
        {L"Command|Screen capture|Screen|" + PathOf(259, L".jpg") + L"|85|0|-|Yes", std::nullopt},
        // What the runner hands the shell or process creation as one request.
        {L"Start|C:\\a.exe|" + parameters(2'100) + L"|C:\\|Normal|0|No|-", toShell},
        {L"Start|C:\\a.exe|" + parameters(1'900) + L"|C:\\|Normal|0|No|-", std::nullopt},
        {L"Start|C:\\a.txt|" + parameters(2'100) + L"|C:\\|Normal|0|Yes|-", toShell},
        {L"Start|C:\\a.exe|" + parameters(2'100) + L"|C:\\|Normal|0|Yes|-", std::nullopt},
        {L"Start|C:\\a.exe|" + parameters(32'755) + L"|C:\\|Normal|0|Yes|-", std::nullopt},
        {L"Start|C:\\a.exe|" + parameters(32'756) + L"|C:\\|Normal|0|Yes|-", toProcess},
        {L"Main|C:\\a.exe|" + parameters(32'767) + L"|C:\\|Normal|0|Main|-", toProcess},
        {L"DOS|C:\\a.exe|" + parameters(32'767) + L"|-|Normal|0|-|-", toProcess},
        // Shown, the command runs inside the command interpreter, which takes room of its own.
        {L"DOS|a.exe|" + parameters(32'740) + L"|-|Hide|0|-|-", std::nullopt},
        {L"DOS|a.exe|" + parameters(32'740) + L"|-|Show|0|-|-", toProcess},
    };
    for (const auto& [line, refusal] : cases) {
        EXPECT_EQ(RefuseLongPaths(test::ItemOf(line)), refusal) << line.substr(0, 60) << ' ' << line.size();
    }
}

}  // namespace
}  // namespace orvelta::editor
