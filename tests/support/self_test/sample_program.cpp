// One of everything that the driver can work, in plain Win32. The status bar tells what happened last.

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>
#include <utility>

namespace orvelta::test {
namespace {

enum Id {
    kAsk = 100,
    kOpen,
    kSave,
    kFolder,
    kMinutes,
    kColour,
    kFruit,
    kRows,
    kTabs,
    kFirst,
    kSecond,
    kGreyed
};

constexpr UINT kTrayMessage = WM_APP;

HWND statusBar;

void Report(const std::wstring& event) {
    SetWindowTextW(statusBar, event.c_str());
}

template <typename T>
LRESULT Tell(HWND control, UINT message, WPARAM wParam, const T* data) {
    return SendMessageW(control, message, wParam, reinterpret_cast<LPARAM>(data));
}

wchar_t* Writable(const wchar_t* text) {
    return const_cast<wchar_t*>(text);
}

// Each control gets a place of its own, in two columns.
HWND Add(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style = 0, INT_PTR id = 0,
         int height = 22) {
    static int top = 40;
    static int left = 8;
    if (top > 400) {
        top = 40;
        left += 260;
    }
    const int y = std::exchange(top, top + height + 4);
    return CreateWindowW(className, text, WS_CHILD | WS_VISIBLE | style, left, y, 250, height, parent,
                         reinterpret_cast<HMENU>(id), nullptr, nullptr);
}

void AddSimpleControls(HWND window) {
    const HWND hiddenPanel = Add(window, WC_STATICW, L"");
    Add(hiddenPanel, WC_STATICW, L"Delay (hidden)");
    Add(hiddenPanel, WC_EDITW, L"hidden");
    Add(hiddenPanel, WC_BUTTONW, L"Hidden");
    ShowWindow(hiddenPanel, SW_HIDE);

    Add(window, WC_BUTTONW, L" &Ask ", 0, kAsk);
    Add(window, WC_BUTTONW, L"Save && close", WS_DISABLED);
    Add(window, WC_BUTTONW, L"Wait", BS_AUTOCHECKBOX);
    Add(window, WC_STATICW, L"&Delay:");
    const HWND colour = Add(window, WC_COMBOBOXW, L"", CBS_DROPDOWN, kColour, 60);
    Add(window, WC_EDITW, L"hours", WS_BORDER);
    Add(window, WC_EDITW, L"minutes", WS_BORDER, kMinutes);
    const HWND fruit = Add(window, WC_LISTBOXW, L"", WS_BORDER | LBS_NOTIFY, kFruit, 60);
    for (const wchar_t* entry : {L"Lemon", L"Orange"}) {
        Tell(colour, CB_ADDSTRING, 0, entry);
        Tell(fruit, LB_ADDSTRING, 0, entry);
    }
    SendMessageW(Add(window, PROGRESS_CLASSW, L""), PBM_SETPOS, 40, 0);
}

void AddListAndTabs(HWND window) {
    const HWND rows = Add(window, WC_LISTVIEWW, L"", WS_BORDER | LVS_REPORT, kRows, 100);
    ListView_SetExtendedListViewStyle(rows, LVS_EX_CHECKBOXES);
    const HWND tabs = Add(window, WC_TABCONTROLW, L"", 0, kTabs, 30);
    int position = 0;
    for (const wchar_t* text : {L"One", L"Two"}) {
        const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = 100, .pszText = Writable(text)};
        const LVITEMW row{.mask = LVIF_TEXT, .iItem = position, .pszText = Writable(text)};
        const TCITEMW tab{.mask = TCIF_TEXT, .pszText = Writable(text)};
        Tell(rows, LVM_INSERTCOLUMNW, position, &column);
        Tell(rows, LVM_INSERTITEMW, 0, &row);
        Tell(tabs, TCM_INSERTITEMW, position++, &tab);
    }
    ListView_SetItemText(rows, 1, 1, Writable(L"Zwölf"));
}

void AddBars(HWND window) {
    statusBar = Add(window, STATUSCLASSNAMEW, L"");
    const HWND tools = Add(window, TOOLBARCLASSNAMEW, L"", TBSTYLE_LIST);
    const TBBUTTON buttons[] = {
        {I_IMAGENONE, kFirst, TBSTATE_ENABLED, BTNS_DROPDOWN, {}, 0, reinterpret_cast<INT_PTR>(L"First")},
        {0, 0, 0, BTNS_SEP},
        {I_IMAGENONE, kGreyed, 0, BTNS_BUTTON, {}, 0, reinterpret_cast<INT_PTR>(L"Greyed")}};
    SendMessageW(tools, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(tools, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    Tell(tools, TB_ADDBUTTONSW, std::size(buttons), buttons);
    SendMessageW(tools, TB_AUTOSIZE, 0, 0);
}

void AddMenu(HWND window) {
    const HMENU more = CreatePopupMenu();
    AppendMenuW(more, MF_STRING, kSecond, L"Second");
    const HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, kOpen, L"&Open...\tCtrl+O");
    AppendMenuW(file, MF_STRING, kSave, L"Save");
    AppendMenuW(file, MF_STRING, kFolder, L"Folder");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, kGreyed, L"Greyed");
    AppendMenuW(file, MF_POPUP, reinterpret_cast<UINT_PTR>(more), L"More");
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    SetMenu(window, bar);
}

void AddTrayIcon(HWND window, const wchar_t* title) {
    NOTIFYICONDATAW icon{.cbSize = sizeof icon,
                         .hWnd = window,
                         .uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP | NIF_INFO,
                         .uCallbackMessage = kTrayMessage,
                         .hIcon = LoadIconW(nullptr, IDI_INFORMATION),
                         .szTip = L"A tip",
                         .szInfo = L"Started"};
    lstrcpyW(icon.szInfoTitle, title);
    Shell_NotifyIconW(NIM_ADD, &icon);
}

void ShowPopup(HWND window) {
    POINT cursor;
    GetCursorPos(&cursor);
    SetForegroundWindow(window);
    TrackPopupMenu(GetSubMenu(GetMenu(window), 0), 0, cursor.x, cursor.y, 0, window, nullptr);
}

void AskForFile(HWND window, decltype(GetOpenFileNameW) ask, DWORD flags) {
    wchar_t path[MAX_PATH] = L"offered.txt";
    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = window,
                         .lpstrFile = path,
                         .nMaxFile = MAX_PATH,
                         .Flags = flags};
    Report(ask(&dialog) ? path : L"cancelled");
}

