#include "editor/tasks/path_limit.h"

#include <string>

#include "common/store/item_paths.h"

namespace orvelta::editor {
namespace {

using Kind = TooLongPath::Kind;

constexpr struct {
    Kind kind;
    const wchar_t* what;
    const wchar_t* advice;
} kMessages[] = {
    {Kind::Path, L"This path is too long", L"a shorter one"},
    {Kind::Address, L"This web address is too long", L"a shorter one"},
    {Kind::NewFolder, L"The new folder's path, its location and name together, is too long",
     L"a shorter one"},
    {Kind::InFolder, L"The path in the target folder, the folder and the name together, is too long",
     L"a shorter one"},
    {Kind::UniqueName,
     L"This path leaves no room for a unique name such as shot(1).jpg, which a capture takes when the file "
     L"exists",
     L"a shorter one"},
    {Kind::FileAndParameters, L"The file and its parameters are too long together", L"shorter ones"},
    {Kind::CommandLine, L"The program and its parameters are too long together", L"shorter ones"},
};

}  // namespace

Refusal RefuseLongPaths(const MacroItem& item) {
    const std::optional<TooLongPath> tooLong = FindTooLongPath(item);
    if (!tooLong) {
        return std::nullopt;
    }
    for (const auto& [kind, what, advice] : kMessages) {
        if (kind == tooLong->kind) {
            return Concat(what, L": Windows allows at most ", std::to_wstring(tooLong->limit),
                          L" characters. Please, choose ", advice, L'!');
        }
    }
    return std::nullopt;
}

}  // namespace orvelta::editor
