#include "tests/support/hot_keys.h"

#include <numeric>

namespace orvelta::test {

HotKeyCount::HotKeyCount(const Window& window)
    : journal_(agent::HotKeyJournalName(window.ThreadId())),
      hook_(agent::HookInto(window.ThreadId(), "CountHotKeys")) {
    if (!hook_) {
        Fail(L"Cannot count the hot keys of " + window.Caption());
    }
}

UINT HotKeyCount::operator[](int id) const {
    return journal_->counts[LOBYTE(id)];
}

UINT HotKeyCount::Total() const {
    return std::accumulate(std::begin(journal_->counts), std::end(journal_->counts), 0U);
}

}  // namespace orvelta::test
