#include <gmock/gmock.h>

#include "common/system/desktop.h"
#include "common/system/mouse.h"
#include "common/system/window_contents.h"
#include "common/system/window_list.h"
#include "tests/support/driver.h"

namespace orvelta::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr DWORD kShown = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

WindowHandle MakeWindow(const std::wstring& title, DWORD style, DWORD exStyle = 0, HWND owner = nullptr,
                        const wchar_t* className = L"Static") {
    return WindowHandle(CreateWindowExW(exStyle, className, title.c_str(), style, 300, 200, 400, 300, owner,
                                        nullptr, nullptr, nullptr));
}

bool Holds(const std::vector<TitledWindow>& list, const WindowHandle& window, const std::wstring& title) {
    return testing::Value(list, testing::Contains(FieldsAre(window.Get(), title)));
}

TEST(WindowList, EachListKeepsItsKindsOfWindow) {
    const WindowHandle owner = MakeWindow(L"owner", kShown);
    const struct {
        std::wstring title;
        DWORD style;
        DWORD exStyle;
        HWND owner;
        bool titled, visible, switchable;
    } cases[] = {
        {std::wstring(2000, L'w'), kShown, 0, nullptr, true, true, true},
        {L"", kShown, 0, nullptr, false, false, false},
        {L"hidden", WS_OVERLAPPEDWINDOW, 0, nullptr, true, false, false},
        {L"tool", kShown, WS_EX_TOOLWINDOW, nullptr, true, true, false},
        {L"owned", kShown, 0, owner.Get(), true, true, false},
        {L"owned application", kShown, WS_EX_APPWINDOW, owner.Get(), true, true, true},
        {L"owned pop-up", WS_POPUP | WS_VISIBLE, WS_EX_APPWINDOW, owner.Get(), true, true, false},
        {L"child", WS_CHILD | WS_VISIBLE, 0, owner.Get(), false, false, false},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(testing::Message() << kind.title.substr(0, 20));
        const WindowHandle window = MakeWindow(kind.title, kind.style, kind.exStyle, kind.owner);
        EXPECT_EQ(Holds(ListTitledWindows(), window, kind.title), kind.titled);
        EXPECT_EQ(Holds(ListVisibleWindows(), window, kind.title), kind.visible);
        EXPECT_EQ(Holds(ListSwitchableWindows(), window, kind.title), kind.switchable);
    }
    EXPECT_FALSE(Holds(ListSwitchableWindows(owner.Get()), owner, L"owner"));
}

TEST(WindowList, APartOfATitleFindsTheTopmostWindowOfAnotherProgram) {
    const Program lower = Probe(L"lower.exe", {.title = L"Lower - \u00C9dition"}).Start();
    const Program upper = Probe(L"upper.exe", {.title = L"Upper - \u00C9dition"}).Start();
    const WindowHandle own = MakeWindow(L"Own - \u00C9dition", kShown, WS_EX_TOPMOST);

    EXPECT_EQ(GetProcessIdOfWindow(FindWindowByTitle(L"\u00E9DIT")), upper.Id());
    EXPECT_EQ(GetProcessIdOfWindow(FindWindowByTitle(L"lower")), lower.Id());
    EXPECT_EQ(FindWindowByTitle(L"Own - "), nullptr);
    EXPECT_EQ(FindWindowByTitle(L""), nullptr);

    ShowWindow(FindWindowByTitle(L"upper"), SW_HIDE);
    SetWindowPos(FindWindowByTitle(L"lower"), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetProcessIdOfWindow(FindWindowByTitle(L"dition")), lower.Id());
    EXPECT_EQ(GetProcessIdOfWindow(FindWindowByTitle(L"upper")), upper.Id());
}

