#include "common/system/own_files.h"

#include <windows.h>

#include <shlobj.h>

#include <tuple>
#include <vector>

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/system/files.h"
#include "common/system/installation.h"
#include "common/system/named_system_folder.h"
#include "common/system/pending_file.h"
#include "common/system/system_paths.h"

namespace orvelta {
namespace {

// The folders above the path that do not exist yet, the innermost first.
std::vector<std::wstring> MissingFolders(const std::wstring& path) {
    std::vector<std::wstring> missing;
    for (std::wstring folder = RemoveBackslash(GetParentFolder(path)); !folder.empty() && !PathExists(folder);
         folder = RemoveBackslash(GetParentFolder(folder))) {
        missing.push_back(folder);
    }
    return missing;
}

// A folder that refuses new files, a read-only file or a folder where the file would go all make the write
// fail, and so does a file where one of its folders would go.
bool TakesFile(const std::wstring& path) {
    const std::vector<std::wstring> missing = MissingFolders(path);
    bool takes =
        CreateFolders(GetParentFolder(path)) && !FolderExists(path) && static_cast<bool>(PendingFile(path));
    const NamedSystemFolder view{path};
    if (takes && FileExists(path)) {
        takes = static_cast<bool>(KernelHandle(
            CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
    }
    for (const std::wstring& folder : missing) {
        std::ignore = RemoveDirectoryW(folder.c_str());
    }
    return takes;
}

}  // namespace

std::wstring GetUserFilesFolder() {
    const std::wstring data = GetSpecialFolder(CSIDL_LOCAL_APPDATA);
    return data.empty() ? L"" : Concat(AddBackslash(data), kProductName, L'\\');
}

std::array<std::wstring, 2> PlacesOfOwnFile(std::wstring_view name) {
    const std::wstring userFolder = GetUserFilesFolder();
    return {InstalledFile(name), userFolder.empty() ? L"" : Concat(userFolder, name)};
}

std::wstring WritablePlaceOfOwnFile(std::wstring_view name) {
    for (const std::wstring& place : PlacesOfOwnFile(name)) {
        if (!place.empty() && TakesFile(place)) {
            return place;
        }
    }
    return {};
}

std::wstring OwnFileNotWrittenMessage(std::wstring_view name) {
    return Concat(L"Orvelta could not write ", Quoted(name), L" in its installation folder nor in ",
                  Quoted(RemoveBackslash(GetUserFilesFolder())), L'.');
}

}  // namespace orvelta
