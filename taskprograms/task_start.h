#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/store/macro_item.h"
#include "common/store/store_keys.h"

// How watch, ovrotate and ovxfer get from their command line to the one item that they serve.
namespace orvelta::task {

struct Task {
    std::wstring macro;
    MacroItem item;
    // Where the item was found.
    Hive hive = Hive::User;
};

enum class Search { UserStore, UserStoreThenMachineCopy };

// Whether the program carries out this item. An item of another kind holds fields that mean something else.
using ItemTest = bool (*)(const MacroItem& item);

// What a task program returns when it has no task.
inline constexpr int kNoTaskExitCode = 1;

// Empty when the program must end. The user has then been told why, in a box with this title, unless the
// command line was empty.
[[nodiscard]] std::optional<Task> LoadTask(std::wstring_view commandLine, const wchar_t* title,
                                           ItemTest serves, Search search = Search::UserStore);

// The box of a program that shows no window. It stays in front of whatever the macro opens next.
void ShowFailure(const std::wstring& text, const wchar_t* title);

}  // namespace orvelta::task
