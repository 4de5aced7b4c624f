#pragma once

#include <string>

#include "common/base/text.h"

namespace orvelta::editor {

// The macros opened last, newest first. Every change is stored at once, since the tray launcher shows the
// list too.
class RecentList {
public:
    const TextList& Names() const { return names_; }

    void GoLoadMRU();
    void GoMRUSave() const;

    void PutFirst(const std::wstring& name);
    void Remove(const std::wstring& name);

private:
    TextList names_;
};

}  // namespace orvelta::editor
