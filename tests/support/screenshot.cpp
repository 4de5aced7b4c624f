#include "tests/support/screenshot.h"

#include <gtest/gtest.h>
#include <objidl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

// GDI+ needs the declarations above.
#include <gdiplus.h>

#include "common/base/paths.h"
#include "common/base/unique_handle.h"
#include "common/system/code_page.h"
#include "common/system/files.h"
#include "tests/support/folders.h"
#include "tests/support/wait.h"

namespace orvelta::test {
namespace {

constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

// Nothing tells when a painted window has reached the screen.
constexpr std::chrono::milliseconds kPaintingTime(400);

BitmapHandle CopyScreen(const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const ScreenDcHandle screen(GetDC(nullptr));
    BitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
    const MemoryDcHandle memory(CreateCompatibleDC(screen.Get()));
    SelectObject(memory.Get(), bitmap.Get());
    BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), area.left, area.top, SRCCOPY);
    return bitmap;
}

std::wstring Save(std::wstring_view name, const RECT& area) {
    std::wstring path = BuildFile(Concat(LR"(screenshots\)", name, L".png"));
    const Gdiplus::GdiplusStartupInput startup;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &startup, nullptr);
    const bool saved =
        CreateFolders(GetParentFolder(path)) &&
        Gdiplus::Bitmap(CopyScreen(area).Get(), nullptr).Save(path.c_str(), &kPngEncoder, nullptr) ==
            Gdiplus::Ok;
    Gdiplus::GdiplusShutdown(token);

    std::printf("%s build/screenshots/%s.png\n", saved ? "Saved" : "Could not save", ToUtf8(name).c_str());
    return path;
}

std::wstring SaveOncePainted(std::wstring_view name, const Window& window) {
    std::ignore = StaysTrue([] { return true; }, kPaintingTime);
    return Save(name, window.Bounds());
}

}  // namespace

std::wstring Screenshot(std::wstring_view name) {
    return SaveOncePainted(name, Window(GetDesktopWindow()));
}

std::wstring Screenshot(std::wstring_view name, const Window& window) {
    window.CatchUp();
    return SaveOncePainted(name, window);
}

COLORREF ScreenColorAt(POINT onScreen) {
    const ScreenDcHandle screen(GetDC(nullptr));
    return GetPixel(screen.Get(), onScreen.x, onScreen.y);
}

void ScreenshotFailure() {
    static std::atomic<const testing::TestInfo*> lastFailed;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test && lastFailed.exchange(test) != test) {
        const std::wstring name = Concat(FromAnsi(test->test_suite_name()), L'.', FromAnsi(test->name()));
        Save(L"failed/" + ReplaceAll(name, L"/", L"-"), Window(GetDesktopWindow()).Bounds());
    }
}

}  // namespace orvelta::test
