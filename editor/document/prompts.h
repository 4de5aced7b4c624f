#pragma once

#include <optional>
#include <string>

namespace orvelta::editor {

enum class MacroDialog { New, Open, SaveAs, SaveBackup, OpenBackup };

// How the document logic speaks to the user.
class Prompts {
public:
    virtual void Inform(const std::wstring& text) = 0;
    virtual void ReportFailure(const std::wstring& text) = 0;
    [[nodiscard]] virtual bool Ask(const std::wstring& question) = 0;

    // The path of a pointer or backup file, or nothing when the user cancels. The user has agreed to replace
    // an existing file that New, SaveAs or SaveBackup gives.
    [[nodiscard]] virtual std::optional<std::wstring> AskForMacroFile(MacroDialog dialog) = 0;

protected:
    Prompts() = default;
    ~Prompts() = default;
};

}  // namespace orvelta::editor
