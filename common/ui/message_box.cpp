#include "common/ui/message_box.h"

#include <mmsystem.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "common/system/late_function.h"
#include "common/ui/form.h"
#include "common/ui/placement.h"

namespace orvelta::ui {
namespace {

using HookHandle = UniqueHandle<HHOOK, UnhookWindowsHookEx>;

// A hook procedure takes no argument of ours. This lives from just before a box is made until it appears.
struct {
    HookHandle MsgBoxHook;
    HWND reference = nullptr;
} pendingBox;

LRESULT CALLBACK PlaceBox(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code == HCBT_ACTIVATE) {
        pendingBox.MsgBoxHook.Reset();
        PlaceWindow(
            reinterpret_cast<HWND>(wParam), pendingBox.reference,
            pendingBox.reference ? PlacementMode::CenterOfReference : PlacementMode::CenterOfWorkArea);
        return 0;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Another program's window lends only its place. As the owner it would be disabled, for good if we are ended
// meanwhile, and closing it would dismiss the question unanswered.
HWND ChooseOwner(HWND foreground) {
    if (const Form* form = Form::Innermost(); form && form->IsShown()) {
        return GetLastActivePopup(form->Handle());
    }
    const bool ours = GetWindowThreadProcessId(foreground, nullptr) == GetCurrentThreadId();
    return ours && IsWindowVisible(foreground) && Window::FromHandle(foreground) ? foreground : nullptr;
}

// The task bar and the desktop lie under every other window, at the screen's edges or across all of it: a
// box centred over the task bar would stand at the bottom edge. They come to the front when a box closes.
bool IsShellBackground(HWND window) {
    if (window == GetDesktopWindow() || window == GetShellWindow()) {
        return true;
    }
    constexpr std::wstring_view kClasses[] = {L"Shell_TrayWnd", L"Shell_SecondaryTrayWnd", L"Progman",
                                              L"WorkerW"};
    wchar_t name[32] = {};
    GetClassNameW(window, name, std::size(name));
    return std::ranges::find(kClasses, std::wstring_view(name)) != std::end(kClasses);
}

}  // namespace

int ApiMsgBox(const std::wstring& prompt, UINT style, const std::wstring& title, Sound sound,
              BoxPlace place) {
    if (sound == Sound::Question) {
        PlaySystemSound(L"SystemQuestion");
    }
    HWND foreground = GetForegroundWindow();
    HWND owner = ChooseOwner(foreground);
    const bool inFront =
        foreground && IsWindowVisible(foreground) && !IsIconic(foreground) && !IsShellBackground(foreground);

    pendingBox.reference = place == BoxPlace::OverForegroundWindow && inFront ? foreground : nullptr;
    pendingBox.MsgBoxHook.Reset(SetWindowsHookExW(WH_CBT, PlaceBox, nullptr, GetCurrentThreadId()));
    const int button = MessageBoxW(owner, prompt.c_str(), title.c_str(),
                                   style | MB_SETFOREGROUND | (owner ? 0 : MB_TOPMOST));
    pendingBox.MsgBoxHook.Reset();
    return button;
}

int ShowCenteredBox(const std::wstring& prompt, UINT style, const std::wstring& title) {
    return ApiMsgBox(prompt, style, title, Sound::None, BoxPlace::InWorkArea);
}

void ShowInformation(const std::wstring& text, const std::wstring& title) {
    ApiMsgBox(text, MB_OK | MB_ICONINFORMATION, title);
}

void ShowError(const std::wstring& text, const std::wstring& title) {
    ApiMsgBox(text, MB_OK | MB_ICONERROR, title);
}

bool AskYesNo(const std::wstring& question, const std::wstring& title) {
    return ApiMsgBox(question, MB_YESNO | MB_ICONQUESTION, title, Sound::Question) == IDYES;
}

void PlaySystemSound(const wchar_t* alias) {
    if (const auto play = LateFunction<decltype(PlaySoundW)>(L"winmm.dll", "PlaySoundW")) {
        play(alias, nullptr, SND_ALIAS | SND_ASYNC | SND_NODEFAULT);
    }
}

}  // namespace orvelta::ui
