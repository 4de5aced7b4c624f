#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/store/stored_macro.h"
#include "editor/controls/window_prompts.h"
#include "editor/document/macro_host.h"
#include "editor/wizards/common_pages.h"

namespace orvelta::editor {

inline constexpr wchar_t kRequiredHint[] =
    L"Hint: If the Next button is not enabled, then the step is required!";

struct PageRules {
    const wchar_t* hint = kRequiredHint;

    // Next is enabled only while this holds. It is asked when the page appears, and by UpdateNext.
    std::function<bool()> isComplete = [] { return true; };

    // When Next is pressed; false keeps the page.
    std::function<bool()> confirm = [] { return true; };

    // Before the page appears, and after Next or Back has been accepted on it.
    ui::Action onEnter;
    ui::Action onLeave;
};

// For a page that may be left empty: true when something is chosen, or the user goes on without.
[[nodiscard]] bool ConfirmIfNone(const TextList& chosen, const wchar_t* question);

inline constexpr wchar_t kNoServiceToStop[] = L"You didn't select any service to stop! Continue anyway?";

// What all wizards share: the window, the first and the last page, the buttons and the saving.
// A wizard derives from ChoicesWizard below.
class Wizard : public ui::SidePanelDialog {
public:
    void Run();

protected:
    struct Look {
        const wchar_t* caption;
        const wchar_t* picture;
        ui::HelpTopic help;
        // On the first page and on the last.
        const wchar_t* overview;
        const wchar_t* invitation = L"Press Finish to save this Macro.";
    };

    Wizard(HWND owner, MacroHost& host, const Look& look);

    // Steps follow one another in the order in which their pages are declared.
    class Page : public ui::Panel {
    public:
        Page(Wizard& wizard, const std::wstring& heading, PageRules rules = {});

    private:
        Heading heading_;
    };

    // After a change on the present page.
    void UpdateNext();
    void EnableNext(bool enabled) { chaNext.Enable(enabled); }

    virtual TextList Summary() const = 0;
    virtual MacroContent Content() const = 0;

    void OnEnter() override;

private:
    struct Step {
        ui::Panel* page;
        PageRules rules;
    };

    bool IsOnFinishPage() const { return current_ + 1 == steps_.size(); }
    void GoTo(size_t step);
    void GoNext();
    void UpdateButtons();
    bool CreateMacroFile();
    void Finish();

    MacroHost& host_;
    WindowPrompts prompts_{Handle()};
    std::vector<Step> steps_;
    size_t current_ = 0;

    FirstPage firstPage_;
    FinishPage finishPage_;
    ui::Button chaBack{*this, L" Back ", FootButton(3), [this] { GoTo(current_ - 1); }};
    ui::Button chaNext{*this, L" Next ", FootButton(2), [this] { GoNext(); }};
    ui::Button chaFinish{*this, L" Finish ", FootButton(1), [this] { Finish(); }};
    ui::Button chaCancel{*this, L" Cancel ", FootButton(0), [this] { Close(); }};
};

// A wizard is its pages, and the routine that reads their choices.
template <typename Choices>
class ChoicesWizard : public Wizard {
protected:
    using Wizard::Wizard;

    virtual Choices Read() const = 0;

    TextList Summary() const override { return Read().Summary(); }
    MacroContent Content() const override { return Read().Content(); }
};

}  // namespace orvelta::editor
