#include "editor/tasks/task_fields.h"

#include "common/store/scrambling.h"

namespace orvelta::editor {

Refusal RefuseIf(bool condition, const wchar_t* message) {
    return condition ? Refusal(message) : std::nullopt;
}

Refusal RefuseUnstorablePassword(std::wstring_view password) {
    return RefuseIf(!CanScramblePassword(password),
                    L"This password can't be stored. Please, use only unaccented letters, digits, blanks and "
                    L"punctuation marks other than \"~\"!");
}

}  // namespace orvelta::editor
