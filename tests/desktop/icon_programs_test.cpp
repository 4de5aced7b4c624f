#include <windows.h>

#include <gmock/gmock.h>
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <set>

#include "common/system/files.h"
#include "tests/support/driver.h"

namespace orvelta::test {
namespace {

constexpr std::wstring_view kRowMark = L"ovpending";
constexpr std::wstring_view kPrograms[] = {L"ovlaunch", L"ovprime",  L"ovconsole", L"ovhalt",  L"ovdismiss",
                                           L"ovfocus",  L"ovdaemon", L"ovfiles",   L"ovtyper", L"ovx",
                                           L"ovsentry", L"ovextra",  kRowMark};

constexpr int kSide = 16;
using Pixels = std::array<COLORREF, size_t{kSide} * kSide>;

std::wstring PathOf(std::wstring_view program) {
    return Installed(L"Common\\" + std::wstring(program) + L".exe");
}

// As a row of the item list shows it.
Pixels OnWhite(HICON icon) {
    const ScreenDcHandle screen(GetDC(nullptr));
    const BitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), kSide, kSide));
    const MemoryDcHandle dc(CreateCompatibleDC(screen.Get()));
    SelectObject(dc.Get(), bitmap.Get());
    PatBlt(dc.Get(), 0, 0, kSide, kSide, WHITENESS);
    EXPECT_TRUE(DrawIconEx(dc.Get(), 0, 0, icon, kSide, kSide, 0, nullptr, DI_NORMAL));

    Pixels pixels;
    for (int i = 0; i < kSide * kSide; ++i) {
        pixels[i] = GetPixel(dc.Get(), i % kSide, i / kSide);
    }
    return pixels;
}

Pixels ShellPicture(const std::wstring& path) {
    SHFILEINFOW info{};
    SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON);
    return OnWhite(IconHandle(info.hIcon).Get());
}

Pixels ResourcePicture(const std::wstring& path, const wchar_t* group) {
    const UniqueHandle<HMODULE, FreeLibrary> file(
        LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    const IconHandle icon(static_cast<HICON>(LoadImageW(file.Get(), group, IMAGE_ICON, kSide, kSide, 0)));
    return OnWhite(icon.Get());
}

TEST(IconPrograms, ShowTheirNoticeAndEnd) {
    for (const std::wstring_view name : kPrograms) {
        SCOPED_TRACE(ToUtf8(name));
        const Program program(PathOf(name));
        const MessageDialog box;
        EXPECT_EQ(box.Title(), L"Orvelta");
        EXPECT_EQ(box.Message(), L"Orvelta's icon resource file only.");
        EXPECT_FALSE(IsWindowShown(L"Orvelta"));
        box.Answer(IDOK);
        EXPECT_EQ(program.WaitForExit(), 0u);
    }
}

TEST(IconPrograms, StayUnder100Kilobytes) {
    for (const std::wstring_view name : kPrograms) {
        EXPECT_LT(ReadFileBytes(PathOf(name)).value().size(), 100'000u) << ToUtf8(name);
    }
}

TEST(IconPrograms, EachHasItsOwnPictureInTheShell) {
    std::set<Pixels> seen;
    for (const std::wstring_view name : kPrograms) {
        SCOPED_TRACE(ToUtf8(name));
        const std::wstring path = PathOf(name);
        const Pixels shown = ShellPicture(path);
        EXPECT_TRUE(seen.insert(shown).second) << "another program has the same picture";
        EXPECT_TRUE(shown == ResourcePicture(path, name == kRowMark ? MAKEINTRESOURCEW(1) : L"AAA"));

        // The renderer does not fail when it misses the palette: it draws a black shape.
        EXPECT_TRUE(std::ranges::any_of(shown, [](COLORREF c) { return GetRValue(c) != GetBValue(c); }));
    }
}

}  // namespace
}  // namespace orvelta::test
