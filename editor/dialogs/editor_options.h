#pragma once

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

// What Windows refuses is left as it was, and shows so at the next loading.
void StoreEditorOptions(const EditorOptions& options);

}  // namespace orvelta::editor
