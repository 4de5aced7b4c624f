#include "common/store/pointer_file.h"

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/store/pointer_text.h"
#include "common/system/code_page.h"
#include "common/system/files.h"
#include "common/system/own_files.h"

namespace orvelta {

std::wstring GetScratchPointerPath() {
    const std::wstring caption = MacroCaption(kScratchMacro);
    const auto places = PlacesOfOwnFile(caption);
    for (const std::wstring& place : places) {
        if (!place.empty() && ReadPointerFile(place) == kScratchMacro) {
            return place;
        }
    }
    const std::wstring writable = WritablePlaceOfOwnFile(caption);
    return writable.empty() ? places.front() : writable;
}

std::wstring MacroCaption(std::wstring_view name) {
    return Concat(name, kPointerExtension);
}

bool IsPointerPath(std::wstring_view path) {
    const std::wstring_view name = path.substr(path.find_last_of(L"\\/") + 1);
    return EndsWithNoCase(name, kPointerExtension) && IsPlainFileName(name) && path.find(L'\0') == path.npos;
}

bool FitsPointerFile(std::wstring_view name) {
    return NameInPointerText(name) == name && ToAnsi(name);
}

std::optional<std::wstring> ReadPointerFile(const std::wstring& path) {
    constexpr std::uint32_t kLargestPointerFile = 4096;
    return NameInPointerText(FromAnsi(ReadFileBytes(path, kLargestPointerFile).value_or("")));
}

bool WritePointerFile(const std::wstring& path, const std::wstring& name) {
    return IsPointerPath(path) && FitsPointerFile(name) && WriteFileBytes(path, ToAnsi(name).value_or(""));
}

bool DeletePointerFile(const std::wstring& path) {
    return IsPointerPath(path) && RemoveFile(path);
}

}  // namespace orvelta
