#include "tests/support/dialogs.h"

#include <dlgs.h>
#include <shlobj.h>

#include <algorithm>

#include "tests/support/controls.h"
#include "tests/support/remote.h"
#include "tests/support/wait.h"

namespace orvelta::test {
namespace {

constexpr int kMessageTextId = 0xFFFF;

bool IsSystemDialog(const Window& window) {
    return window.ClassName() == L"#32770";
}

Window ItemOf(const Window& dialog, int id) {
    return Window(GetDlgItem(dialog.Handle(), id));
}

bool IsFileDialog(const Window& window) {
    return IsSystemDialog(window) && (ItemOf(window, cmb13) || ItemOf(window, edt1)) && ItemOf(window, cmb1);
}

bool IsFolderTree(const Window& window) {
    return IsSystemDialog(window) && FindWindowExW(window.Handle(), nullptr, WC_TREEVIEWW, nullptr);
}

// A 32-bit program on 64-bit Windows picks a folder with the file dialog, which takes the folder by its name.
bool IsFolderDialog(const Window& window) {
    return IsFolderTree(window) || (IsFileDialog(window) && !ItemOf(window, cmb1).IsVisible());
}

// Depending on the flags, the name is typed into a combo box or a plain text box.
TextBox FileNameBox(const Window& dialog) {
    const Window combo = ItemOf(dialog, cmb13);
    return TextBox(combo.IsVisible() ? Control(combo, WC_COMBOBOXW) : dialog);
}

void ClickItem(const Window& dialog, int id) {
    const Window button = ItemOf(dialog, id);
    if (!button.IsVisible()) {
        Fail(Concat(Quoted(dialog.Caption()), L" has no button with the id ", std::to_wstring(id)));
    }
    Button(dialog, button.Caption()).Click();
}

void CloseWith(const Window& dialog, int id) {
    ClickItem(dialog, id);
    dialog.WaitUntilGone();
}

}  // namespace

MessageDialog::MessageDialog()
    : Window(WaitForWindowThat(L"a message box", IsMessageBox)),
      title_(Caption()),
      message_(ItemOf(*this, kMessageTextId).Caption()) {}

void MessageDialog::Answer(int button) const {
    CloseWith(*this, button);
}

std::wstring AnswerMessage(int button) {
    const MessageDialog box;
    box.Answer(button);
    return box.Message();
}

bool IsMessageBox(const Window& window) {
    // Every other dialog of the system holds more than texts and buttons.
    return IsSystemDialog(window) && ItemOf(window, kMessageTextId) &&
           std::ranges::all_of(window.VisibleChildren(), [](const Window& child) {
               return child.ClassName() == WC_STATICW || child.ClassName() == WC_BUTTONW;
           });
}

bool IsMessageShown() {
    return std::ranges::any_of(
        TopLevelWindows(), [](const Window& window) { return window.IsVisible() && IsMessageBox(window); });
}

FileDialog::FileDialog() : Window(WaitForWindowThat(L"a file dialog", IsFileDialog)) {}

std::wstring FileDialog::FileName() const {
    return FileNameBox(*this).Text();
}

void FileDialog::Choose(std::wstring_view path) const {
    FileNameBox(*this).SetText(path);
    ClickItem(*this, IDOK);
}

void FileDialog::Type(std::wstring_view text) const {
    // What the box holds stays, as it does for a user who goes on typing.
    if (const TextBox box = FileNameBox(*this); !box.HasFocus()) {
        box.RealClick();
    }
    test::Type(text);
    Press(Keys(VK_RETURN));
}

void FileDialog::Cancel() const {
    CloseWith(*this, IDCANCEL);
}

FolderDialog::FolderDialog() : Window(WaitForWindowThat(L"the folder picker", IsFolderDialog)) {}

void FolderDialog::Choose(const std::wstring& folder) const {
    if (IsFolderTree(*this)) {
        Send(BFFM_SETSELECTIONW, TRUE, RemoteText(*this, folder).Address());
    } else {
        FileNameBox(*this).SetText(folder);
    }
    CloseWith(*this, IDOK);
}

void FolderDialog::Cancel() const {
    CloseWith(*this, IDCANCEL);
}

}  // namespace orvelta::test
