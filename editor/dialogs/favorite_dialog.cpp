#include "editor/dialogs/favorite_dialog.h"

#include "common/store/favorites.h"
#include "common/store/pointer_file.h"
#include "common/ui/choice_lists.h"
#include "editor/dialogs/heading.h"
#include "editor/document/favorite_commands.h"

namespace orvelta::editor {
namespace {

constexpr wchar_t kOverview[] =
    L"Favorites are your top ten macros. A favorite macro is listed in the drop down Favorites button for "
    L"easier access and it will be added to system tray (or notification area) feature along with its hot "
    L"key, so it can be executed without the interface (which means less resources).";

constexpr wchar_t kSideNotes[] =
    L"To take full advantage of Favorites, execute Tray Icon (press Tray button) so you will always be able "
    L"to execute a macro using its hot key!\r\n\r\n"
    L" Even better: check Start with Windows in Options to start Tray everytime Windows starts!";

constexpr wchar_t kNoKeyChosen[] = L"Hot key: none";

constexpr Places kUnderHeading{kInDialog.left + 270, kInDialog.width - 270};

class frmFav : public ui::SidePanelDialog {
public:
    frmFav(HWND owner, MacroHost& host, Prompts& prompts)
        : SidePanelDialog(owner,
                          Concat(L"Adding ", Quoted(MacroCaption(host.MacroName())), L" to Favorites..."),
                          L"PICTURE_FAVORITES", ui::HelpTopic::Favourites, kSideNotes),
          host_(host),
          prompts_(prompts) {
        chaAdd.MarkAsDefault();
        ComboKey.SelectIndex(std::nullopt);
    }

private:
    std::optional<std::wstring> ChosenKey() const {
        const std::optional<size_t> index = ComboKey.SelectedIndex();
        return index ? std::optional(ComboKey.Entries().at(*index)) : std::nullopt;
    }

    void ShowChoice() {
        const std::optional<std::wstring> hotKey = ChosenKey();
        lblKey.SetText(hotKey ? L"Hot Key: " + *hotKey : kNoKeyChosen);
        chaAdd.Enable(hotKey.has_value());
    }

    void OnEnter() override {
        if (const std::optional<std::wstring> hotKey = ChosenKey(); !hotKey) {
            prompts_.Inform(L"Please, select a hot key!");
        } else if (AddToFavorites(*hotKey, host_, prompts_)) {
            Close();
        } else {
            OfferFreeKeys();
        }
    }

    // Another window may have taken some meanwhile.
    void OfferFreeKeys() {
        ComboKey.SetEntries(FreeHotKeys(ReadFavorites()));
        ComboKey.SelectIndex(std::nullopt);
        ShowChoice();
    }

    MacroHost& host_;
    Prompts& prompts_;

    Heading lblOverview{*this, L"Overview", kTop};
    ui::Label lblText{*this, kOverview, kUnderHeading.Label(585, 5)};

    Heading lblStep1{*this, L"Step 1: Select an avaiable hot key", 1830};
    ui::ComboBox ComboKey{*this, kUnderHeading.Item(2310, 0, 1815), FreeHotKeys(ReadFavorites()),
                          [this] { ShowChoice(); }};

    Heading lblStep2{*this, L"Step 2: Check your configuration then press Add", 3105};
    ui::Label lblMacro{
        *this, L"Macro: " + host_.MacroName(), kUnderHeading.Label(3585), {.layout = SS_ENDELLIPSIS}};
    ui::Label lblKey{*this, kNoKeyChosen, kUnderHeading.Label(3945)};

    ui::Button chaAdd{*this, L" Add ", FootButton(1), [this] { OnEnter(); }};
    ui::Button chaCancel{*this, L" Cancel ", FootButton(0), [this] { Close(); }};
};

}  // namespace

void ShowFavoriteDialog(HWND owner, MacroHost& host, Prompts& prompts) {
    frmFav(owner, host, prompts).ShowModal();
}

}  // namespace orvelta::editor
