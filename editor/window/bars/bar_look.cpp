#include "editor/window/bars/bar_look.h"

namespace orvelta::editor {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr Highlight kFlatHot{{RGB(203, 218, 243)}, RGB(58, 112, 200)};
constexpr BarLook kFlatLook{
    .toolBar = {.face = {RGB(241, 239, 228)},
                .edge = RGB(200, 197, 184),
                .separator = RGB(200, 197, 184),
                .arrow = kBlack,
                .hotArrow = kBlack,
                .hot = kFlatHot,
                .pressed = {{RGB(160, 187, 230)}, kFlatHot.frame}},
    .menu = {.face = RGB(253, 253, 251),
             .gutter = {RGB(236, 234, 222)},
             .separator = RGB(200, 197, 184),
             .text = kBlack,
             .hotText = kBlack,
             .hot = kFlatHot,
             .checked = {{RGB(228, 235, 248)}, kFlatHot.frame}},
};

constexpr Highlight kSkyHot{{RGB(255, 247, 214), RGB(255, 212, 140)}, RGB(196, 132, 40)};
constexpr Highlight kSkyPressed{{RGB(250, 170, 92), RGB(255, 214, 146)}, RGB(176, 104, 24)};
constexpr BarLook kSkyLook{
    .toolBar = {.face = {RGB(232, 242, 255), RGB(156, 188, 234)},
                .edge = RGB(84, 122, 184),
                .separator = RGB(118, 152, 208),
                .arrow = RGB(20, 44, 96),
                .hotArrow = kBlack,
                .hot = kSkyHot,
                .pressed = kSkyPressed},
    .menu = {.face = RGB(248, 250, 254),
             .gutter = {RGB(232, 242, 255), RGB(164, 194, 236)},
             .separator = RGB(140, 170, 218),
             .text = kBlack,
             .hotText = kBlack,
             .hot = kSkyHot,
             .checked = kSkyPressed},
};

constexpr Highlight kNavyHot{{RGB(104, 142, 198), RGB(70, 108, 168)}, RGB(246, 206, 104), 2};
constexpr BarLook kNavyLook{
    .toolBar = {.face = {RGB(70, 100, 150), RGB(34, 56, 98)},
                .edge = RGB(226, 178, 66),
                .separator = RGB(104, 132, 178),
                .arrow = kWhite,
                .hotArrow = kWhite,
                .hot = kNavyHot,
                .pressed = {{RGB(22, 38, 72), RGB(44, 70, 116)}, kNavyHot.frame, 2}},
    .menu = {.face = RGB(255, 253, 245),
             .gutter = {RGB(70, 100, 150), RGB(48, 74, 120)},
             .separator = RGB(226, 202, 140),
             .text = RGB(24, 42, 80),
             .hotText = kWhite,
             .hot = {{RGB(88, 124, 180), RGB(58, 92, 150)}, RGB(226, 178, 66), 2},
             .checked = {{RGB(255, 232, 160), RGB(246, 206, 104)}, RGB(226, 178, 66), 2}},
};

BarLook SystemLook() {
    const COLORREF light = GetSysColor(COLOR_WINDOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF menu = GetSysColor(COLOR_MENU);
    const COLORREF selection = GetSysColor(COLOR_HIGHLIGHT);
    return {
        .toolBar = {.face = {light, face},
                    .edge = shadow,
                    .separator = shadow,
                    .arrow = GetSysColor(COLOR_BTNTEXT),
                    .hotArrow = GetSysColor(COLOR_BTNTEXT),
                    .hot = {{light, face}, shadow, 3},
                    .pressed = {{GetSysColor(COLOR_3DLIGHT), face}, GetSysColor(COLOR_3DDKSHADOW), 3}},
        .menu = {.face = menu,
                 .gutter = {menu},
                 .separator = shadow,
                 .text = GetSysColor(COLOR_MENUTEXT),
                 .hotText = GetSysColor(COLOR_HIGHLIGHTTEXT),
                 .hot = {{selection}, selection},
                 .checked = {{menu}, shadow, 3}},
    };
}

}  // namespace

BarStyle ParseBarStyle(std::wstring_view stored) {
    const bool known = stored == L"1" || stored == L"2" || stored == L"3";
    return known ? static_cast<BarStyle>(stored.front() - L'0') : BarStyle::Flat;
}

BarLook LookOf(BarStyle style) {
    switch (IsHighContrast() ? BarStyle::System : style) {
        case BarStyle::Flat:
            return kFlatLook;
        case BarStyle::Sky:
            return kSkyLook;
        case BarStyle::Navy:
            return kNavyLook;
        case BarStyle::System:
            break;
    }
    return SystemLook();
}

}  // namespace orvelta::editor
