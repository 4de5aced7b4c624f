#pragma once

#include <string>
#include <string_view>

#include "common/base/unique_handle.h"

namespace orvelta {

// A file written under a fresh name beside its target, which it replaces only on Commit.
// Without a successful Commit the target stays as it was and nothing is left behind, also when the program is
// ended by force.
class PendingFile {
public:
    explicit PendingFile(const std::wstring& target);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    // False when the file could not be created or a write has failed.
    explicit operator bool() const { return static_cast<bool>(file_); }

    [[nodiscard]] bool Write(std::string_view bytes);
    [[nodiscard]] bool Commit();

private:
    void Discard();

    std::wstring target_;
    std::wstring path_;
    KernelHandle file_;
    bool deleteByName_ = false;
};

}  // namespace orvelta