void AskForFolder(HWND window) {
    wchar_t path[MAX_PATH] = L"cancelled";
    BROWSEINFOW dialog{.hwndOwner = window, .ulFlags = BIF_RETURNONLYFSDIRS};
    if (const auto folder = SHBrowseForFolderW(&dialog)) {
        SHGetPathFromIDListW(folder, path);
        ILFree(folder);
    }
    Report(path);
}

void OnCommand(HWND window, int id, int code) {
    if (id == kAsk || (id == kMinutes && code == EN_CHANGE)) {
        Report(MessageBoxW(window, L"Really?", L"Sample", MB_YESNO) == IDYES ? L"yes" : L"no");
    } else if (id == kOpen) {
        AskForFile(window, GetOpenFileNameW, 0);
    } else if (id == kSave) {
        AskForFile(window, GetSaveFileNameW, OFN_OVERWRITEPROMPT);
    } else if (id == kFolder) {
        AskForFolder(window);
    } else if (id == kColour && (code == CBN_SELCHANGE || code == CBN_EDITCHANGE)) {
        Report(code == CBN_SELCHANGE ? L"colour chosen" : L"colour typed");
    } else if (id == kFruit && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        Report(code == LBN_SELCHANGE ? L"fruit chosen" : L"fruit opened");
    } else if (id == kFirst || id == kSecond) {
        Report(id == kFirst ? L"first" : L"second");
    }
}

void OnNotify(HWND window, const NMHDR& header) {
    if (header.idFrom == kRows && header.code == NM_DBLCLK) {
        Report(L"row opened");
    } else if ((header.idFrom == kTabs && header.code == NM_RCLICK) || header.code == TBN_DROPDOWN) {
        ShowPopup(window);
    }
}

LRESULT CALLBACK HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && IsWindowVisible(window)) {
        OnCommand(window, LOWORD(wParam), HIWORD(wParam));
    } else if (message == WM_NOTIFY) {
        OnNotify(window, *reinterpret_cast<NMHDR*>(lParam));
    } else if (message == WM_INITMENUPOPUP) {
        EnableMenuItem(reinterpret_cast<HMENU>(wParam), kGreyed, MF_GRAYED);
    } else if (message == WM_HOTKEY) {
        Report(L"hot key");
    } else if (message == kTrayMessage && lParam == WM_RBUTTONUP) {
        ShowPopup(window);
    } else if (message == kTrayMessage && (lParam == WM_LBUTTONDOWN || lParam == WM_LBUTTONDBLCLK)) {
        Report(lParam == WM_LBUTTONDOWN ? L"icon clicked" : L"icon opened");
    } else if (message == WM_DESTROY) {
        NOTIFYICONDATAW icon{.cbSize = sizeof icon, .hWnd = window};
        Shell_NotifyIconW(NIM_DELETE, &icon);
        PostQuitMessage(0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int Run(const wchar_t* title) {
    InitCommonControls();
    const WNDCLASSW windowClass{.lpfnWndProc = HandleMessage,
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = L"Sample"};
    RegisterClassW(&windowClass);
    CreateWindowW(L"Sample", L"Unseen", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const HWND window = CreateWindowW(L"Sample", title, WS_OVERLAPPEDWINDOW, 200, 100, 540, 560, nullptr,
                                      nullptr, nullptr, nullptr);
    AddMenu(window);
    AddSimpleControls(window);
    AddListAndTabs(window);
    AddBars(window);
    AddTrayIcon(window, title);
    RegisterHotKey(window, 1, MOD_CONTROL, VK_F1);
    ShowWindow(window, SW_SHOWNORMAL);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace
}  // namespace orvelta::test

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* title, int) {
    return orvelta::test::Run(title);
}
