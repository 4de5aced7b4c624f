#pragma once

#include <string>

#include "common/store/stored_macro.h"
#include "editor/controls/capture_fields.h"

// What the user chose in each wizard. Summary gives the lines of its last page, and Content its macro.
// Programs to end are file names; whatever is started is a full path.
namespace orvelta::editor {

struct StandardChoices {
    TextList programsToEnd;
    TextList filesToStart;

    TextList Summary() const;
    MacroContent Content() const;
};

struct GameChoices {
    TextList programsToEnd;
    TextList servicesToStop;
    std::wstring mainApplication;
    std::wstring parameters;
    TextList filesToStart;
    TextList servicesToStart;

    TextList Summary() const;
    MacroContent Content() const;
};

struct FreeResourcesChoices {
    TextList programsToEnd;
    TextList servicesToStop;
    std::wstring memoryLevel;

    TextList Summary() const;
    MacroContent Content() const;
};

struct CaptureChoices {
    CaptureFields capture;
    std::wstring delay = kNoDelay;
    // At most one of the two.
    bool opensImage = false;
    std::wstring application;

    TextList Summary() const;
    MacroContent Content() const;
};

}  // namespace orvelta::editor
