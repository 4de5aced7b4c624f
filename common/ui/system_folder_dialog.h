#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "common/ui/file_dialogs.h"

// A 32-bit program on 64-bit Windows asks with these, so that its dialogs list the system folder that
// Explorer and the 64-bit build show, and not the folder of the 32-bit system files that Windows would send
// it to.
namespace orvelta::ui {

enum class DialogChoice { kFileToOpen, kFileToSave, kFolder };

// As ShowOpenDialog, ShowSaveDialog and BrowseForFolder. The dialog shows the real system folder under its
// alias wherever it would show the system folder, and the path that it gives names it by its own name.
[[nodiscard]] std::optional<std::wstring> AskShowingTheRealSystemFolder(HWND owner, DialogChoice choice,
                                                                        const FileDialog& dialog);

}  // namespace orvelta::ui
