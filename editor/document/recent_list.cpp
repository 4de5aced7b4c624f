#include "editor/document/recent_list.h"

#include <tuple>

#include "common/base/text_list.h"
#include "common/store/settings.h"

namespace orvelta::editor {

void RecentList::GoLoadMRU() {
    names_ = ReadNameList(NameList::Recent);
}

void RecentList::GoMRUSave() const {
    std::ignore = WriteNameList(NameList::Recent, names_);
}

void RecentList::PutFirst(const std::wstring& name) {
    RemoveListItems(names_, name);
    names_.insert(names_.begin(), name);
    GoMRUSave();
}

void RecentList::Remove(const std::wstring& name) {
    RemoveListItems(names_, name);
    GoMRUSave();
}

}  // namespace orvelta::editor
