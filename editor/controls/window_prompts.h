#pragma once

#include <windows.h>

#include "editor/document/prompts.h"

namespace orvelta::editor {

// Message boxes and the system's file dialogs.
class WindowPrompts final : public Prompts {
public:
    explicit WindowPrompts(HWND owner) : owner_(owner) {}

    void Inform(const std::wstring& text) override;
    void ReportFailure(const std::wstring& text) override;
    bool Ask(const std::wstring& question) override;
    std::optional<std::wstring> AskForMacroFile(MacroDialog dialog) override;

private:
    HWND owner_;
};

}  // namespace orvelta::editor
