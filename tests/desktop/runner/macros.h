#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "common/store/stored_macro.h"
#include "tests/support/driver.h"

// Storing a macro and letting the built runner play it.
namespace orvelta::test {

inline constexpr wchar_t kMacroName[] = L"Daily jobs";

// `flags` are the run options that are on.
StoredMacro StoreMacro(const std::vector<MacroItem>& items, std::initializer_list<MacroValue> flags = {},
                       Hive hive = Hive::User);

// Starts the runner on what is stored.
[[nodiscard]] Program Play();
[[nodiscard]] Program Play(const std::vector<MacroItem>& items, std::initializer_list<MacroValue> flags = {});
void PlayToEnd(const std::vector<MacroItem>& items);

// An item that shows that it has run by leaving a folder of this name, and the names left so far.
MacroItem Mark(const std::wstring& name, const std::wstring& delay = kNoDelay);
TextList Marks();

// Holds the run until the test answers its box.
MacroItem Reminder(const std::wstring& text = L"Go on");

MacroItem Skipped(MacroItem item);

}  // namespace orvelta::test
