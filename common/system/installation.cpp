#include "common/system/installation.h"

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/system/files.h"
#include "common/system/sized_text.h"

namespace orvelta {
namespace {

constexpr std::wstring_view kCommonFolder = L"Common\\";

}  // namespace

std::wstring GetProgramPath() {
    return ReadSizedText(
        [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); });
}

std::wstring GetInstallFolder() {
    std::wstring folder = GetParentFolder(GetProgramPath());
    // The user may have called the installation folder itself "Common".
    if (EndsWithNoCase(folder, Concat(L'\\', kCommonFolder)) && !FileExists(folder + kRunnerProgram)) {
        folder.resize(folder.size() - kCommonFolder.size());
    }
    return folder;
}

std::wstring InstalledFile(std::wstring_view name) {
    return Concat(GetInstallFolder(), name);
}

std::wstring InstalledCommonFile(std::wstring_view name) {
    return Concat(GetInstallFolder(), kCommonFolder, name);
}

}  // namespace orvelta
