#include "editor/dialogs/maker_links.h"

#include <tuple>

#include "build_settings.h"
#include "common/base/text.h"
#include "common/system/shell.h"

namespace orvelta::editor {

void OpenHomePage(HWND owner) {
    std::ignore = ShellOpen(kHomePage, {}, {}, SW_SHOWNORMAL, owner);
}

void OpenSupportMail(HWND owner) {
    const std::wstring address = Concat(L"mailto:", kSupportAddress, L"?subject=Orvelta Support");
    std::ignore = ShellOpen(address, {}, {}, SW_SHOWNORMAL, owner);
}

}  // namespace orvelta::editor
