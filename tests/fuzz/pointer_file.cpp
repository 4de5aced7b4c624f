// The text of a pointer file, which any program or user may have written.

#include "common/base/text.h"
#include "common/store/key_names.h"
#include "common/store/pointer_text.h"
#include "tests/fuzz/support.h"

namespace orvelta::fuzz {
namespace {

void CheckPointerText(std::wstring_view text) {
    const std::optional<std::wstring> name = NameInPointerText(text);
    if (!name) {
        // What the reader refuses, the editor never wrote: it writes only names that it reads back unchanged.
        Require(!NameInPointerText(Trim(text)));
        return;
    }
    // The name opens one macro's own key, not a neighbour's and not the parent of all.
    const std::optional<std::wstring> key = NamedKey(kMacrosKey, *name);
    Require(key && Split(*key, L"\\").size() == 4 && !name->empty() && name->size() <= 255);
    Require(NameInPointerText(*name) == name);
    Require(NameInPointerText(Concat(L"  ", text, L" ")) == name);
}

}  // namespace
}  // namespace orvelta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    return orvelta::fuzz::FeedText(data, size, orvelta::fuzz::CheckPointerText);
}
