#include "editor/controls/service_list.h"

#include <algorithm>

namespace orvelta::editor {
namespace {

std::vector<ui::Column> ServiceColumns(const ui::Bounds& bounds) {
    const int width = bounds.width - ui::ToTwips(5);
    return {{L"Name", width * 20 / 100}, {L"Display Name", width * 50 / 100}, {L"Status", width * 10 / 100}};
}

const wchar_t* StatusText(DWORD state) {
    if (state == SERVICE_RUNNING) {
        return L"Started";
    }
    return state == SERVICE_PAUSED ? L"Paused" : L"";
}

}  // namespace

std::optional<ServiceList> LoadServices() {
    std::optional<ServiceList> services = EnumerateServices();
    if (services) {
        std::ranges::sort(*services, LessNoCase, &CServices::ServiceName);
    } else {
        PostQuitMessage(EXIT_FAILURE);
    }
    return services;
}

ServiceListView::ServiceListView(ui::Window& parent, const ui::Bounds& bounds, const ServiceList& services)
    : ListView(parent, bounds, ServiceColumns(bounds)) {
    FillServiceList(services);
}

void ServiceListView::FillServiceList(const ServiceList& services) {
    for (const CServices& service : services) {
        AddRow({service.ServiceName, service.DisplayName, StatusText(service.CurrentStatus)});
    }
    // A tenth of a narrow list is too little for the status.
    constexpr int kStatusColumn = 2;
    SetColumnWidth(kStatusColumn, std::max(ColumnWidth(kStatusColumn), ui::ToPixels(825)));
}

}  // namespace orvelta::editor
