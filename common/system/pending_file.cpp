#include "common/system/pending_file.h"

#include <atomic>
#include <tuple>
#include <utility>

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/system/file_in_use.h"
#include "common/system/files.h"
#include "common/system/named_system_folder.h"

namespace orvelta {
namespace {

// Each file of the process gets a name of its own: one that is being deleted keeps its name until it is gone.
std::atomic<unsigned> nextNumber;

// Marked for deletion, the file goes with its last handle, also when the program is ended by force.
bool MarkForDeletion(HANDLE file, bool deleted) {
    FILE_DISPOSITION_INFO disposition{.DeleteFile = deleted};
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
    const NamedSystemFolder view{target_};
    for (;;) {
        const std::wstring path = Concat(stem, L'-', std::to_wstring(nextNumber++), L".tmp");
        file_ = KernelHandle(CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file_) {
            // Where the mark does not hold, the file is deleted by name.
            deleteByName_ = !MarkForDeletion(file_.Get(), true);
            path_ = path;
            return;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) {
            return;
        }
    }
}

PendingFile::~PendingFile() {
    Discard();
}

bool PendingFile::Write(std::string_view bytes) {
    DWORD written = 0;
    if (!file_ ||
        !WriteFile(file_.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        Discard();
        return false;
    }
    return true;
}

// The file is unmarked only for the moment of each attempt to rename it.
bool PendingFile::Commit() {
    if (!file_ || !FlushFileBuffers(file_.Get())) {
        Discard();
        return false;
    }
    const bool marked = !deleteByName_;
    const auto replace = [this, marked] {
        const NamedSystemFolder view{target_};
        if (marked && !MarkForDeletion(file_.Get(), false)) {
            return false;
        }
        if (RenameOpenFile(file_.Get(), target_, true)) {
            return true;
        }
        const DWORD error = GetLastError();
        deleteByName_ = !marked || !MarkForDeletion(file_.Get(), true);
        SetLastError(error);
        return false;
    };
    if (!RetryWhileInUse(replace)) {
        Discard();
        return false;
    }
    file_.Reset();
    deleteByName_ = false;
    return true;
}

void PendingFile::Discard() {
    file_.Reset();
    if (std::exchange(deleteByName_, false)) {
        const NamedSystemFolder view{path_};
        std::ignore = RetryWhileInUse([this] { return DeleteFileW(path_.c_str()); });
    }
}

}  // namespace orvelta
