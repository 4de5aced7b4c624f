#include "runner/item_text.h"

#include "common/base/paths.h"
#include "common/base/text.h"

namespace orvelta::runner {
namespace {

std::wstring Describe(const MacroItem& item) {
    switch (item.Kind()) {
        case TaskKind::Start:
        case TaskKind::Main:
        case TaskKind::Dos:
            return Concat(item.module, L": ", ExtractFileName(item.file));
        case TaskKind::Service:
            return Concat(item.module, L": ", item.command, L' ', item.file);
        case TaskKind::Explorer:
            return Concat(item.module, L": ", item.command);
        case TaskKind::Command:
        case TaskKind::Cycle:
            return L"Setting: " + item.file;
        case TaskKind::MouseEvent:
            return L"Mouse Action";
        default:
            return Concat(item.module, L": ", item.file);
    }
}

}  // namespace

std::wstring ComposeItemText(const MacroItem& item, size_t number, size_t count) {
    return Concat(L"Item ", std::to_wstring(number), L" of ", std::to_wstring(count), L" - ", Describe(item),
                  kLineBreak, L"Delay: ", item.delay);
}

}  // namespace orvelta::runner
