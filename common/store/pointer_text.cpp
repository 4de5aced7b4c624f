#include "common/store/pointer_text.h"

#include "common/base/text.h"
#include "common/store/key_names.h"

namespace orvelta {

std::optional<std::wstring> NameInPointerText(std::wstring_view text) {
    std::wstring name = Trim(text);
    if (!IsUsableName(name)) {
        return std::nullopt;
    }
    return name;
}

}  // namespace orvelta
