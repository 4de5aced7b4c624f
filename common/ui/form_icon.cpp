#include "common/ui/form_icon.h"

namespace orvelta::ui {
namespace {

struct IconSlot {
    WPARAM kind;
    int widthMetric;
    int heightMetric;
};

constexpr IconSlot kIconSlots[] = {
    {ICON_BIG, SM_CXICON, SM_CYICON},
    {ICON_SMALL, SM_CXSMICON, SM_CYSMICON},
};

HWND TopOwner(HWND window) {
    while (HWND owner = GetWindow(window, GW_OWNER)) {
        window = owner;
    }
    return window;
}

}  // namespace

void SetFormIcon(HWND window, const wchar_t* resourceName, bool alsoTopOwner) {
    for (const IconSlot& slot : kIconSlots) {
        // A shared icon belongs to the system, so it outlives every window that shows it.
        HANDLE icon =
            LoadImageW(GetModuleHandleW(nullptr), resourceName, IMAGE_ICON,
                       GetSystemMetrics(slot.widthMetric), GetSystemMetrics(slot.heightMetric), LR_SHARED);
        if (!icon) {
            continue;
        }
        if (alsoTopOwner) {
            SendMessageW(TopOwner(window), WM_SETICON, slot.kind, reinterpret_cast<LPARAM>(icon));
        }
        SendMessageW(window, WM_SETICON, slot.kind, reinterpret_cast<LPARAM>(icon));
    }
}

}  // namespace orvelta::ui
