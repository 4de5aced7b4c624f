#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/store/favorites.h"
#include "editor/document/item_rows.h"
#include "editor/document/macro_details.h"
#include "editor/document/macro_host.h"
#include "editor/document/open_tabs.h"
#include "editor/document/prompts.h"
#include "editor/document/recent_list.h"

namespace orvelta::editor {

// Everything that the main window shows: the current macro with its rows and details, the tabs, the recent
// list and the favourites. From Start on there is always a current macro, and it has a tab.
//
// The scratch macro loses its items in one place only: when another macro has taken its place, and then only
// if they were given up. So no cancelled dialog, no failure and no forced end can lose them.
class Workspace final : public MacroHost {
public:
    enum class Change { Macro, Tabs, Items, Details, Favorites, Recent };

    Workspace(Prompts& prompts, std::function<void(Change)> onChange);

    // Opens the pointer file that the command line names, or else the tabs of the last run.
    void Start(const std::wstring& commandLine);

    bool IsScratch() const;
    ItemRows& Rows() { return rows_; }
    const ItemRows& Rows() const { return rows_; }
    const MacroDetails& Details() const { return details_; }
    const OpenTabs& Tabs() const { return tabs_; }
    const TextList& RecentNames() const { return recent_.Names(); }
    const std::vector<Favorite>& Favorites() const { return favorites_; }

    // When there is no such pointer file, these tell the user and go to the first tab.
    void OpenPointerFile(const std::wstring& path);
    void OpenMacroByName(const std::wstring& name);

    // A macro that is opened during the action replaces the scratch macro, whatever that holds.
    void WithScratchGivenUp(const std::function<void()>& action);

    void CloseTab();
    void CloseAllTabs();

    // Also refreshes the machine-wide copy.
    void SaveItemChecks();

    // After a write of the current macro that failed; see ReportHeldMacro.
    bool ReportHeldMacro();

    const std::wstring& MacroName() const override { return name_; }
    const std::wstring& MacroPath() const override { return path_; }
    void LoadListApps() override;
    void GoSaveMacroLocal() override;
    void GoUpdateExBar() override;
    void LoadFavorites() override;
    void GoMRUSave() override;
    void HandOverMacro(const std::wstring& name, const std::wstring& path) override;
    void OnMacroErased(const std::wstring& name) override;

private:
    void OpenCurrentMacro(std::wstring name, std::wstring path);
    void OpenUnlessCurrent(const std::wstring& name, const std::wstring& path);
    void RefreshCurrentMacro();
    bool TryToOpen(std::wstring_view entry);
    void GoLoadTabs();
    void FallBack();
    void ForgetMacro(const std::wstring& name);
    void RemoveFromRecent(const std::wstring& name);

    Prompts& prompts_;
    std::function<void(Change)> onChange_;

    std::wstring name_;
    std::wstring path_;
    ItemRows rows_;
    MacroDetails details_;
    OpenTabs tabs_;
    RecentList recent_;
    std::vector<Favorite> favorites_;
    bool scratchGivenUp_ = false;
};

}  // namespace orvelta::editor
