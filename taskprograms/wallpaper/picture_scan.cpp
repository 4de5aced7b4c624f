#include "taskprograms/wallpaper/picture_scan.h"

#include "common/base/paths.h"
#include "common/base/unique_handle.h"
#include "common/system/named_system_folder.h"

namespace orvelta::wallpaper {

DWORD clsScanDir::scanDir(const std::wstring& directory) {
    // The empty path would list the current folder.
    if (directory.empty()) {
        return ERROR_PATH_NOT_FOUND;
    }
    IsFirstVisit(directory, FILE_ATTRIBUTE_DIRECTORY);
    const DWORD result = ScanFolder(AddBackslash(directory));
    for (; !pending_.empty(); pending_.pop_front()) {
        ScanFolder(AddBackslash(pending_.front()));
    }
    return result;
}

TextList clsScanDir::Pictures() const {
    TextList pictures;
    for (const TextList& paths : found_) {
        pictures.insert(pictures.end(), paths.begin(), paths.end());
    }
    return pictures;
}

DWORD clsScanDir::ScanFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW entry{};
    const NamedSystemFolder view{folder};
    const FindHandle listing(FindFirstFileW((folder + L'*').c_str(), &entry));
    if (!listing) {
        // The root of an empty drive has not even "." to list.
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
    }
    do {
        AddEntry(folder, entry);
    } while (FindNextFileW(listing.Get(), &entry));
    return ERROR_SUCCESS;
}

void clsScanDir::AddEntry(const std::wstring& folder, const WIN32_FIND_DATAW& entry) {
    const std::wstring_view name = entry.cFileName;
    const std::wstring path = Concat(folder, name);
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        if (name != L"." && name != L".." && IsFirstVisit(path, entry.dwFileAttributes)) {
            pending_.push_back(path);
        }
        return;
    }
    for (size_t kind = 0; kind < kExtensions.size(); ++kind) {
        if (ContainsNoCase(name.substr(1), kExtensions[kind])) {
            found_[kind].push_back(path);
        }
    }
}

bool clsScanDir::IsFirstVisit(const std::wstring& folder, DWORD attributes) {
    const NamedSystemFolder view{folder};
    const KernelHandle handle(CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION file{};
    const bool described = handle && GetFileInformationByHandle(handle.Get(), &file);
    const std::uint64_t number = static_cast<std::uint64_t>(file.nFileIndexHigh) << 32 | file.nFileIndexLow;
    // Some network drives number nothing. There a loop cannot be recognised, so no link is followed.
    if (!described || number == 0 || number == UINT64_MAX) {
        return !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    }
    return visited_.emplace(file.dwVolumeSerialNumber, number).second;
}

}  // namespace orvelta::wallpaper
