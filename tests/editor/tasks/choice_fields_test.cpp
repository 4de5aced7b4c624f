#include <gmock/gmock.h>

#include "editor/tasks/explorer/explorer_fields.h"
#include "editor/tasks/explorer/ftp_profile_dialog.h"
#include "editor/tasks/settings/setting_fields.h"
#include "tests/editor/tasks/expect_stored.h"

namespace orvelta::editor {
namespace {

using enum EditorMode;
using testing::HasSubstr;
using Collision = ExplorerFields::Collision;
using Kind = SettingKind;

TEST(ExplorerFields, EveryOperation) {
    const std::pair<ExplorerFields, const wchar_t*> cases[] = {
        {{L"Copy File", L"a", L"b"}, L"a|Copy File|b|-|01:02:03|-|No"},
        {{L"Copy Folder", L"a", L"b", true, Collision::Overwrite},
         L"a|Copy Folder|b|Show progress|01:02:03|-|Yes"},
        {{L"Move File", L"a", L"b", false, Collision::MakeUnique}, L"a|Move File|b|-|01:02:03|-|Make Unique"},
        {{L"Move Folder", L"a", L"b"}, L"a|Move Folder|b|-|01:02:03|-|No"},
        {{L"Delete File", L"*.tmp", L"", true}, L"*.tmp|Delete File|Recycle Bin|Show progress|01:02:03|-|-"},
        {{.operation = L"Delete Folder", .source = L"a", .permanently = true},
         L"a|Delete Folder|Permanently delete|-|01:02:03|-|-"},
        {{L"Rename File", L"a", L"b"}, L"a|Rename File|b|-|01:02:03|-|-"},
        {{L"Rename Folder", L"a", L"b"}, L"a|Rename Folder|b|-|01:02:03|-|-"},
        {{L"Explore", L"a"}, L"a|Explore|a|Normal|01:02:03|-|-"},
        {{L"New Folder", L"Reports", L"C:\\Work"}, L"Reports|New Folder|C:\\Work|-|01:02:03|-|-"},
        {{L"FTP - Upload", L"a", L"b", false, {}, {}, L"Site"}, L"a|FTP - Upload|b|-|01:02:03|-|Site"},
        {{L"FTP - Upload", L"a", L"b", true, {}, {}, L"Site", false, false, true},
         L"a|FTP - Upload|b|Progress|01:02:03|Wait|Site"},
        {{L"FTP - Download", L"a", L"b", false, {}, {}, L"Site", true, true},
         L"a|FTP - Download|b|Balloon|01:02:03|Alert|Site"},
        {{L"FTP - Download", L"a", L"b", true, {}, {}, L"Site", true, true, true},
         L"a|FTP - Download|b|Progress & Balloon|01:02:03|Alert & Wait|Site"},
    };
    for (const auto& [fields, line] : cases) {
        ExpectStored(fields, Concat(L"Explorer|", line));
    }
}

TEST(SettingFields, EverySetting) {
    const std::pair<SettingFields, const wchar_t*> cases[] = {
        {{Kind::Alert}, L"Command|Alert|Skip all||-|01:02:03|-|-"},
        {{.kind = Kind::Alert, .alert = {L"Reminder", L"a\r\nb"}},
         L"Command|Alert|Reminder|a\r\nb|-|01:02:03|-|-"},
        {{.kind = Kind::ChangeWallpaper, .wallpaper = {L"a.jpg", WallpaperPosition::Tile}},
         L"Command|Change wallpaper|Wallpaper|a.jpg|Tile|01:02:03|-|-"},
        {{.kind = Kind::CycleWallpapers, .cycle = {L"C:\\P"}},
         L"Cycle|Cycle wallpapers|Sort|C:\\P|Auto|01:02:03|Yes|No Balloon"},
        {{.kind = Kind::CycleWallpapers, .cycle = {L"C:\\P", true, true, true, true}},
         L"Cycle|Cycle wallpapers|Random|C:\\P|Stretch|01:02:03|No|Show Balloon"},
        {{Kind::Delay, true}, L"Command|Delay (hr:min:sec)|Delay|-|-|01:02:03|-|-"},
        {{.kind = Kind::EjectDrive, .drive = L"D:"}, L"Command|CD Drive|Eject|D:|-|01:02:03|-|-"},
        {{.kind = Kind::CloseDrive, .drive = L"D:"}, L"Command|CD Drive|Close|D:|-|01:02:03|-|-"},
        {{.kind = Kind::FreeRam, .memoryLevel = L"None"}, L"Command|Free RAM|Free RAM|None|-|01:02:03|-|-"},
        {{Kind::MinimizeAll}, L"Command|Minimize all windows|Minimize|All windows|-|01:02:03|-|-"},
        {{.kind = Kind::ScreenCapture, .capture = {L"a.bmp"}},
         L"Command|Screen capture|Screen|a.bmp|-|01:02:03|-|Make Unique"},
        {{.kind = Kind::ScreenCapture, .capture = {L"a.jpg", L"Window", true, 40}},
         L"Command|Screen capture|Window|a.jpg|40|01:02:03|-|Yes"},
        {{.kind = Kind::Shutdown, .shutdown = L"Force"}, L"Command|Shutdown|Force|-|-|01:02:03|-|-"},
    };
    for (const auto& [fields, line] : cases) {
        ExpectStored(fields, line);
    }
    EXPECT_EQ(SettingFields{Kind::CycleWallpapers}.ToItem(kNoDelay).delay, L"00:05:00");
}

TEST(SettingFields, APasswordIsStoredScrambledWithItsLength) {
    MacroItem item = SettingFields{.kind = Kind::Password, .password = L"secret"}.ToItem(kNoDelay);
    EXPECT_EQ(SettingFields::FromItem(item).password, L"secret");
    EXPECT_EQ(std::exchange(item.command, L"?").size(), 11u);
    EXPECT_EQ(FieldsOf(item), L"Command|Password|?|-|-|00:00:00|-|6");
    EXPECT_EQ(SettingFields::FromItem(item).password, std::nullopt);

    const auto old = SettingFields::FromItem(test::ItemOf(L"Command|Password|Window|-|-|-|-|-"));
    EXPECT_EQ(old.kind, Kind::Password);
    EXPECT_EQ(old.password, L"Window");
}

TEST(ChoiceFields, Refusals) {
    const std::pair<Refusal, const wchar_t*> cases[] = {
        {ExplorerFields{}.Check(Add), L""},
        {ExplorerFields{L"Rename File", L"a"}.Check(Add), L"Please, select both source and target!"},
        {ExplorerFields{L"Delete File"}.Check(Add), L"Please, select the file to delete!"},
        {ExplorerFields{L"Explore"}.Check(Add), L"Please, select the folder to explore!"},
        {ExplorerFields{L"FTP - Upload"}.Check(Add),
         L"Please, select a profile or create one by pressing New button!"},
        {ExplorerFields{.operation = L"FTP - Upload", .profile = L"p"}.Check(Add),
         L"Please, select a file to upload or a folder to download to!"},
        {ExplorerFields{.operation = L"FTP - Upload", .source = L"a", .profile = L"p"}.Check(Add),
         L"Please, select the remote file or folder and file!"},
        {SettingFields{}.Check(Add), L""},
        {SettingFields{Kind::Delay}.Check(Edit), L"Please, configure the delay!"},
        {SettingFields{Kind::ChangeWallpaper}.Check(Add), L"Please, select a file!"},
        {SettingFields{Kind::CycleWallpapers}.Check(Add), L"Please, select a folder!"},
        {SettingFields{Kind::ScreenCapture}.Check(Add), L"Please, press Save As to create a file!"},
        {SettingFields{Kind::CloseDrive}.Check(Add), L"Please, select a drive!"},
        {CheckFtpProfile({}), L"Please, write the profile's name!"},
    };
    for (const auto& [refusal, message] : cases) {
        EXPECT_EQ(refusal, message);
    }
    EXPECT_THAT(CheckFtpProfile({.name = L"a\\b"}), testing::Optional(HasSubstr(L"can't contain")));
    EXPECT_THAT(CheckFtpProfile({.name = L"a", .password = L"\u00E9"}),
                testing::Optional(HasSubstr(L"can't be stored")));
}

}  // namespace
}  // namespace orvelta::editor
