#pragma once

#include <optional>
#include <string>

namespace orvelta::editor {

// The settings of the editor as a whole.
struct EditorOptions {
    bool trayAtLogon = false;
    bool noEditVerb = false;
    bool gridLines = false;
    bool plainSidePanel = false;

    bool operator==(const EditorOptions&) const = default;
};

EditorOptions LoadEditorOptions();

// Why the options cannot be stored as they are; nothing when they can.
std::optional<std::wstring> CheckEditorOptions(const EditorOptions& options);

// What Windows refuses is left as it was, and shows so at the next loading.
void StoreEditorOptions(const EditorOptions& options);

}  // namespace orvelta::editor
