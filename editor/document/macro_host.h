#pragma once

#include <string>

namespace orvelta::editor {

// All that the task editors, wizards and dialogs know of the main window. They write to the store themselves
// and then tell the host what has changed.
class MacroHost {
public:
    // The current macro and its pointer file.
    virtual const std::wstring& MacroName() const = 0;
    virtual const std::wstring& MacroPath() const = 0;

    // Shows the current macro's items as the store now holds them.
    virtual void LoadListApps() = 0;

    // Refreshes the machine-wide copy, if the current macro is scheduled.
    virtual void GoSaveMacroLocal() = 0;

    // Refreshes the details of the current macro, and with them whether it counts as scheduled.
    virtual void GoUpdateExBar() = 0;

    virtual void LoadFavorites() = 0;
    virtual void GoMRUSave() = 0;

    // Opens this macro, afresh if it is the current one. Its tab takes the place of a current scratch
    // macro's.
    virtual void HandOverMacro(const std::wstring& name, const std::wstring& path) = 0;

    // For a macro that has been erased from the store: it leaves the tabs, the recent list and the
    // favourites, and another becomes current if need be.
    virtual void OnMacroErased(const std::wstring& name) = 0;

protected:
    MacroHost() = default;
    ~MacroHost() = default;
};

}  // namespace orvelta::editor
