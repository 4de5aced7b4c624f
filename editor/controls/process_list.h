#pragma once

#include <span>

#include "common/system/processes.h"
#include "common/ui/list_view.h"

namespace orvelta::editor {

// In lower case and sorted, once for each running copy, without the processes that Windows needs.
TextList EndableProcessNames(std::span<const RunningProcess> processes);

// The programs that were running when the list was made.
class ProcessList : public ui::ListView {
public:
    ProcessList(ui::Window& parent, const ui::Bounds& bounds);

private:
    void FillProcessList();
};

}  // namespace orvelta::editor
