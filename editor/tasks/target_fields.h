#pragma once

#include "editor/tasks/task_fields.h"

// The items that act on one process, window or service, which they know by its name.
namespace orvelta::editor {

struct EndFields {
    std::wstring name;

    static EndFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;
};

struct UnloadFields {
    std::wstring title;
    std::wstring command = keyword::kCloseNicely;

    static UnloadFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;
};

struct ActivateFields {
    std::wstring title;
    bool partOfTitle = false;

    static ActivateFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;
};

struct ServiceFields {
    std::wstring name;
    bool start = true;

    static ServiceFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;
};

}  // namespace orvelta::editor
