#include "editor/document/open_tabs.h"

#include <tuple>

#include "common/base/text_list.h"
#include "common/store/settings.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"
#include "editor/document/macro_files.h"

namespace orvelta::editor {

std::optional<size_t> OpenTabs::IndexOf(const std::wstring& name) const {
    return FindListItem(names_, name);
}

void OpenTabs::GoLoadRegTabsList() {
    Clear();
    for (const std::wstring& name : ReadNameList(NameList::Tabs)) {
        // The scratch macro's file can be written again; without its tab it would be thrown away.
        if (IsScratchMacro(name) || FileExists(StoredMacro(name).Read(MacroValue::Path))) {
            Add(name);
        }
    }
}

void OpenTabs::SaveTabsList() const {
    std::ignore = WriteNameList(NameList::Tabs, names_);
}

void OpenTabs::Add(const std::wstring& name) {
    if (const std::optional<size_t> index = IndexOf(name)) {
        names_[*index] = name;
    } else {
        names_.push_back(name);
    }
}

void OpenTabs::Remove(const std::wstring& name) {
    RemoveListItems(names_, name);
}

}  // namespace orvelta::editor
