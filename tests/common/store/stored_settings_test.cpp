#include <gmock/gmock.h>

#include "common/store/favorites.h"
#include "common/store/ftp_profile.h"
#include "common/store/logon_values.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "tests/support/folders.h"

namespace orvelta {
namespace {

using testing::ElementsAre;

std::optional<std::wstring> LogonValue(const wchar_t* name) {
    return FindRegString(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", name);
}

TEST(PointerFile, HoldsExactlyTheNameInTheCodePage) {
    const std::wstring path = test::WriteScratchFile(L"a.OVX", "a much longer older name");
    ASSERT_TRUE(WritePointerFile(path, L"Caf\u00E9"));
    EXPECT_EQ(ReadFileBytes(path), "Caf\xE9");
    EXPECT_EQ(ReadPointerFile(test::WriteScratchFile(L"b.ovx", "  Caf\xE9 ")), L"Caf\u00E9");

    for (const wchar_t* name : {L"", L"a\\b", L" padded", L"\u65E5\u672C"}) {
        EXPECT_FALSE(WritePointerFile(path, name)) << name;
    }
    EXPECT_EQ(ReadPointerFile(path), L"Caf\u00E9");
}

TEST(PointerFile, WithoutAUsableNameItNamesNothing) {
    for (const char* content : {"", "   ", "a\\b", "Daily\r\n"}) {
        EXPECT_EQ(ReadPointerFile(test::WriteScratchFile(L"a.ovx", content)), std::nullopt) << content;
    }
    EXPECT_EQ(ReadPointerFile(test::ScratchPath(L"missing.ovx")), std::nullopt);
}

TEST(PointerFile, OtherFilesAreNeitherOverwrittenNorDeleted) {
    const std::wstring path = test::WriteScratchFile(L"thesis.doc", "precious");
    EXPECT_FALSE(WritePointerFile(path, L"Daily"));
    EXPECT_FALSE(DeletePointerFile(path));
    EXPECT_EQ(ReadFileBytes(path), "precious");
}

TEST(Settings, NumberedValuesGoByTheirNumbers) {
    TextList names;
    for (wchar_t letter = L'a'; letter <= L'l'; ++letter) {
        names.push_back({letter});
    }
    ASSERT_TRUE(WriteNameList(NameList::Tabs, names) && WriteNameList(NameList::Recent, names));
    EXPECT_EQ(ReadNameList(NameList::Tabs), names);
    EXPECT_EQ(ReadNameList(NameList::Recent), TextList(names.begin(), names.begin() + 10));

    ASSERT_TRUE(WriteNameList(NameList::Tabs, {L"only"}));
    EXPECT_THAT(ReadNameList(NameList::Tabs), ElementsAre(L"only"));

    ASSERT_TRUE(WriteToolBarDefaults() && WriteToolBarButton(4, false) && WriteToolBarDefaults());
    EXPECT_EQ(ReadHiddenToolBarButtons().to_ulong(), 1u << 4);
}

TEST(Settings, AWindowPlaceMayHaveAFraction) {
    ASSERT_TRUE(WriteRegStrings(HKEY_CURRENT_USER, L"Software\\Orvelta\\Form",
                                {{L"FT", L"-1237,5"}, {L"FL", L"junk"}}));
    EXPECT_EQ(ReadFormValue(FormValue::Top), -1237);
    EXPECT_EQ(ReadFormValue(FormValue::Left), std::nullopt);
}

TEST(Settings, AStoredColumnWidthThatIsNotReadableGivesWayToTheDesign) {
    const ColumnLimits limits{.design = {150, 192, 56, 62, 68}, .least = 30, .widest = 1280};
    const std::pair<const wchar_t*, int> widths[] = {
        {L"212", 212}, {L"30", 30},  {L"1280", 1280}, {L"0", 0},      {L"wide", 192},   {L"", 192},
        {L"-50", 192}, {L"29", 192}, {L"1", 192},     {L"1281", 192}, {L"100000", 192}, {L"99999999999", 192},
    };
    for (const auto& [stored, used] : widths) {
        ASSERT_TRUE(WriteRegStrings(HKEY_CURRENT_USER, L"Software\\Orvelta\\Form",
                                    {{L"LVM1", L"100"}, {L"LVM2", stored}}));
        EXPECT_EQ(ReadColumnWidths(ColumnSet::Maximized, limits), (ColumnWidths{100, used, 56, 62, 68}))
            << stored;
    }

    EXPECT_EQ(ReadColumnWidths(ColumnSet::Normal, limits), std::nullopt);
    ASSERT_TRUE(WriteRegStrings(HKEY_CURRENT_USER, L"Software\\Orvelta\\Form", {{L"LV1", L"narrow"}}));
    EXPECT_EQ(ReadColumnWidths(ColumnSet::Normal, limits), limits.design);
}

TEST(Favorites, TakeTheirHotKeysInAnyLetterCase) {
    ASSERT_TRUE(AddFavorite(L"b", L"ctrl+f1") && AddFavorite(L"A", L"Shift+F3"));
    const std::vector<Favorite> favorites = ReadFavorites();
    ASSERT_EQ(favorites.size(), 2u);
    EXPECT_EQ(SlotOfHotKey(favorites[0].hotKey), 12);

    const TextList free = FreeHotKeys(favorites);
    EXPECT_EQ(free.size(), 18u);
    EXPECT_EQ(free.front(), L"Ctrl+F2");
    EXPECT_EQ(free.back(), L"Shift+F10");
}

TEST(LogonValues, AMacroNamedTrayAndTheTrayLauncherLeaveEachOtherAlone) {
    ASSERT_TRUE(WriteTrayLogonValue());
    const auto launcher = LogonValue(L"OrveltaTray");
    EXPECT_FALSE(WriteMacroLogonValue(L"tray", L"C:\\tray.ovx"));
    EXPECT_TRUE(DeleteMacroLogonValue(L"tray"));
    EXPECT_EQ(LogonValue(L"OrveltaTray"), launcher);

    ASSERT_TRUE(DeleteTrayLogonValue() && WriteMacroLogonValue(L"Tray", L"C:\\My Macros\\Tray.ovx"));
    EXPECT_TRUE(DeleteTrayLogonValue());
    EXPECT_EQ(LogonValue(L"OrveltaTray"), L"\"C:\\My Macros\\Tray.ovx\"");
}

TEST(FtpProfiles, AreKeptInBothHivesWithThePasswordScrambled) {
    constexpr wchar_t kKey[] = L"Software\\Orvelta\\FTP\\Site";
    FtpProfile profile{
        .name = L"Site", .host = L"host", .user = L"me", .password = L"secret", .anonymous = true};
    ASSERT_TRUE(WriteFtpProfile(profile));
    EXPECT_EQ(ReadFtpProfile(L"Site"), profile);
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, kKey, L"Pass").size(), 11u);
    EXPECT_EQ(ReadFtpProfile(L"Site", Hive::Machine).value().password, L"secret");
    EXPECT_EQ(FindRegString(HKEY_LOCAL_MACHINE, kKey, L"Anon"), std::nullopt);

    profile.password = L"a~b";
    EXPECT_FALSE(WriteFtpProfile(profile));
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, kKey, L"Pass", L""));
    EXPECT_EQ(ReadFtpProfile(L"Site").value().password, std::nullopt);

    EXPECT_FALSE(DeleteFtpProfile(L""));
    EXPECT_THAT(ListFtpProfiles(), ElementsAre(L"Site"));
    EXPECT_TRUE(DeleteFtpProfile(L"Site"));
    EXPECT_FALSE(ReadFtpProfile(L"Site") || ReadFtpProfile(L"Site", Hive::Machine));
}

}  // namespace
}  // namespace orvelta
