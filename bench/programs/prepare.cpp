// Fills the store for a measurement.
//
//     prepare macro <name> <file with a line of eight fields, parted by "|", for each item>
//     prepare profile <name> <port> <user> <password>
//     prepare editor <macro>...       the editor's tabs, and no tip of the day
//     prepare save <macro>            saves the macro with its first two items swapped, as the editor does,
//                                     and prints the seconds that the store takes for it
//     prepare ticks <macro>           saves every item's check mark turned over, as the editor does when the
//                                     marks alone have changed, and prints the seconds that the store takes

#include <chrono>
#include <cstdio>
#include <functional>

#include "common/store/ftp_profile.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"

namespace orvelta::bench {
namespace {

bool StoreMacro(const std::wstring& name, const std::wstring& itemFile) {
    TextList lines;
    if (!LoadListFromFile(itemFile, lines)) {
        return false;
    }
    std::vector<MacroItem> items;
    for (const std::wstring& line : lines) {
        const TextList f = Split(line, L"|");
        items.push_back({{}, f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6), f.at(7)});
    }
    const StoredMacro macro(name);
    const std::wstring path = LR"(C:\)" + MacroCaption(name);
    return WritePointerFile(path, name) && macro.Write(MacroValue::Path, path) &&
           macro.ReplaceItems(items, 1);
}

bool PrintSeconds(const std::function<bool()>& save) {
    const auto start = std::chrono::steady_clock::now();
    if (!save()) {
        return false;
    }
    std::printf("%.6f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return true;
}

bool SaveMoved(const std::wstring& name) {
    const StoredMacro macro(name);
    std::vector<MacroItem> items = macro.ReadItems();
    if (items.size() < 2) {
        return false;
    }
    std::swap(items[0], items[1]);
    return PrintSeconds([&] { return macro.ReplaceItems(items, 1); });
}

bool SaveTurnedTicks(const std::wstring& name) {
    const StoredMacro macro(name);
    std::vector<MacroItem> items = macro.ReadItems();
    for (MacroItem& item : items) {
        item.skip = !item.skip;
    }
    return PrintSeconds([&] { return macro.WriteSkipMarks(items); });
}

bool Prepare(const std::wstring& what, const TextList& with) {
    if (what == L"save") {
        return SaveMoved(with.at(0));
    }
    if (what == L"ticks") {
        return SaveTurnedTicks(with.at(0));
    }
    if (what == L"macro") {
        return StoreMacro(with.at(0), with.at(1));
    }
    if (what == L"profile") {
        return WriteFtpProfile({.name = with.at(0),
                                .host = L"127.0.0.1",
                                .port = with.at(1),
                                .user = with.at(2),
                                .password = with.at(3)});
    }
    return what == L"editor" && WriteNameList(NameList::Tabs, with) &&
           WriteSetting(Setting::Tip, keyword::kNo);
}

}  // namespace
}  // namespace orvelta::bench

int wmain(int argc, wchar_t** argv) {
    return argc > 2 && orvelta::bench::Prepare(argv[1], {argv + 2, argv + argc}) ? 0 : 1;
}
