#include <gmock/gmock.h>

#include "build_settings.h"
#include "tests/support/zip_writer.h"
#include "update/update_server.h"
#include "update/version.h"
#include "update/web_address.h"
#include "update/zip_check.h"

namespace orvelta::update {
namespace {

using namespace std::string_view_literals;

TEST(Version, IsThreeToThirtyTwoDigitsWithinWhiteSpace) {
    EXPECT_EQ(ParseVersion(L"316"), L"316");
    EXPECT_EQ(ParseVersion(L" \t1000\r\n"), L"1000");
    const std::wstring longest(32, L'9');
    EXPECT_EQ(ParseVersion(longest), longest);
    for (const wchar_t* text : {L"", L"31", L"31\r\n", L"3.1.6", L"-316", L"316 317", L"<p>404</p>"}) {
        EXPECT_EQ(ParseVersion(text), std::nullopt) << text;
    }
    // Its offer would be wider than the screen, and its buttons out of reach.
    EXPECT_EQ(ParseVersion(longest + L'9'), std::nullopt);
}

// What the offer shows is the number that was compared.
TEST(Version, IsOfferedAsTheNumberItIs) {
    const struct {
        const wchar_t* published;
        std::optional<std::wstring> offered;
    } cases[] = {
        {L"316", L"3.1.6"},       {L"0316", L"3.1.6"},    {L" 000316\r\n", L"3.1.6"},
        {L"1000", L"1.00.0"},     {L"01000", L"1.00.0"},  {L"031", std::nullopt},
        {L"0031", std::nullopt},  {L"000", std::nullopt}, {L"0x316", std::nullopt},
        {L"03 16", std::nullopt},
    };
    for (const auto& [published, offered] : cases) {
        const std::optional<std::wstring> version = ParseVersion(published);
        EXPECT_EQ(version ? std::optional(FormatVersion(*version)) : std::nullopt, offered) << published;
    }
}

TEST(Version, ComparesAsANumber) {
    const struct {
        const wchar_t* published;
        const wchar_t* installed;
        bool newer;
    } cases[] = {
        {L"316", L"315", true},   {L"315", L"315", false},
        {L"314", L"315", false},  {L"1000", L"315", true},
        {L"999", L"1000", false}, {L"0315", L"315", false},
        {L"100", L"", true},      {L"100000000000000000001", L"100000000000000000000", true},
    };
    for (const auto& [published, installed, newer] : cases) {
        EXPECT_EQ(IsNewerVersion(published, installed), newer) << published << " after " << installed;
    }
}

TEST(UpdateServer, TakesAHostWithOptionalSchemeAndPort) {
    EXPECT_EQ(ParseUpdateServer(L"example.com").AddressOf(L"a"), L"http://example.com/a");
    EXPECT_EQ(ParseUpdateServer(L"http://example.com:81").AddressOf(L"a"), L"http://example.com:81/a");
    EXPECT_EQ(ParseUpdateServer(L" HTTPS://example.com/ ").AddressOf(L"a"), L"https://example.com/a");
    EXPECT_EQ(ParseUpdateServer(L""), ParseUpdateServer(kDefaultUpdateServer));
    for (const wchar_t* setting :
         {L"example.com", L"localhost:8080", L"localhost:8080/", L"https://example.com"}) {
        EXPECT_TRUE(ParseUpdateServer(setting).IsWebServer()) << setting;
    }
}

TEST(UpdateServer, KnowsAnAddressOfAnotherKind) {
    const UpdateServer ftp = ParseUpdateServer(L"ftp://127.0.0.1/");
    EXPECT_FALSE(ftp.IsWebServer());
    EXPECT_EQ(ftp.host, L"127.0.0.1");
    EXPECT_EQ(ftp.AddressOf(L""), L"ftp://127.0.0.1/");
    for (const wchar_t* setting :
         {L"FILE:///C:/Update", L"ftps://example.com", L"http:/example.com", L"ftp:127.0.0.1",
          L"updates.example.com/latest#", L"https://example.com/?", L"example.com/latest?a=1"}) {
        EXPECT_FALSE(ParseUpdateServer(setting).IsWebServer()) << setting;
    }
}

TEST(Redirect, LeadsOnlyToAWebAddressAndNeverFromHttpsToHttp) {
    const struct {
        const wchar_t* from;
        const wchar_t* location;
        std::optional<std::wstring> to;
    } cases[] = {
        {L"http://a.example/x/version.ver", L"v2.ver", L"http://a.example/x/v2.ver"},
        {L"http://a.example/x/version.ver", L"/v2.ver", L"http://a.example/v2.ver"},
        {L"http://a.example/x/version.ver", L"../v2.ver", L"http://a.example/v2.ver"},
        {L"http://a.example/version.ver", L"//b.example/v", L"http://b.example/v"},
        {L"http://a.example/version.ver", L"https://b.example:8443/v", L"https://b.example:8443/v"},
        {L"https://a.example/version.ver", L"/v2.ver", L"https://a.example/v2.ver"},
        {L"https://a.example/version.ver", L"http://a.example/version.ver", std::nullopt},
        {L"http://a.example/version.ver", L"ftp://a.example/version.ver", std::nullopt},
        {L"http://a.example/version.ver", L"file:///C:/Windows/win.ini", std::nullopt},
        {L"http://a.example/version.ver", L"", std::nullopt},
    };
    for (const auto& [from, location, to] : cases) {
        EXPECT_EQ(FollowRedirect(from, location), to) << from << " to " << location;
    }
}

// Two stored files, their directory entries, and the end record with a comment.
constexpr std::string_view kZip =
    "PK\3\4\24\0\0\0\0\0\0\0\41\0\361\206lz\3\0\0\0\3\0\0\0\1\0\0\0aone"
    "PK\3\4\24\0\0\0\0\0\0\0\41\0f\212\312\21\3\0\0\0\3\0\0\0\1\0\0\0btwo"
    "PK\1\2\24\3\24\0\0\0\0\0\0\0\41\0\361\206lz\3\0\0\0\3\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\200\1\0\0\0\0a"
    "PK\1\2\24\3\24\0\0\0\0\0\0\0\41\0f\212\312\21\3\0\0\0\3\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\200\1\42\0\0\0b"
    "PK\5\6\0\0\0\0\2\0\2\0\136\0\0\0D\0\0\0\2\0hi"sv;

TEST(ZipCheck, RefusesAnArchiveThatLacksAnyPart) {
    ASSERT_EQ(CheckZip(kZip), ZipVerdict::Whole);
    for (size_t position = 0; position < kZip.size(); ++position) {
        EXPECT_EQ(CheckZip(kZip.substr(0, position)), ZipVerdict::Incomplete) << "cut at " << position;
        EXPECT_EQ(CheckZip(std::string(kZip).erase(position, 1)), ZipVerdict::Incomplete)
            << "without byte " << position;
    }
}

TEST(ZipCheck, RefusesADirectoryThatDoesNotFitTheFiles) {
    const size_t entry = kZip.rfind("PK\1\2");
    const size_t end = kZip.rfind("PK\5\6");
    const struct {
        const char* fault;
        size_t position;
        std::string_view bytes;
    } cases[] = {
        {"no header for a file", kZip.rfind("PK\3\4"), "XX"},
        {"a file that runs into the directory", entry + 20, "\4"},
        {"a file far outside", entry + 42, "\xFF\xFF\xFF\xFF"},
        {"too few entries", end + 10, "\1"},
        {"too many entries", end + 10, "\3"},
        {"nothing in the archive", end + 8, "\0\0\0\0\0\0\0\0"sv},
        {"a directory far outside", end + 16, "\xFF\xFF\xFF\xFF"},
    };
    for (const auto& [fault, position, bytes] : cases) {
        EXPECT_EQ(CheckZip(std::string(kZip).replace(position, bytes.size(), bytes)), ZipVerdict::Incomplete)
            << fault;
    }
}

// Each archive holds a harmless entry first, so that only the one after it can be what is refused.
ZipVerdict CheckEntry(const test::ZipEntry& entry) {
    const test::ZipEntry entries[] = {{.name = "Orvelta/readme.txt", .content = "new"}, entry};
    return CheckZip(test::WriteZip(entries));
}

TEST(ZipCheck, TakesNamesThatStayInTheFolder) {
    for (const char* name : {"readme.txt", "Orvelta/Common/", R"(Orvelta\Common\x.dll)", "a//b", "./a",
                             "a/./b", "..a", "a..", "a.. b/c", ".hidden", "r\xE9sum\xE9.txt"}) {
        EXPECT_EQ(CheckEntry({.name = name}), ZipVerdict::Whole) << name;
    }
}

TEST(ZipCheck, RefusesAnEntryThatWouldLeaveTheFolder) {
    const char* const escaping[] = {
        "../../Windows/evil.txt",
        "/evil.txt",
        "C:/evil2.txt",
        R"(..\..\Windows\evil.txt)",
        R"(\evil.txt)",
        R"(\\server\share\evil.txt)",
        "c:evil.txt",
        "readme.txt:hidden",
        "a/../../evil.txt",
        R"(a\..\..\evil.txt)",
        "..",
        R"(a/...\evil.txt)",
        "a/.. /evil.txt",
        "a/. ./evil.txt",
        "",
    };
    for (const char* name : escaping) {
        EXPECT_EQ(CheckEntry({.name = name}), ZipVerdict::LeavesFolder) << name;
        EXPECT_EQ(CheckEntry({.name = "harmless.txt", .headerName = name}), ZipVerdict::LeavesFolder) << name;
        EXPECT_EQ(CheckEntry({.name = "harmless.txt", .extra = test::UnicodePathField(name)}),
                  ZipVerdict::LeavesFolder)
            << name;
    }
    EXPECT_EQ(CheckEntry({.name = "harmless.txt", .extra = test::UnicodePathField("harmless.txt")}),
              ZipVerdict::Whole);

    // An entry unpacked through a link lands wherever the link points.
    constexpr std::uint16_t kLink = 0120777;
    constexpr std::uint16_t kFile = 0100644;
    EXPECT_EQ(CheckEntry({.name = "Orvelta/system", .content = "/etc", .unixMode = kLink}),
              ZipVerdict::LeavesFolder);
    EXPECT_EQ(CheckEntry({.name = "Orvelta/run.sh", .content = "#!/bin/sh", .unixMode = kFile}),
              ZipVerdict::Whole);
}

// The gap is what the user is told of, since trying again may mend it.
TEST(ZipCheck, ReportsAGapEvenAfterANameThatLeavesTheFolder) {
    const test::ZipEntry entries[] = {{.name = "../evil.txt", .content = "evil"},
                                      {.name = "readme.txt", .content = "new"}};
    std::string zip = test::WriteZip(entries);
    ASSERT_EQ(CheckZip(zip), ZipVerdict::LeavesFolder);
    EXPECT_EQ(CheckZip(zip.replace(zip.find("PK\3\4", 1), 2, "XX")), ZipVerdict::Incomplete);
}

}  // namespace
}  // namespace orvelta::update
