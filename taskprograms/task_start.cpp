#include "taskprograms/task_start.h"

#include "common/base/helper_argument.h"
#include "common/store/item_paths.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "common/system/error_text.h"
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

}  // namespace

// Not ui::ShowError, which would keep the sound library loaded for as long as the program stays resident.
void ShowFailure(const std::wstring& text, const wchar_t* title) {
    ShowPlainBox(text, title, MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
}

std::optional<Task> LoadTask(std::wstring_view commandLine, const wchar_t* title, ItemTest serves,
                             Search search) {
    const std::wstring line = Trim(commandLine);
    if (line.empty()) {
        return std::nullopt;
    }
    const std::optional<HelperArgument> argument = ParseHelperArgument(line);
    if (!argument) {
        ShowFailure(Concat(L"The argument ", Quoted(line), L" does not name a macro and one of its items."),
                    title);
        return std::nullopt;
    }
    std::optional<Task> task = FindTask(*argument, Hive::User);
    if (!task && search == Search::UserStoreThenMachineCopy) {
        task = FindTask(*argument, Hive::Machine);
    }
    if (!task || !serves(task->item)) {
        ShowFailure(
            Concat(L"The item ", Quoted(argument->itemId), L" of ", Quoted(MacroCaption(argument->macro)),
                   task ? L" is of another kind." : L" was not found."),
            title);
        return std::nullopt;
    }
    // Windows would take the item's path for nothing, or fail for it without a word.
    if (const std::optional<TooLongPath> tooLong = FindTooLongPath(task->item)) {
        ShowFailure(DescribeFileError(ERROR_FILENAME_EXCED_RANGE, tooLong->path, L"could not be used"),
                    title);
        return std::nullopt;
    }
    return task;
}

}  // namespace orvelta::task
