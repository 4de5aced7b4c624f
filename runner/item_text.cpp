#include "runner/item_text.h"

#include "common/base/paths.h"
#include "common/base/text.h"

namespace orvelta::runner {
namespace {

// The runner reads at most the eight characters of "HH:MM:SS"; whatever a damaged item holds beyond them is
// shown cut short, so that the line fits the progress window and a balloon.
constexpr size_t kLongestShownDelay = 20;

std::wstring ShownDelay(const std::wstring& delay) {
    return delay.size() <= kLongestShownDelay ? delay : delay.substr(0, kLongestShownDelay) + L"...";
}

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
                  kLineBreak, L"Delay: ", ShownDelay(item.delay));
}

}  // namespace orvelta::runner
