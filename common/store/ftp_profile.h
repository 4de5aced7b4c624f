#pragma once

#include <optional>
#include <string>

#include "common/base/text.h"
#include "common/store/keywords.h"
#include "common/store/store_keys.h"

namespace orvelta {

inline constexpr wchar_t kProfileDeletedMessage[] =
    L"The profile used in current macro was deleted! The macro will not execute the FTP command.";

struct FtpProfile {
    std::wstring name;
    std::wstring host;
    std::wstring port = L"21";
    std::wstring time = L"30";  // seconds to wait for an answer
    std::wstring user;
    // In plain text. Without a value when the stored text is damaged, which is not the empty password.
    std::optional<std::wstring> password = L"";
    std::wstring mode = keyword::kAuto;
    bool anonymous = false;

    bool operator==(const FtpProfile&) const = default;
};

TextList ListFtpProfiles();

// Empty when there is no such profile.
[[nodiscard]] std::optional<FtpProfile> ReadFtpProfile(const std::wstring& name, Hive hive = Hive::User);

// Both also keep the machine-wide copy where the user may, but only the user's own profile decides the
// result. Writing refuses a password that CanScramblePassword refuses.
[[nodiscard]] bool WriteFtpProfile(const FtpProfile& profile);
[[nodiscard]] bool DeleteFtpProfile(const std::wstring& name);

}  // namespace orvelta
