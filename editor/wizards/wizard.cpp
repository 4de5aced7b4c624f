#include "editor/wizards/wizard.h"

#include <utility>

#include "common/ui/message_box.h"
#include "editor/document/macro_files.h"
#include "editor/document/new_macro.h"

namespace orvelta::editor {

bool ConfirmIfNone(const TextList& chosen, const wchar_t* question) {
    return !chosen.empty() || ui::AskYesNo(question);
}

Wizard::Wizard(HWND owner, MacroHost& host, const Look& look)
    : SidePanelDialog(owner, look.caption, look.picture, look.help, kRequiredHint),
      host_(host),
      firstPage_(*this, look.overview, [this] { CreateMacroFile(); }),
      finishPage_(*this, look.invitation) {
    steps_.push_back({&firstPage_, {.isComplete = [this] { return !firstPage_.Path().empty(); }}});
    steps_.push_back(
        {&finishPage_,
         {.isComplete = [] { return false; }, .onEnter = [this] { finishPage_.ShowSummary(Summary()); }}});
}

Wizard::Page::Page(Wizard& wizard, const std::wstring& heading, PageRules rules)
    : Panel(wizard, kPageBounds), heading_(*this, heading) {
    Hide();
    wizard.steps_.insert(wizard.steps_.end() - 1, {this, std::move(rules)});
}

void Wizard::Run() {
    UpdateButtons();
    ShowModal();
}

void Wizard::UpdateNext() {
    EnableNext(steps_[current_].rules.isComplete());
}

void Wizard::OnEnter() {
    if (IsOnFinishPage()) {
        Finish();
    } else {
        SidePanelDialog::OnEnter();
    }
}

void Wizard::GoTo(size_t step) {
    const Step& from = steps_[current_];
    const Step& to = steps_.at(step);
    current_ = step;
    from.rules.onLeave();
    to.rules.onEnter();
    from.page->Hide();
    to.page->Show();
    SetHint(to.rules.hint);
    UpdateButtons();
    // Left to itself the focus would pass from a disabled Next to Cancel, where Enter throws everything away.
    SetFocus(IsOnFinishPage() ? chaFinish.Handle() : GetNextDlgTabItem(to.page->Handle(), nullptr, FALSE));
}

void Wizard::GoNext() {
    if (steps_[current_].rules.confirm()) {
        GoTo(current_ + 1);
    }
}

void Wizard::UpdateButtons() {
    // There is no way back to the first page.
    chaBack.Enable(current_ > 1);
    UpdateNext();
    chaFinish.Enable(IsOnFinishPage());
}

// The file is only chosen here. Since nothing is written before Finish, closing has nothing to undo.
bool Wizard::CreateMacroFile() {
    const std::optional<std::wstring> path = AskForNewMacroFile(prompts_);
    if (path) {
        firstPage_.ShowPath(*path);
        UpdateNext();
    }
    return path.has_value();
}

void Wizard::Finish() {
    // With the first page out of reach, this is where the user can still choose another name or folder.
    while (!CreateWholeMacro(firstPage_.Path(), Content(), host_, prompts_)) {
        if (!CreateMacroFile()) {
            return;
        }
    }
    prompts_.Inform(Quoted(MacroNameOfPath(firstPage_.Path())) + L" is done!");
    Close();
}

}  // namespace orvelta::editor
