#include "editor/controls/process_list.h"

#include <algorithm>

#include "common/base/text_list.h"

namespace orvelta::editor {
namespace {

constexpr const wchar_t* kSystemProcesses[] = {
    L"svchost.exe",        L"avgserv.exe",     L"spoolsv.exe",   L"lsass.exe",    L"csrss.exe",
    L"smss.exe",           L"system",          L"explorer.exe",  L"winlogon.exe", L"fgkey.exe",
    L"dllhost.exe",        L"msdtc.exe",       L"dkservice.exe", L"imonnt.exe",   L"services.exe",
    L"stylexpservice.exe", L"[system process]"};

}  // namespace

TextList EndableProcessNames(std::span<const RunningProcess> processes) {
    TextList names;
    for (const RunningProcess& process : processes) {
        names.push_back(ToLower(process.exeName));
    }
    for (const wchar_t* name : kSystemProcesses) {
        RemoveListItems(names, name);
    }
    std::ranges::sort(names);
    return names;
}

ProcessList::ProcessList(ui::Window& parent, const ui::Bounds& bounds)
    : ListView(parent, bounds, {{L"Processes", WidthOfSoleColumn(bounds)}}) {
    FillProcessList();
}

void ProcessList::FillProcessList() {
    for (const std::wstring& name : EndableProcessNames(ListProcesses())) {
        AddRow({name});
    }
}

}  // namespace orvelta::editor
