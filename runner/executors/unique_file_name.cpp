#include "runner/executors/unique_file_name.h"

#include <cstdint>

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/system/files.h"

namespace orvelta::runner {
namespace {

// A longer run of digits might not fit a number; it is then part of the name.
constexpr size_t kMostDigits = 18;

// Cuts a trailing "(n)" off the name and returns n, or else 0.
std::int64_t TakeNumber(std::wstring& name) {
    const size_t open = name.rfind(L'(');
    if (open == name.npos || !name.ends_with(L')')) {
        return 0;
    }
    const std::wstring digits = CutString(name, open + 1, 1);
    if (!IsAllDigits(digits) || digits.size() > kMostDigits) {
        return 0;
    }
    name.resize(open);
    return ParseNumber(digits).value_or(0);
}

}  // namespace

std::wstring MakeUniqueFileName(const std::wstring& path) {
    const std::wstring extension = SplitPath(path).extension;
    std::wstring stem = CutString(path, 0, extension.size());
    std::int64_t number = TakeNumber(stem);

    std::wstring candidate = path;
    while (PathExists(candidate)) {
        candidate = Concat(stem, L'(', std::to_wstring(++number), L')', extension);
    }
    return candidate;
}

}  // namespace orvelta::runner
