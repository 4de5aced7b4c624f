#pragma once

#include <optional>
#include <string>

#include "common/base/text.h"

namespace orvelta::editor {

// The names of the open macros, in the order of their tabs.
class OpenTabs {
public:
    const TextList& Names() const { return names_; }
    std::optional<size_t> IndexOf(const std::wstring& name) const;

    // The tabs of the last run, less those whose pointer file is gone.
    void GoLoadRegTabsList();
    void SaveTabsList() const;

    // At the end, unless the macro has a tab already.
    void Add(const std::wstring& name);
    void Remove(const std::wstring& name);
    void Clear() { names_.clear(); }

private:
    TextList names_;
};

}  // namespace orvelta::editor
