#include "runner/executors/screen_picture.h"

#include <array>

#include "common/base/text.h"
#include "common/system/registry.h"
#include "runner/executors/key_sender.h"

namespace orvelta::runner {
namespace {

using namespace std::chrono_literals;

constexpr auto kClipboardPatience = 250ms;
constexpr auto kClipboardStep = 25ms;

// On a scaled display Windows tells this program smaller sizes than the screen has, and a copy would be
// cropped. The call that switches this off exists from Windows 10 on.
class RealPixels {
public:
    RealPixels() : earlier_(Switch(kPerMonitorAware)) {}
    RealPixels(const RealPixels&) = delete;
    RealPixels& operator=(const RealPixels&) = delete;
    ~RealPixels() { Switch(earlier_); }

private:
    static constexpr INT_PTR kPerMonitorAware = -3;

    static INT_PTR Switch(INT_PTR context) {
        const auto call = reinterpret_cast<INT_PTR(WINAPI*)(INT_PTR)>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
        return call && context ? call(context) : 0;
    }

    INT_PTR earlier_;
};

// Without a foreground window, Print Screen too takes the whole screen.
RECT BoundsOf(CaptureArea area) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const RECT screen{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    RECT window{};
    RECT visible{};
    const bool onScreen = area == CaptureArea::ForegroundWindow &&
                          GetWindowRect(GetForegroundWindow(), &window) &&
                          IntersectRect(&visible, &window, &screen);
    return onScreen ? visible : screen;
}

BitmapHandle CopyFromScreen(CaptureArea area) {
    const RealPixels realPixels;
    const RECT bounds = BoundsOf(area);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;

    const ScreenDcHandle screen(GetDC(nullptr));
    const MemoryDcHandle memory(CreateCompatibleDC(screen.Get()));
    BitmapHandle picture(CreateCompatibleBitmap(screen.Get(), width, height));
    const HGDIOBJ earlier = SelectObject(memory.Get(), picture.Get());
    const bool copied = picture && BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), bounds.left,
                                          bounds.top, SRCCOPY | CAPTUREBLT);
    SelectObject(memory.Get(), earlier);
    return copied ? std::move(picture) : BitmapHandle();
}

// What a program copies has that program's window as its owner; what Print Screen copies has none.
BitmapHandle ReadFreshClipboardPicture(DWORD earlierSequence) {
    if (GetClipboardSequenceNumber() == earlierSequence || GetClipboardOwner() || !OpenClipboard(nullptr)) {
        return {};
    }
    HANDLE original = GetClipboardData(CF_BITMAP);
    BitmapHandle picture(original ? static_cast<HBITMAP>(CopyImage(original, IMAGE_BITMAP, 0, 0, 0))
                                  : nullptr);
    CloseClipboard();
    return picture;
}

// The tool would cover the screen and swallow the keys and clicks of the items that follow.
// Windows 11 gives it the key unless the user has said otherwise.
bool PrintScreenOpensSnippingTool() {
    constexpr int kFirstBuildWithThatDefault = 22621;
    const int build = ToInt(ReadRegString(
        HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion", L"CurrentBuildNumber"));
    const std::wstring choice =
        GetRegValueText(HKEY_CURRENT_USER, L"Control Panel\\Keyboard", L"PrintScreenKeyForSnippingEnabled");
    return choice.empty() ? build >= kFirstBuildWithThatDefault : choice != L"0";
}

// The key's scan code chooses between the screen and the window.
void PressPrintScreen(CaptureArea area) {
    KEYBDINPUT down{.wVk = VK_SNAPSHOT, .wScan = area == CaptureArea::Screen ? WORD{0} : WORD{1}};
    KEYBDINPUT up = down;
    up.dwFlags = KEYEVENTF_KEYUP;
    SendKeyEvents(std::array{down, up});
}

}  // namespace

BitmapHandle TakeScreenPicture(CaptureArea area, RunHost& host) {
    // Before the key, which another program may answer by dimming the screen.
    BitmapHandle directCopy = CopyFromScreen(area);
    if (PrintScreenOpensSnippingTool()) {
        return directCopy;
    }

    const DWORD sequence = GetClipboardSequenceNumber();
    PressPrintScreen(area);
    for (auto waited = 0ms; waited < kClipboardPatience; waited += kClipboardStep) {
        host.Wait(kClipboardStep);
        if (BitmapHandle picture = ReadFreshClipboardPicture(sequence)) {
            return picture;
        }
    }
    return directCopy;
}

}  // namespace orvelta::runner
