#include "editor/tasks/task_editors.h"

#include "editor/tasks/editor_list.h"

namespace orvelta::editor {
namespace {

struct Editor {
    TaskKind kind;
    void (*show)(const EditorRequest&);
};

constexpr Editor kEditors[] = {
    {TaskKind::Start, ShowStartEditor},       {TaskKind::Main, ShowMainApplicationEditor},
    {TaskKind::Dos, ShowConsoleEditor},       {TaskKind::End, ShowEndEditor},
    {TaskKind::Unload, ShowUnloadEditor},     {TaskKind::Active, ShowActivateEditor},
    {TaskKind::Service, ShowServiceEditor},   {TaskKind::Keystroke, ShowKeystrokeEditor},
    {TaskKind::MouseEvent, ShowMouseEditor},  {TaskKind::Watch, ShowWatchEditor},
    {TaskKind::Explorer, ShowExplorerEditor}, {TaskKind::Command, ShowSettingsEditor},
    {TaskKind::Cycle, ShowSettingsEditor},
};

}  // namespace

void ShowTaskEditor(TaskKind kind, const EditorRequest& request) {
    for (const Editor& editor : kEditors) {
        if (editor.kind == kind) {
            editor.show(request);
        }
    }
}

}  // namespace orvelta::editor
