#include "runner/executors/unique_file_name.h"

#include "common/base/paths.h"
#include "common/system/files.h"

namespace orvelta::runner {

std::wstring MakeUniqueFileName(const std::wstring& path) {
    std::wstring candidate = path;
    while (PathExists(candidate)) {
        candidate = NextNumberedName(candidate);
    }
    return candidate;
}

}  // namespace orvelta::runner
