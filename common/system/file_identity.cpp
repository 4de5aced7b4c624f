#include "common/system/file_identity.h"

#include <windows.h>

#include <optional>

#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "common/system/files.h"
#include "common/system/named_system_folder.h"
#include "common/system/system_paths.h"

namespace orvelta {
namespace {

struct FileNumber {
    DWORD volume;
    DWORD high;
    DWORD low;

    bool operator==(const FileNumber&) const = default;
};

std::optional<FileNumber> GetFileNumber(const std::wstring& path) {
    const NamedSystemFolder view{path};
    // Neither reading nor writing, so that no other program's use of the file stands in the way.
    const KernelHandle file(CreateFileW(path.c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file || !GetFileInformationByHandle(file.Get(), &information)) {
        return std::nullopt;
    }
    return FileNumber{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                      information.nFileIndexLow};
}

// As Windows reads the path: relative to the current folder, without "." and "..", and without the blanks
// and dots that it drops from the end of a name.
std::wstring ResolvedPath(const std::wstring& path) {
    return GetFinalPath(GetAbsolutePath(path));
}

}  // namespace

bool IsSameFile(const std::wstring& one, const std::wstring& other) {
    if (one.empty() || other.empty()) {
        return false;
    }
    const std::optional<FileNumber> first = GetFileNumber(one);
    const std::optional<FileNumber> second = GetFileNumber(other);
    if (first && second) {
        return first == second;
    }
    return EqualsNoCase(ResolvedPath(one), ResolvedPath(other));
}

}  // namespace orvelta
