#include "common/ui/fonts.h"
#include "tests/desktop/editor/task_editing.h"

namespace orvelta::test {
namespace {

std::vector<Window> ControlsOfClass(const Window& dialog, std::wstring_view className) {
    std::vector<Window> controls = dialog.VisibleChildren();
    std::erase_if(controls,
                  [&](const Window& control) { return !EqualsNoCase(control.ClassName(), className); });
    return controls;
}

bool TextFits(const Window& control, int taken, UINT format) {
    const MemoryDcHandle dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), ui::GetFont());
    const RECT bounds = control.Bounds();
    const LONG width = bounds.right - bounds.left - taken;
    RECT needed{.right = width};
    DrawTextW(dc.Get(), control.Caption().c_str(), -1, &needed, format | DT_CALCRECT | DT_NOPREFIX);
    return needed.right <= width && needed.bottom <= bounds.bottom - bounds.top;
}

TextList ClippedCaptions(const Window& dialog) {
    TextList clipped;
    for (const Window& label : ControlsOfClass(dialog, L"Static")) {
        if (!label.Caption().empty() && !TextFits(label, 0, DT_WORDBREAK)) {
            clipped.push_back(label.Caption());
        }
    }
    constexpr int kTickBoxWidth = 18;
    for (const Window& button : ControlsOfClass(dialog, L"Button")) {
        const bool pushed = button.Send(WM_GETDLGCODE) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
        if (!TextFits(button, pushed ? 0 : kTickBoxWidth, DT_SINGLELINE)) {
            clipped.push_back(button.Caption());
        }
    }
    return clipped;
}

Window FocusIn(const Window& dialog) {
    GUITHREADINFO thread{.cbSize = sizeof thread};
    GetGUIThreadInfo(dialog.ThreadId(), &thread);
    return Window(thread.hwndFocus);
}

// Once round with the Tab key, from the top.
std::vector<Window> TabStops(const Window& dialog) {
    std::vector<Window> stops;
    for (Window stop = FocusIn(dialog); std::ranges::find(stops, stop) == stops.end();
         stop = FocusIn(dialog)) {
        stops.push_back(stop);
        Press(VK_TAB);
        Await(L"the focus to move", [&] { return FocusIn(dialog) != stop; });
    }
    const auto help = std::ranges::find(stops, Button(dialog, L"Help"));
    std::rotate(stops.begin(), help == stops.end() ? help : help + 1, stops.end());
    return stops;
}

// Below the other, or beside it to the right.
bool IsReadAfter(const RECT& control, const RECT& other) {
    return control.top >= other.bottom || (control.left >= other.right && control.bottom > other.top);
}

class TaskLayout : public TaskEditing {
protected:
    void ExpectReadableAndInOrder(const std::wstring& view) {
        SCOPED_TRACE(ToUtf8(view));
        EXPECT_THAT(ClippedCaptions(dialog), testing::IsEmpty());
        const std::vector<Window> stops = TabStops(dialog);
        EXPECT_EQ(PlainCaption(stops.back().Caption()), L"Help");
        for (size_t stop = 1; stop < stops.size(); ++stop) {
            EXPECT_TRUE(IsReadAfter(stops[stop].Bounds(), stops[stop - 1].Bounds())) << "tab stop " << stop;
        }
    }
};

TEST_F(TaskLayout, CaptionsFitAndTabFollowsTheSteps) {
    const std::pair<const wchar_t*, TextList> editors[] = {
        {L"Start application or file", {}},
        {L"Main application", {}},
        {L"Start DOS application", {}},
        {L"Watch", {}},
        {L"End application", {}},
        {L"Unload application", {}},
        {L"Activate window", {L"Part of title"}},
        {L"Stop or start service", {}},
        {L"Keystroke", {L"Special key", L"Text"}},
        {L"Mouse action", {L"Manual"}},
    };
    for (const auto& [caption, options] : editors) {
        OpenToAdd(caption);
        ExpectReadableAndInOrder(caption);
        for (const std::wstring& option : options) {
            Click(option);
            ExpectReadableAndInOrder(option);
        }
        ClickToClose(L"Cancel");
    }
}

TEST_F(TaskLayout, SoItIsWithEveryPanelOfOperationsAndSettings) {
    const std::pair<const wchar_t*, TextList> editors[] = {
        {L"Explorer",
         {L"Copy File", L"Delete File", L"Rename File", L"Explore", L"New Folder", L"FTP - Download"}},
        {L"More settings",
         {L"Alert", L"Change wallpaper", L"Cycle wallpapers", L"Eject the following CD drive:", L"Free RAM",
          L"Screen capture", L"Shutdown", L"Password"}},
    };
    for (const auto& [caption, entries] : editors) {
        OpenToAdd(caption);
        for (const std::wstring& entry : entries) {
            Choices(L"1.").Choose(entry);
            ExpectReadableAndInOrder(entry);
        }
        ClickToClose(L"Cancel");
    }
}

}  // namespace
}  // namespace orvelta::test
