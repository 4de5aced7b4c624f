#include "common/base/paths.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"
#include "editor/controls/program_files.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/task_editor.h"
#include "editor/tasks/watch_fields.h"

namespace orvelta::editor {
namespace {

using Event = WatchFields::Event;

class efrmWatch : public FieldsEditor<WatchFields> {
public:
    explicit efrmWatch(const EditorRequest& request)
        : FieldsEditor(request, L"Watch", L"PICTURE_WATCH", ui::HelpTopic::Watch) {}

private:
    void Display(const WatchFields& fields) override {
        optStartApp.SelectInGroup(static_cast<size_t>(fields.event));
        txApp.SetText(fields.watched);
        txAppStart.SetText(fields.fileToStart);
        ckWait.SetChecked(fields.keepWatching);
        ckBalloon.SetChecked(fields.noBalloon);
    }

    WatchFields Read() const override {
        return {static_cast<Event>(optStartApp.SelectedInGroup()), txApp.Text(), txAppStart.Text(),
                ckWait.IsChecked(), ckBalloon.IsChecked()};
    }

    void ClearInputs() override { Display({.event = Read().event, .noBalloon = ckBalloon.IsChecked()}); }

    // A folder reports its changes by itself, so it has no interval.
    void OnEventChanged() { picDelay.Show(!optFolder.IsSelected()); }

    void ChooseWatched() {
        if (optFolder.IsSelected()) {
            FillWithFolder(txApp, L"Select a folder to watch");
        } else if (const auto path = ui::ShowOpenDialog(
                       Handle(), {.title = L"Open an Application to Watch", .filter = kExecutablesFilter})) {
            txApp.SetText(GetFileName(*path));
        }
    }

    void ChooseFileToStart() {
        const auto path = ui::ShowOpenDialog(
            Handle(),
            {.title = L"Open a File", .filter = Concat(ui::kAllFilesFilter, L'|', kExecutablesFilter)});
        if (path && path->ends_with(L"lnk")) {
            ui::ShowInformation(L"Please, do not open a link, open its executable (.exe)!");
        } else if (path) {
            txAppStart.SetText(*path);
        }
    }

    const ui::Action onEvent_ = [this] { OnEventChanged(); };

    ui::Label lblEvent{*this, L"1. Watch if:", kInDialog.Label(135)};
    ui::OptionButton optStartApp{*this, L"application starts", kInDialog.Item(420, 0, 1770), onEvent_};
    ui::OptionButton optEndApp{optStartApp, L"application ends", kInDialog.Item(420, 1860, 1740), onEvent_};
    ui::OptionButton optFolder{optStartApp, L"folder content changes", kInDialog.Item(420, 3690, 2310),
                               onEvent_};

    ui::Label lblApp{*this, L"2. Application or folder to watch:", kInDialog.Label(930)};
    ui::Button chaOpenApp{*this, L" Open ", kInDialog.Button(1200), [this] { ChooseWatched(); }};
    ui::TextBox txApp{*this, kInDialog.BoxBeside(1200)};

    ui::Label lblStart{
        *this,
        L"3. If the watched folder was changed or application is started or ended then start the "
        L"following file or application (NOTE: you can select another macro too!):",
        kInDialog.Label(1770, 3)};
    ui::Button chaAppStartIn{*this, L" Open ", kInDialog.Button(2430), [this] { ChooseFileToStart(); }};
    ui::TextBox txAppStart{*this, kInDialog.BoxBeside(2430)};

    ui::Label lblOptions{*this, L"4. Watch options:", kInDialog.Label(3030)};
    ui::CheckBox ckWait{*this, L"Keep watching", kInDialog.Item(3315, 0, 1770)};
    ui::CheckBox ckBalloon{*this, L"Don't show balloon tip", kInDialog.Item(3315, 1860, 2400)};

    DelayStep picDelay{*this, kInDialog.Area(3825, DelayBoxes::kHeight),
                       L"5. Watch every (hr:min:sec) (NOTE: the delay works as the watch interval):", 1};
};

}  // namespace

void ShowWatchEditor(const EditorRequest& request) {
    efrmWatch(request).Run();
}

}  // namespace orvelta::editor
