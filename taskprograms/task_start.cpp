#include "taskprograms/task_start.h"

#include "common/base/helper_argument.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "common/system/plain_box.h"

namespace orvelta::task {
namespace {

std::optional<Task> FindTask(const HelperArgument& argument, Hive hive) {
    std::optional<MacroItem> item = StoredMacro(argument.macro, hive).ReadItem(argument.itemId);
    if (!item) {
        return std::nullopt;
    }
    return Task{argument.macro, std::move(*item), hive};
}

// The program has no window yet, and its box must not open behind those that the macro has opened.
void Refuse(const std::wstring& reason, const wchar_t* title) {
    ShowPlainBox(reason, title, MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

std::optional<Task> LoadTask(std::wstring_view commandLine, const wchar_t* title, Search search) {
    const std::wstring line = Trim(commandLine);
    if (line.empty()) {
        return std::nullopt;
    }
    const std::optional<HelperArgument> argument = ParseHelperArgument(line);
    if (!argument) {
        Refuse(Concat(L"The argument ", Quoted(line), L" does not name a macro and one of its items."),
               title);
        return std::nullopt;
    }
    std::optional<Task> task = FindTask(*argument, Hive::User);
    if (!task && search == Search::UserStoreThenMachineCopy) {
        task = FindTask(*argument, Hive::Machine);
    }
    if (!task) {
        Refuse(Concat(L"The item ", Quoted(argument->itemId), L" of ", Quoted(MacroCaption(argument->macro)),
                      L" was not found."),
               title);
    }
    return task;
}

}  // namespace orvelta::task
