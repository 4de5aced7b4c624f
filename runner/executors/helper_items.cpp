#include "runner/executors/helper_items.h"

#include <tuple>

#include "common/base/helper_argument.h"
#include "common/base/text.h"
#include "common/system/installation.h"
#include "common/system/shell.h"
#include "runner/executors/program_items.h"

namespace orvelta::runner {
namespace {

constexpr wchar_t kCycleProgram[] = L"ovrotate.exe";
constexpr wchar_t kWatchProgram[] = L"watch.exe";
constexpr wchar_t kTransferProgram[] = L"ovxfer.exe";

std::wstring ArgumentFor(const MacroItem& item, const RunHost& host) {
    return FormatHelperArgument({host.MacroName(), item.id});
}

void StartHelper(const wchar_t* program, const MacroItem& item, const RunHost& host) {
    std::ignore = ShellOpen(Quoted(InstalledCommonFile(program)), ArgumentFor(item, host), {}, SW_SHOWNORMAL,
                            host.Owner());
}

}  // namespace

void RunCycleItem(const MacroItem& item, RunHost& host) {
    StartHelper(kCycleProgram, item, host);
}

void RunWatchItem(const MacroItem& item, RunHost& host) {
    StartHelper(kWatchProgram, item, host);
}

void RunTransfer(const MacroItem& item, RunHost& host) {
    if (item.wait == keyword::kWait || item.wait == keyword::kAlertAndWait) {
        RunProgram(InstalledCommonFile(kTransferProgram), ArgumentFor(item, host), SW_SHOWNORMAL, host);
    } else {
        StartHelper(kTransferProgram, item, host);
    }
}

}  // namespace orvelta::runner