TEST(WindowContents, ChildrenAndMenusAreDescribed) {
    const WindowHandle parent = MakeWindow(L"parent", kShown);
    const WindowHandle edit = MakeWindow(L"typed", WS_CHILD | ES_PASSWORD, 0, parent.Get(), L"Edit");
    const WindowHandle label = MakeWindow(L"", WS_CHILD, 0, parent.Get());
    EXPECT_THAT(ListChildWindows(parent.Get()),
                ElementsAre(FieldsAre(edit.Get(), L"Edit", L"typed", L"Yes"),
                            FieldsAre(label.Get(), L"Static", L">No text for this class<", L"No")));

    const MenuHandle bar(CreateMenu());
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 1, L"&Open");
    AppendMenuW(bar.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    EXPECT_THAT(ReadMenuTree(bar.Get()),
                ElementsAre(FieldsAre(L"&File", ElementsAre(FieldsAre(L"&Open", _)))));
}

TEST(WorkArea, AWindowIsLiftedAboveTheTaskBar) {
    const WindowHandle window = MakeWindow(L"low", WS_POPUP);
    MoveWindow(window.Get(), 50, GetWorkArea().bottom - 10, 200, 100, FALSE);
    KeepAboveTaskBar(window.Get());
    RECT frame{};
    GetWindowRect(window.Get(), &frame);
    EXPECT_THAT(frame, FieldsAre(50, GetWorkArea().bottom - 100, 250, GetWorkArea().bottom));
}

TEST(Clicks, ArriveOnceWhereTheyWereAimedAndLeaveNoButtonDown) {
    const Probe probe(L"probe.exe", {.title = L"target"});
    const Program program = probe.Start();
    const ButtonLog buttons;

    LeftClick(POINT{201, 233});
    RightClick(POINT{400, 300});
    LeftClickAt(16384, 16384);
    EXPECT_EVENTUALLY(probe.Clicks(),
                      ElementsAre(FieldsAre(Mouse::Left, 201, 233), FieldsAre(Mouse::Right, 400, 300),
                                  FieldsAre(Mouse::Left, 320, 225)));
    // As the user's own mouse sends them: a release that follows none would close a menu that the press
    // opened.
    EXPECT_THAT(buttons.Events(), ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP,
                                              WM_LBUTTONDOWN, WM_LBUTTONUP));
    EXPECT_FALSE(IsAnyKeyDown());
}

TEST(Clicks, WithoutAPlaceArriveAtTheCursor) {
    const Probe probe(L"probe.exe", {.title = L"target"});
    const Program program = probe.Start();

    // Repeated, because under Wine a late report of an earlier movement can put the cursor back.
    const auto moveAndClick = [&] {
        MoveMouse(250, 260);
        LeftClick();
        return probe.Clicks();
    };
    EXPECT_EVENTUALLY(moveAndClick(), testing::Contains(FieldsAre(Mouse::Left, 250, 260)));
}

// The runner waits for the cursor to rest where MoveMouse says it went. A clipped cursor is left out: Wine
// clips it for some programs only.
TEST(Cursor, GoesToTheNearestPixelOfTheScreen) {
    const LONG right = GetSystemMetrics(SM_CXSCREEN) - 1;
    const LONG bottom = GetSystemMetrics(SM_CYSCREEN) - 1;
    const struct {
        POINT pixel;
        POINT place;
    } cases[] = {
        {{250, 260}, {250, 260}},
        {{-40, 5000}, {0, bottom}},
        {{right + 1, -1}, {right, 0}},
    };
    for (const auto& [pixel, place] : cases) {
        EXPECT_THAT(MoveMouse(pixel.x, pixel.y), FieldsAre(place.x, place.y)) << pixel.x << ", " << pixel.y;
        // Repeated, because under Wine a late report of an earlier movement can put the cursor back.
        const auto moveAndRead = [pixel] {
            MoveMouse(pixel.x, pixel.y);
            POINT cursor{};
            GetCursorPos(&cursor);
            return std::pair(cursor.x, cursor.y);
        };
        EXPECT_EVENTUALLY(moveAndRead(), testing::Pair(place.x, place.y));
    }
}

}  // namespace
}  // namespace orvelta::test
