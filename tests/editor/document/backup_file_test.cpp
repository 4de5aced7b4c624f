#include "editor/document/backup/backup_file.h"

#include <gmock/gmock.h>

#include "common/base/text.h"
#include "common/system/code_page.h"

namespace orvelta::editor {
namespace {

using namespace std::string_literals;

const std::string kMacros = R"([HKEY_CURRENT_USER\Software\Orvelta\Macros)";
const std::string kDaily = kMacros + R"(\Daily)";

std::string AnsiBackup(const std::string& lines, const std::string& lastLine = "Daily") {
    return "REGEDIT4\r\n\r\n" + lines + "\r\n\r\n\r\n" + lastLine;
}

std::string UnicodeBackup(const std::string& lines, const std::string& lastLine = "Daily") {
    return "\xFF\xFE" +
           ToUtf16(FromAnsi("Windows Registry Editor Version 5.00\r\n\r\n" + lines + "\r\n\r\n")) + "\r\n" +
           lastLine;
}

std::optional<Backup> Parse(std::string_view bytes) {
    return ParseBackupFile(bytes, FromAnsi);
}

TreeValue Text(const std::wstring& name, std::wstring_view text) {
    return {name, kTextType, ToUtf16(text)};
}

TEST(BackupFile, ReadsWhatRegistryEditorsWrite) {
    const std::string lines = R"([hkey_current_user\Software\Orvelta\Macros\CAF)"
                              "\xC9\\]\r\n"
                              R"("Path"="C:\\new\\\"x\"")"
                              "\r\n"
                              "@=\"\"\r\n"
                              "\"Number\"=dword:0000012F\r\n"
                              "\"Bytes\"=hex:00,ff,\\\r\n  0a\r\n\r\n" +
                              kMacros +
                              "\\Caf\xE9\\\\Target [1]]\r\n"
                              "\"Raw\"=\"one\r\n\r\n[-two]\"\r\n"
                              R"("Escaped"="one\r\ntwo\0rest")";
    const Backup expected{
        L"Caf\u00e9",
        {{L"",
          {Text(L"Path", LR"(C:\new\"x")"),
           Text(L"", L""),
           {L"Number", 4, "\x2F\1\0\0"s},
           {L"Bytes", 3, "\0\xFF\n"s}}},
         {L"\\Target [1]", {Text(L"Raw", L"one\r\n\r\n[-two]"), Text(L"Escaped", L"one\r\ntwo")}}}};

    EXPECT_EQ(Parse(UnicodeBackup(lines, "Caf\xE9")), expected);
    EXPECT_EQ(Parse(AnsiBackup(lines, "Caf\xE9")), expected);
}

TEST(BackupFile, ReadsATextInHexInTheEncodingOfItsFile) {
    const Backup expected{L"Daily", {{L"", {Text(L"a", L"\u20ac\n")}}}};
    EXPECT_EQ(Parse(UnicodeBackup(kDaily + "]\r\n\"a\"=hex(1):ac,20,0a,00,00,00")), expected);
    EXPECT_EQ(Parse(AnsiBackup(kDaily + "]\r\n\"a\"=hex(1):80,0a,00")), expected);
}

TEST(BackupFile, RefusesWhatReachesOutsideItsKeyOrDeletes) {
    const std::string start = kDaily + "]\r\n";
    const std::string run = R"([HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run])";
    ASSERT_TRUE(Parse(AnsiBackup(start + "\"a\"=\"b\"")));

    for (const std::string& line : {
             run,
             kMacros + "]",
             kMacros + R"(\Other])",
             kDaily + "2]",
             kDaily + "/x]",
             R"([HKEY_LOCAL_MACHINE\Software\Orvelta\Macros\Daily])"s,
             "[-" + kDaily.substr(1) + R"(\File])",
             "\"a\"=-"s,
             " " + run,
             kDaily + "\\x]\r" + run,
             kDaily + "\\x]\n" + run,
             kDaily + "\\x]\0"s + run,
             kDaily + "\\x",
             "\"a\"=\"b\"\n" + run,
             "\"a\"=\"b\0\""s,
             "\"a\"=\"b\\\r\n" + run + "\"",
             "\"a\"=\"b\r\n" + run + "\r\n\"c\"=\"d\"",
             "\"a\r\n" + run + "\r\n\"=\"b\"",
             "\"a\"=hex:00,\\\r\n" + run,
             "\"a\"=hex(100000001):00"s,
             "; \\\r\n" + run,
         }) {
        EXPECT_FALSE(Parse(AnsiBackup(start + line))) << line;
        EXPECT_FALSE(Parse(UnicodeBackup(start + line))) << line;
    }
}

TEST(BackupFile, RefusesALastLineThatNamesNothingInTheFile) {
    const std::pair<std::string, std::string> cases[] = {
        {kDaily + "]", "Other"},
        {kDaily + "]", "ballmacrosidall4412"},
        {kDaily + R"(\File])", "Daily"},
        {kDaily + R"(\File])", R"(Daily\File)"},
        {kMacros + "]", ""},
        {kMacros + "]", "\\"},
        {kMacros + "]", "BALLMACROSIDALL4412"},
        {"\"a\"=\"b\"\r\n" + kDaily + "]", "Daily"},
    };
    for (const auto& [lines, lastLine] : cases) {
        EXPECT_FALSE(Parse(UnicodeBackup(lines, lastLine))) << lines << " " << lastLine;
    }
}

TEST(BackupFile, RefusesEveryTruncationAndAnUnfinishedExport) {
    const std::string lines = kDaily + "]\r\n\"a\"=\"b\"\r\n\"c\"=hex:01,02";
    for (const std::string& file : {AnsiBackup(lines), UnicodeBackup(lines)}) {
        ASSERT_TRUE(Parse(file));
        const size_t exportSize = file.rfind("\r\n");
        for (size_t size = 0; size < file.size(); ++size) {
            EXPECT_FALSE(Parse(file.substr(0, size))) << size;
            EXPECT_FALSE(size < exportSize && Parse(file.substr(0, size) + "\r\nDaily")) << size;
        }
    }
}

TEST(BackupFile, WritesEachValueOnOneLineAndReadsItBack) {
    const Backup backup{L"Daily",
                        {{L"",
                          {Text(L"\"\\", L"\\\"\u0a0d"),
                           Text(L"", L"\r\n[-HKEY_CURRENT_USER\\Software]\r\n"),
                           {L"Empty", 3, ""},
                           {L"Odd", 0xFFFF0011, "\1"}}},
                         {L"\\No values]", {}}}};
    const std::string bytes = FormatRegistryExport(backup.tree, KeyOfSubject(L"Daily").value());

    EXPECT_EQ(Parse(FormatBackupFile(bytes, "Daily")), backup);
    EXPECT_THAT(FromUtf16(bytes), testing::Not(testing::HasSubstr(L"[-")));
}

}  // namespace
}  // namespace orvelta::editor
