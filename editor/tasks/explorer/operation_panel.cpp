#include "editor/tasks/explorer/operation_panel.h"

#include "common/base/paths.h"
#include "common/ui/file_dialogs.h"
#include "editor/controls/places.h"
#include "editor/controls/program_files.h"
#include "editor/tasks/explorer/ftp_panel.h"

namespace orvelta::editor {
namespace {

using Collision = ExplorerFields::Collision;

// Asks for a file or a folder, whichever the operation acts on. False when the user cancels.
bool AskForSource(const ExplorerOperation& operation, ui::TextBox& box,
                  const wchar_t* fileTitle = L"Open a File", const wchar_t* folderTitle = L"Source Folder") {
    const auto path = operation.actsOnFolder ? ui::BrowseForFolder(box.FormHandle(), folderTitle)
                                             : ui::ShowOpenDialog(box.FormHandle(), {.title = fileTitle});
    if (path) {
        box.SetText(*path);
    }
    return path.has_value();
}

class CopyOrMovePanel : public OperationPanel {
public:
    explicit CopyOrMovePanel(ui::Window& editor) : OperationPanel(editor) {}

    void Display(const ExplorerFields& fields) override {
        txSource.SetText(fields.source);
        txTarget.SetText(fields.target);
        ckProgress.SetChecked(fields.showProgress);
        ckOverwrite.SetChecked(fields.collision == Collision::Overwrite);
        ckUnique.SetChecked(fields.collision == Collision::MakeUnique);
    }

    ExplorerFields Read() const override {
        const Collision unlessUnique = ckOverwrite.IsChecked() ? Collision::Overwrite : Collision::Ask;
        return {.source = txSource.Text(),
                .target = txTarget.Text(),
                .showProgress = ckProgress.IsChecked(),
                .collision = ckUnique.IsChecked() ? Collision::MakeUnique : unlessUnique};
    }

    void ClearFields() override {
        txSource.Clear();
        txTarget.Clear();
    }

private:
    static void Exclude(const ui::CheckBox& changed, ui::CheckBox& other) {
        if (changed.IsChecked()) {
            other.SetChecked(false);
        }
    }

    void ChooseTarget() {
        if (const auto folder = ui::BrowseForFolder(FormHandle(), L"Target Folder")) {
            txTarget.SetText(AddBackslash(*folder));
        }
    }

    ui::Label lblPaths{*this, L"3. Select the source (files to be copied or moved) and the target folder:",
                       kInPanel.Label(0)};
    ui::Button chaSource{*this, L" Source ", kInPanel.Button(270),
                         [this] { AskForSource(Operation(), txSource); }};
    ui::TextBox txSource{*this, kInPanel.BoxBeside(270)};
    ui::Button chaTarget{*this, L" Target ", kInPanel.Button(720), [this] { ChooseTarget(); }};
    ui::TextBox txTarget{*this, kInPanel.BoxBeside(720)};

    ui::Label lblOptions{*this, L"4. Copy and Move options:", kInPanel.Label(1275)};
    ui::CheckBox ckProgress{*this, L"Show progress", kInPanel.Item(1560, 0, 1650)};
    ui::CheckBox ckOverwrite{*this, L"Overwrite", kInPanel.Item(1560, 1740, 1290),
                             [this] { Exclude(ckOverwrite, ckUnique); }};
    ui::CheckBox ckUnique{*this, L"Make unique", kInPanel.Item(1560, 3120, 1500),
                          [this] { Exclude(ckUnique, ckOverwrite); }};
};

class DeletePanel : public OperationPanel {
public:
    explicit DeletePanel(ui::Window& editor) : OperationPanel(editor) {}

    void Display(const ExplorerFields& fields) override {
        txPath.SetText(fields.source);
        (fields.permanently ? optPermanently : optRecycle).Select();
        ckProgress.SetChecked(fields.showProgress);
    }

    ExplorerFields Read() const override {
        return {.source = txPath.Text(),
                .showProgress = ckProgress.IsChecked(),
                .permanently = optPermanently.IsSelected()};
    }

    void ClearInputs() override { Display({.showProgress = ckProgress.IsChecked()}); }

private:
    ui::Label lblPath{*this, L"3. Select the file to delete (or files, using wildcards):", kInPanel.Label(0)};
    ui::Button chaSource{*this, L" Source ", kInPanel.Button(270),
                         [this] { AskForSource(Operation(), txPath); }};
    ui::TextBox txPath{*this, kInPanel.BoxBeside(270)};

