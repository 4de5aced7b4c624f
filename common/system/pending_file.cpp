#include "common/system/pending_file.h"

#include <atomic>
#include <tuple>

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/system/file_in_use.h"
#include "common/system/files.h"

namespace orvelta {
namespace {

// Each file of this process has a number of its own, since another's name stays taken until it is closed.
std::atomic<unsigned> nextNumber = 0;

// Marks the file to be deleted when its handle closes, however the process ends, or clears the mark.
bool DeleteOnClose(HANDLE file, bool deletes) {
    FILE_DISPOSITION_INFO disposition{.DeleteFile = deletes};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

// The temporary name is in the target's folder because a rename is atomic only within one volume.
PendingFile::PendingFile(const std::wstring& target) : target_(GetAbsolutePath(target)) {
    if (target_.empty()) {
        return;
    }
    const std::wstring stem =
        Concat(GetParentFolder(target_), L"~ov", std::to_wstring(GetCurrentProcessId()));
    for (;;) {
        const std::wstring path = Concat(stem, L'-', std::to_wstring(nextNumber++), L".tmp");
        file_ = KernelHandle(CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file_) {
            path_ = path;
            // Where the file system cannot, the file goes only when this object does.
            std::ignore = DeleteOnClose(file_.Get(), true);
            return;
        }
        // A process of the same number that was ended by force may have left it.
        if (GetLastError() != ERROR_FILE_EXISTS) {
            return;
        }
    }
}

PendingFile::~PendingFile() {
    file_.Reset();
    if (!path_.empty()) {
        std::ignore = RetryWhileInUse([this] { return DeleteFileW(path_.c_str()); });
    }
}

bool PendingFile::Write(std::string_view bytes) {
    DWORD written = 0;
    if (!file_ ||
        !WriteFile(file_.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        file_.Reset();
        return false;
    }
    return true;
}

bool PendingFile::Commit() {
    const bool complete = file_ && FlushFileBuffers(file_.Get()) && DeleteOnClose(file_.Get(), false);
    file_.Reset();
    const auto replace = [this] {
        return MoveFileExW(path_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING);
    };
    if (!complete || !RetryWhileInUse(replace)) {
        return false;
    }
    path_.clear();
    return true;
}

}  // namespace orvelta
