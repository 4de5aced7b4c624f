#pragma once

#include <string>
#include <tuple>

#include "common/system/files.h"
#include "common/system/system_paths.h"

namespace orvelta {

// A fresh name in the user's temporary folder. Whatever is still there goes with the object.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { std::ignore = RemoveFile(path_); }

    // Empty when there is no temporary folder to write to.
    const std::wstring& Path() const { return path_; }

private:
    std::wstring path_ = CreateTempFile(L"ov");
};

}  // namespace orvelta
