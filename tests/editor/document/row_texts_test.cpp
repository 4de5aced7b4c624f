#include "editor/document/row_texts.h"

#include <gmock/gmock.h>

#include "common/base/text.h"

namespace orvelta::editor {
namespace {

// Module|File|Command|Target|Window|Wait|Overwrite
MacroItem ItemOf(std::wstring_view fields) {
    TextList field = Split(fields, L"|");
    field.resize(7, L"-");
    return {{}, field[0], field[1], field[2], field[3], field[4], kNoDelay, field[5], field[6]};
}

TEST(RowTexts, DescribeEveryKind) {
    // Item|Task|Show|Misc
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {LR"(Start|C:\Tools\app.exe|-|-|Maximized|Yes)", L"Start|Run: app.exe|Maximized|Wait"},
        {LR"(Start|C:\app.exe|/x y|-|Normal|No)", L"Start|Run: app.exe /x y|Normal|-"},
        {LR"(Main|C:\game.exe|-|-|Minimized|Main)", L"Main|Run as main: game.exe|Minimized|-"},
        {LR"(DOS|C:\ping.exe|host|-|Show)", L"DOS|Execute: ping.exe host||-"},
        {L"End|a.exe", L"End|End: a.exe|-|-"},
        {L"Unload|Notes|Force Quit", L"Unload|Force Quit: Notes|-|-"},
        {L"Unload|Notes|Unload", L"Unload|Close Nicely: Notes|-|-"},
        {L"Active|Notes|Active Window|Part of title", L"Activate|Activate: Notes|-|Part of title"},
        {L"Active|Notes", L"Activate|Activate: Notes|-|All title"},
        {L"Service|Spooler|Stop", L"Service|Stop: Spooler|-|-"},
        {L"Keystroke|Shortkey|Ctrl+S|^s", L"Keystroke|Send Shortkey: Ctrl+S|-|-"},
        {LR"(Watch|C:\a\b|Content changes...|C:\x\y.exe|Show Balloon|Yes)",
         LR"(Watch|Watch if content of C:\...\b changes then run: y.exe|Balloon|Keep watching)"},
        {LR"(Watch|a.exe|If it ends...|C:\y.exe|-|No)",
         L"Watch|Watch: a.exe and If it ends... Then run: y.exe|-|-"},
        {L"Mouse Event|Mouse Action|Click|10, 20|10|20",
         L"Mouse Action|Move cursor to: 10, 20... Then: Click|-|-"},
        {LR"(Cycle|Cycle wallpapers|Random|C:\a\b\c)",
         LR"(More: Cycle wallpapers|Cycle from: C:\...\c|Random|-)"},

        {LR"(Explorer|new|New Folder|C:\a\)", LR"(Explorer: New Folder|New Folder: C:\a\new|-|-)"},
        {LR"(Explorer|C:\a\b.txt|Rename File|c.txt)",
         LR"(Explorer: Rename|Rename: C:\...\b.txt to: c.txt|-|-)"},
        {LR"(Explorer|C:\a|Copy Folder|D:\b\c|Show progress|-|No)",
         LR"(Explorer: Copy|Copy: C:\a to: D:\...\c|progress|progress)"},
        {LR"(Explorer|C:\a|Move File|D:\b|-|-|Yes)", LR"(Explorer: Move|Move: C:\a to: D:\b|-|Overwrite)"},
        {LR"(Explorer|C:\a|Delete File|Recycle Bin|Show progress)",
         LR"(Explorer: Delete|Delete: C:\a to: Recycle Bin|progress|-)"},
        {LR"(Explorer|C:\a|Delete Folder|Permanently delete)",
         LR"(Explorer: Delete|Permanently delete: C:\a|-|-)"},
        {LR"(Explorer|C:\a\b\c|Explore|-|Normal)", LR"(Explorer: Explore|Explore: C:\a\b\c|-|-)"},
        {LR"(Explorer|C:\a|FTP - Upload|pub/x/y|Progress|-|Home)",
         LR"(Explorer: FTP|Upload: C:\a to: pub/.../y|Progress|Profile: Home)"},
        {LR"(Explorer|C:\a|FTP - Download|y|-|-|Home)",
         LR"(Explorer: FTP|Download: y to: C:\a|-|Profile: Home)"},

        {L"Command|Password|12345678901|-|-|-|6", L"More: Password|The password is: ******|-|-"},
        {L"Command|Password|abc", L"More: Password|The password is: ***|-|-"},
        {L"Command|Password|Eject|-|-|-|-5", L"More: Password|The password is: |-|-"},
        {L"Command|Shutdown|Force", L"More: Shutdown|Shutdown Windows using: Force command|-|-"},
        {LR"(Command|Screen capture|Window|C:\a\b.jpg|80|-|Make Unique)",
         LR"(More: Screen capture|Save captured Window as: C:\a\b.jpg|-|Make unique)"},
        {L"Command|Minimize all windows", L"More: Minimize all windows|Minimize all windows|-|-"},
        {L"Command|Free RAM|Free RAM|Low (fast)", L"More: Free RAM|Free RAM target: Low (fast)|-|-"},
        {L"Command|CD Drive|Eject|D:", L"More: CD Drive|Eject: D:|-|-"},
        {L"Command|Delay (hr:min:sec)|Delay", L"More: Delay (hr:min:sec)|Pause macro's execution|-|-"},
        {LR"(Command|Change wallpaper|Wallpaper|C:\a.bmp|Tile)",
         LR"(More: Change wallpaper|New wallpaper: C:\a.bmp|Tile|-)"},
        {L"Command|Alert|Reminder|0123456789012345678901234567890123456789",
         L"More: Alert|Prompt to: Reminder (012345678901234567890123456789)|-|-"},
        {L"Command|Alert|Skip all|", L"More: Alert|Prompt to: Skip all|-|-"},
        {L"Command|Teleport", L"More: Teleport|||"},
    };
    for (const auto& [fields, texts] : cases) {
        const RowTexts row = DescribeItem(ItemOf(fields));
        EXPECT_TRUE(HasRow(ItemOf(fields))) << fields;
        EXPECT_EQ(Join(TextList{row.item, row.task, row.show, row.misc}, L"|"), texts);
    }
}

TEST(RowTexts, ShowEveryFormOfDelayWithColons) {
    const std::pair<const wchar_t*, std::wstring> cases[] = {
        {L"00:00:05", L"00:00:05"}, {L"00:99:99", L"00:99:99"}, {L"75", L"00:01:15"}, {L"-", L"00:00:00"}};
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(DescribeItem({.module = L"End", .delay = stored}).delay, shown);
    }
}

TEST(RowTexts, UnknownKindsAndOperationsHaveNoRow) {
    for (const wchar_t* fields : {L"mouse event", L"", L"Explorer|a|Copy", L"Explorer|a|copy file"}) {
        EXPECT_FALSE(HasRow(ItemOf(fields))) << fields;
    }
}

}  // namespace
}  // namespace orvelta::editor