    ui::Label lblTarget{*this, L"4. Target:", kInPanel.Label(825)};
    ui::OptionButton optRecycle{*this, keyword::kRecycleBin, kInPanel.Item(1110, 0, 1410)};
    ui::OptionButton optPermanently{optRecycle, keyword::kPermanentlyDelete, kInPanel.Item(1110, 1500, 2100)};

    ui::Label lblOption{*this, L"5. Option:", kInPanel.Label(1575)};
    ui::CheckBox ckProgress{*this, L"Show progress", kInPanel.Item(1860, 0, 1650)};
};

class RenamePanel : public OperationPanel {
public:
    explicit RenamePanel(ui::Window& editor) : OperationPanel(editor) {}

    void Display(const ExplorerFields& fields) override {
        txPath.SetText(fields.source);
        txNewName.SetText(fields.target);
    }

    ExplorerFields Read() const override { return {.source = txPath.Text(), .target = txNewName.Text()}; }

private:
    void ChooseSource() {
        if (AskForSource(Operation(), txPath, L"File to be renamed", L"Folder to be renamed")) {
            txNewName.SetText(txPath.Text());
        }
    }

    ui::Label lblPath{*this, L"3. Select the file to be renamed:", kInPanel.Label(0)};
    ui::Button chaOpen{*this, L" Open ", kInPanel.Button(270), [this] { ChooseSource(); }};
    ui::TextBox txPath{*this, kInPanel.BoxBeside(270)};

    ui::Label lblNewName{*this, L"4. Write the new file's name (don't delete the extension):",
                         kInPanel.Label(825)};
    ui::TextBox txNewName{*this, kInPanel.Box(1095)};
};

class ExplorePanel : public OperationPanel {
public:
    explicit ExplorePanel(ui::Window& editor) : OperationPanel(editor) {}

    void Display(const ExplorerFields& fields) override { txFolder.SetText(fields.source); }
    ExplorerFields Read() const override { return {.source = txFolder.Text()}; }

private:
    ui::Label lblFolder{*this, L"3. Select the folder to explore:", kInPanel.Label(0)};
    ui::Button chaSource{*this, L" Source ", kInPanel.Button(270),
                         [this] { FillWithFolder(txFolder, L"Explore..."); }};
    ui::TextBox txFolder{*this, kInPanel.BoxBeside(270)};
};

class NewFolderPanel : public OperationPanel {
public:
    explicit NewFolderPanel(ui::Window& editor) : OperationPanel(editor) {}

    void Display(const ExplorerFields& fields) override {
        txLocation.SetText(fields.target);
        txName.SetText(fields.source);
    }

    ExplorerFields Read() const override { return {.source = txName.Text(), .target = txLocation.Text()}; }

private:
    ui::Label lblLocation{*this, L"3. Select where the New Folder should be created:", kInPanel.Label(0)};
    ui::Button chaSelect{*this, L" Select ", kInPanel.Button(270),
                         [this] { FillWithFolder(txLocation, L"Create New Folder in..."); }};
    ui::TextBox txLocation{*this, kInPanel.BoxBeside(270)};

    ui::Label lblName{*this, L"4. Write the New Folder's name:", kInPanel.Label(825)};
    ui::TextBox txName{*this, kInPanel.Box(1095)};
};

}  // namespace

OperationPanel::OperationPanel(ui::Window& editor) : Panel(editor, kChoicePanelPlace) {
    Hide();
}

std::unique_ptr<OperationPanel> MakeOperationPanel(ExplorerFamily family, ui::Window& editor) {
    switch (family) {
        case ExplorerFamily::CopyOrMove:
            return std::make_unique<CopyOrMovePanel>(editor);
        case ExplorerFamily::Delete:
            return std::make_unique<DeletePanel>(editor);
        case ExplorerFamily::Rename:
            return std::make_unique<RenamePanel>(editor);
        case ExplorerFamily::Explore:
            return std::make_unique<ExplorePanel>(editor);
        case ExplorerFamily::NewFolder:
            return std::make_unique<NewFolderPanel>(editor);
        case ExplorerFamily::Ftp:
            return std::make_unique<FtpPanel>(editor);
        case ExplorerFamily::None:
            break;
    }
    return nullptr;
}

}  // namespace orvelta::editor
