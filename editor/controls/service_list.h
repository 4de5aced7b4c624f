#pragma once

#include <optional>

#include "common/system/services.h"
#include "common/ui/list_view.h"

namespace orvelta::editor {

// This computer's services, sorted by name. When they cannot be read the user has been told, and the editor
// is on its way out: the caller shows nothing.
[[nodiscard]] std::optional<ServiceList> LoadServices();

class ServiceListView : public ui::ListView {
public:
    ServiceListView(ui::Window& parent, const ui::Bounds& bounds, const ServiceList& services);

private:
    void FillServiceList(const ServiceList& services);
};

}  // namespace orvelta::editor
