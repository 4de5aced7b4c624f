#include "common/ui/form_icon.h"

#include <gtest/gtest.h>

#include "common/base/unique_handle.h"

namespace orvelta::test {
namespace {

WindowHandle MakeWindow(HWND owner) {
    return WindowHandle(
        CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr));
}

// 0 when the window has no such icon.
LONG IconWidth(const WindowHandle& window, WPARAM kind) {
    ICONINFO info{};
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    GetIconInfo(reinterpret_cast<HICON>(SendMessageW(window.Get(), WM_GETICON, kind, 0)), &info);
    const BitmapHandle mask(info.hbmMask);
    const BitmapHandle colours(info.hbmColor);
    BITMAP bitmap{};
    GetObjectW(mask.Get(), sizeof bitmap, &bitmap);
    return bitmap.bmWidth;
}

TEST(SetFormIcon, SetsBothSizesAndReachesOnlyTheTopOwnerWhenAsked) {
    const WindowHandle top = MakeWindow(nullptr);
    const WindowHandle middle = MakeWindow(top.Get());
    const WindowHandle form = MakeWindow(middle.Get());

    ui::SetFormIcon(form.Get(), L"AAA", false);
    ui::SetFormIcon(form.Get(), L"MISSING", true);
    EXPECT_EQ(IconWidth(form, ICON_BIG), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(IconWidth(form, ICON_SMALL), GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(IconWidth(top, ICON_BIG), 0);

    ui::SetFormIcon(form.Get(), L"AAA", true);
    EXPECT_EQ(IconWidth(top, ICON_BIG), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(IconWidth(top, ICON_SMALL), GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(IconWidth(middle, ICON_BIG), 0);
}

}  // namespace
}  // namespace orvelta::test
