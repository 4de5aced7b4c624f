#include "editor/dialogs/tips.h"

#include <iterator>

#include "build_settings.h"
#include "common/base/text.h"

namespace orvelta::editor {
namespace {

constexpr wchar_t kAddressMark[] = L"{support}";

constexpr const wchar_t* kTips[] = {
    L"Macros are easier to find, and to take along, when their files share one folder. Make one for them, such as \"My Macros\", before you have many.",
    L"You need not remember where you saved a macro. The Manager (Ctrl+M) lists them all and opens the one you choose.",
    L"Every macro needs a name of its own, even if its file is in another folder. That is because its items and settings are kept in the registry, under that name.",
    L"A macro does not need the editor. Double-click its \".ovx\" file and it runs silently, straight away.",
    L"Running a macro silently, by a double click on its file, uses fewer system resources: only the small runner is loaded, and it ends with the macro.",
    L"A macro can run silently from the editor too. Leave every box in Run options unchecked and it shows no icon, no window and no message.",
    L"Check \"Start Orvelta when Windows starts\" in Tools > Options, and the tray launcher is waiting beside the clock each time you log on.",
    L"A hot key can start a macro from any program. Add the macro to your Favorites, choose its key, and keep the tray launcher running.",
    L"\"Run options\" in the side panel decides how a macro runs: at logon, after a question, with balloons, with a progress window and more.",
    L"More settings > Free RAM frees physical memory before a demanding program starts. It recommends the level that suits the memory you have installed.",
    L"Not sure where to begin? The wizards in Tools > Wizards ask a few questions and build a whole macro for you, step by step.",
    L"The Game Macro Wizard is not only for games. It clears the way just as well for a video editor or any other demanding application.",
    L"The Free Resources Wizard sets up a profile with fewer applications running. Run its macro whenever you need the computer to yourself.",
    L"Explorer items accept wildcards. With *.txt, a single item copies, moves or deletes all the text files of a folder.",
    L"After Move Up or Move Down, the row shows the save icon to remind you that the new order is not stored yet. Press Save to keep it, or Cancel to go back.",
    L"Right-click the tray launcher's icon beside the clock to reach all your favorite and recent macros, without opening the editor.",
    L"A macro can run by itself at a time you choose. Open it, then pick Tools > Scheduled > Add to Scheduled Tasks.",
    L"The arrow beside the Run button runs the macro and gets the editor out of the way: it can minimize it, send it to the tray or close it.",
    L"To leave an item out for a while, there is no need to remove it. Uncheck it and press Save; check it again when you want it back.",
    L"Close a tab with the middle mouse button, or from its right-click menu. When you close the last one, a New Macro takes its place.",
    L"Right-click the item list for a menu with the Edit commands, just where you are working.",
    L"Tired of one wallpaper? More settings > Cycle wallpapers shows the pictures of a folder in turn, at the pace you set.",
    L"While wallpapers cycle, their icon sits beside the clock. Right-click it to change the picture now, to pause the cycle or to end it.",
    L"Save As makes a copy of the current macro. Use it to try out a change, or to build a variation, while the first macro stays as it is.",
    L"Right-click the tool bar to make it your own: choose one of four styles, and hide the buttons you never use.",
    L"Tools > Backup saves the current macro, or all of them, in one file. Restore Backup brings them back, on this computer or on another.",
    L"Do you have a question, or an idea that would make Orvelta better? We would like to hear it. Write to {support}.",
};
static_assert(std::size(kTips) == kTipCount);

bool IsTip(int number) {
    return number >= 1 && number <= kTipCount;
}

}  // namespace

std::wstring TipText(int number) {
    return IsTip(number) ? ReplaceAll(kTips[number - 1], kAddressMark, kSupportAddress) : L"";
}

int TipAfter(int number) {
    return IsTip(number) ? number % kTipCount + 1 : 1;
}

int TipBefore(int number) {
    return number > 1 ? number - 1 : kTipCount;
}

}  // namespace orvelta::editor
