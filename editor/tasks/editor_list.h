#pragma once

#include "editor/tasks/task_editors.h"

// Each editor's window is private to its source file, and opened through one of these.
namespace orvelta::editor {

void ShowStartEditor(const EditorRequest& request);
void ShowMainApplicationEditor(const EditorRequest& request);
void ShowConsoleEditor(const EditorRequest& request);
void ShowEndEditor(const EditorRequest& request);
void ShowUnloadEditor(const EditorRequest& request);
void ShowActivateEditor(const EditorRequest& request);
void ShowServiceEditor(const EditorRequest& request);
void ShowKeystrokeEditor(const EditorRequest& request);
void ShowMouseEditor(const EditorRequest& request);
void ShowWatchEditor(const EditorRequest& request);
void ShowExplorerEditor(const EditorRequest& request);
void ShowSettingsEditor(const EditorRequest& request);

}  // namespace orvelta::editor
