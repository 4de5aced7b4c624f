#include "common/store/ftp_profile.h"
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
        Photograph(L"layout-" + ReplaceAll(view, L":", L""));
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
            ExpectReadableAndInOrder(Concat(caption, L"-", option));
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
            ExpectReadableAndInOrder(Concat(caption, L"-", entry));
        }
        ClickToClose(L"Cancel");
    }
}

// Edit mode moves and swaps controls: lists get shorter, text boxes and other buttons appear.
TEST_F(TaskLayout, SoItIsWhenAnItemOfEachKindIsEdited) {
    ASSERT_TRUE(WriteFtpProfile({.name = L"Site"}));
    const std::wstring picture = SourceFile(L"tests/common/system/pictures/baseline.jpg");
    const std::pair<const wchar_t*, std::wstring> items[] = {
        {L"Start application or file", L"Start|C:\\a.exe||C:\\|Normal|00:00:00|No|-"},
        {L"Main application", L"Main|C:\\a.exe||C:\\|Normal|00:00:00|Main|-"},
        {L"Start DOS application", L"DOS|a.exe||-|Normal|00:00:00|-|-"},
        {L"Watch", L"Watch|a.exe|If it ends...|C:\\b.ovx|Show Balloon|00:00:05|No|-"},
        {L"Watch", L"Watch|C:\\In|Content changes...|C:\\b.ovx|-|00:00:00|Yes|-"},
        {L"End application", L"End|a.exe|End Application|-|-|00:00:00|-|-"},
        {L"Unload application", L"Unload|Title|Quit|-|-|00:00:00|-|-"},
        {L"Activate window", L"Active|Title|Active Window|All title|-|00:00:00|-|-"},
        {L"Activate window", L"Active|Tit|Active Window|Part of title|-|00:00:00|-|-"},
        {L"Stop or start service", L"Service|Spooler|Stop|-|-|00:00:00|-|-"},
        {L"Keystroke", L"Keystroke|Shortkey|Ctrl+s|^s|Ctrl|00:00:00|-|s"},
        {L"Keystroke", L"Keystroke|Special key|ENTER|{ENTER}|-|00:00:00|-|-"},
        {L"Keystroke", L"Keystroke|Text|abc|abc|-|00:00:00|-|-"},
        {L"Mouse action", L"Mouse Event|Mouse Action|Double click|1, 2|1|00:00:00|2|-"},
        {L"Explorer", L"Explorer|C:\\a.txt|Copy File|C:\\b\\|-|00:00:00|-|No"},
        {L"Explorer", L"Explorer|*.tmp|Delete File|Recycle Bin|-|00:00:00|-|-"},
        {L"Explorer", L"Explorer|C:\\a.txt|Rename File|C:\\b.txt|-|00:00:00|-|-"},
        {L"Explorer", L"Explorer|C:\\Work|Explore|C:\\Work|Normal|00:00:00|-|-"},
        {L"Explorer", L"Explorer|Reports|New Folder|C:\\Work|-|00:00:00|-|-"},
        {L"Explorer", L"Explorer|C:\\a.zip|FTP - Upload|a.zip|Progress|00:00:00|Wait|Site"},
        {L"More settings", L"Command|Alert|Reminder|Text|-|00:00:00|-|-"},
        {L"More settings", Concat(L"Command|Change wallpaper|Wallpaper|", picture, L"|Center|00:00:00|-|-")},
        {L"More settings", L"Cycle|Cycle wallpapers|Sort|C:\\P|Auto|00:05:00|Yes|No Balloon"},
        {L"More settings", L"Command|Delay (hr:min:sec)|Delay|-|-|00:00:09|-|-"},
        {L"More settings", L"Command|CD Drive|Eject|D:|-|00:00:00|-|-"},
        {L"More settings", L"Command|Free RAM|Free RAM|Low (fast)|-|00:00:00|-|-"},
        {L"More settings", L"Command|Minimize all windows|Minimize|All windows|-|00:00:00|-|-"},
        {L"More settings", L"Command|Screen capture|Screen|C:\\a.jpg|85|00:00:00|-|Make Unique"},
        {L"More settings", L"Command|Shutdown|Default|-|-|00:00:00|-|-"},
    };
    StartWith(items);
    for (size_t row = 0; row < std::size(items); ++row) {
        const wchar_t* caption = items[row].first;
        OpenToEdit(row, caption);
        ExpectReadableAndInOrder(Concat(caption, L"-edit-", std::to_wstring(row + 1)));
        ClickToClose(L"Cancel");
    }
}

}  // namespace
}  // namespace orvelta::test
