#pragma once

#include "editor/tasks/task_fields.h"

// The items that start something.
namespace orvelta::editor {

struct StartFields {
    std::wstring file;
    std::wstring folder;
    std::wstring parameters;
    std::wstring window = keyword::kNormal;
    bool wait = false;

    static StartFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;
};

struct MainApplicationFields {
    std::wstring file;
    std::wstring folder;
    std::wstring parameters;
    std::wstring window = keyword::kNormal;

    static MainApplicationFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;
};

struct ConsoleFields {
    std::wstring file;
    std::wstring argument;
    std::wstring window = keyword::kNormal;

    static ConsoleFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;
};

}  // namespace orvelta::editor
