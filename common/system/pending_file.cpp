#include "common/system/pending_file.h"

#include <tuple>

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/system/file_in_use.h"
#include "common/system/files.h"
#include "common/system/named_system_folder.h"

namespace orvelta {

// The temporary name is in the target's folder because a rename is atomic only within one volume.
PendingFile::PendingFile(const std::wstring& target) : target_(GetAbsolutePath(target)) {
    if (target_.empty()) {
        return;
    }
    const std::wstring stem =
        Concat(GetParentFolder(target_), L"~ov", std::to_wstring(GetCurrentProcessId()));
    const NamedSystemFolder view{target_};
    for (unsigned attempt = 0;; ++attempt) {
        const std::wstring path = Concat(stem, L'-', std::to_wstring(attempt), L".tmp");
        file_ = KernelHandle(
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file_) {
            path_ = path;
            return;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) {
            return;
        }
    }
}

PendingFile::~PendingFile() {
    file_.Reset();
    if (!path_.empty()) {
        const NamedSystemFolder view{path_};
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
    const bool complete = file_ && FlushFileBuffers(file_.Get());
    file_.Reset();
    const auto replace = [this] {
        const NamedSystemFolder view{target_};
        return MoveFileExW(path_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING);
    };
    if (!complete || !RetryWhileInUse(replace)) {
        return false;
    }
    path_.clear();
    return true;
}

}  // namespace orvelta
