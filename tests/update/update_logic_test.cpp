#include <gmock/gmock.h>

#include "build_settings.h"
#include "update/update_server.h"
#include "update/version.h"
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
         {L"FILE:///C:/Update", L"ftps://example.com", L"http:/example.com", L"ftp:127.0.0.1"}) {
        EXPECT_FALSE(ParseUpdateServer(setting).IsWebServer()) << setting;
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
    ASSERT_TRUE(IsWholeZip(kZip));
    for (size_t position = 0; position < kZip.size(); ++position) {
        EXPECT_FALSE(IsWholeZip(kZip.substr(0, position))) << "cut at " << position;
        EXPECT_FALSE(IsWholeZip(std::string(kZip).erase(position, 1))) << "without byte " << position;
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
        EXPECT_FALSE(IsWholeZip(std::string(kZip).replace(position, bytes.size(), bytes))) << fault;
    }
}

}  // namespace
}  // namespace orvelta::update
