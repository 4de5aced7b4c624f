#include "common/store/ftp_profile.h"

#include <tuple>

#include "common/store/scrambling.h"
#include "common/system/registry.h"

namespace orvelta {
namespace {

constexpr wchar_t kName[] = L"Name";
constexpr wchar_t kHost[] = L"Host";
constexpr wchar_t kPort[] = L"Port";
constexpr wchar_t kTime[] = L"Time";
constexpr wchar_t kUser[] = L"User";
constexpr wchar_t kPass[] = L"Pass";
constexpr wchar_t kMode[] = L"Mode";
constexpr wchar_t kAnon[] = L"Anon";

}  // namespace

TextList ListFtpProfiles() {
    return EnumRegSubKeys(HKEY_CURRENT_USER, kFtpKey);
}

std::optional<FtpProfile> ReadFtpProfile(const std::wstring& name, Hive hive) {
    const std::optional<std::wstring> key = NamedKey(kFtpKey, name);
    if (!key || !RegKeyExists(RootOf(hive), *key)) {
        return std::nullopt;
    }
    const auto read = [&](const wchar_t* value) { return ReadRegString(RootOf(hive), *key, value); };
    return FtpProfile{.name = read(kName),
                      .host = read(kHost),
                      .port = read(kPort),
                      .time = read(kTime),
                      .user = read(kUser),
                      .password = UnscramblePassword(read(kPass)),
                      .mode = read(kMode),
                      .anonymous = read(kAnon) == keyword::kFlagSet};
}

bool WriteFtpProfile(const FtpProfile& profile) {
    const std::optional<std::wstring> key = NamedKey(kFtpKey, profile.name);
    const std::optional<std::wstring> scrambled =
        profile.password ? ScramblePassword(*profile.password) : std::nullopt;
    if (!key || !scrambled) {
        return false;
    }
    const std::vector<RegValue> values{{kName, profile.name}, {kHost, profile.host}, {kPort, profile.port},
                                       {kTime, profile.time}, {kUser, profile.user}, {kPass, *scrambled},
                                       {kMode, profile.mode}};
    if (!WriteRegStrings(HKEY_CURRENT_USER, *key, values) ||
        !WriteRegString(HKEY_CURRENT_USER, *key, kAnon,
                        profile.anonymous ? keyword::kFlagSet : keyword::kFlagClear)) {
        return false;
    }
    std::ignore = WriteRegStrings(HKEY_LOCAL_MACHINE, *key, values);
    return true;
}

bool DeleteFtpProfile(const std::wstring& name) {
    const std::optional<std::wstring> key = NamedKey(kFtpKey, name);
    if (!key) {
        return false;
    }
    std::ignore = DeleteRegKeyTree(HKEY_LOCAL_MACHINE, *key);
    return DeleteRegKeyTree(HKEY_CURRENT_USER, *key);
}

}  // namespace orvelta
