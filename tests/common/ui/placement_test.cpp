#include "common/ui/placement.h"

#include <gtest/gtest.h>

#include "common/system/desktop.h"
#include "common/ui/form.h"
#include "common/ui/layout.h"
#include "common/ui/panels.h"

namespace orvelta::ui {
namespace {

TEST(Placement, AWindowStaysInsideTheWorkArea) {
    using enum PlacementMode;
    const struct {
        const char* name;
        SIZE size;
        RECT reference;
        PlacementMode mode;
        std::pair<LONG, LONG> expected;
    } cases[] = {
        {"work area", {200, 100}, {}, CenterOfWorkArea, {400, 350}},
        {"reference", {200, 100}, {100, 100, 500, 400}, CenterOfReference, {200, 200}},
        {"odd sizes", {51, 31}, {100, 100, 200, 201}, CenterOfReference, {125, 135}},
        {"past the right edge", {200, 100}, {900, 700, 1400, 1000}, CenterOfReference, {800, 700}},
        {"right edges aligned", {200, 100}, {890, 100, 950, 200}, CenterOfReference, {750, 100}},
        {"larger than the screen", {1200, 900}, {100, 100, 500, 400}, CenterOfReference, {0, 0}},
        {"no room beside the cursor", {200, 100}, {}, BesideCursor, {700, 250}},
    };
    for (const auto& each : cases) {
        const POINT at =
            ComputeWindowPosition(each.size, {{0, 0, 1000, 800}, each.reference, {900, 300}}, each.mode);
        EXPECT_EQ(std::pair(at.x, at.y), each.expected) << each.name;
    }
}

struct SizableForm : Form {
    explicit SizableForm(HWND owner = nullptr) : Form(owner, {L"Sizable", 6000, 3000, kSizableFrame}) {}
};

TEST(Placement, ADialogIsCentredOverItsOwnerButNeverOffTheScreen) {
    SizableForm owner;
    const Bounds size = owner.GetBounds();
    owner.Move({300, 3000, size.width - 1800, size.height + 600});
    owner.Show();
    const Bounds placed = SizableForm(owner.Handle()).GetBounds();
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 3300);

    // An owner dragged mostly past the work area's corner would take the dialog's buttons along.
    const RECT area = GetWorkArea();
    SetWindowPos(owner.Handle(), nullptr, area.right - 100, area.bottom - 50, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    RECT cornered{};
    GetWindowRect(SizableForm(owner.Handle()).Handle(), &cornered);
    EXPECT_EQ(cornered.right, area.right);
    EXPECT_EQ(cornered.bottom, area.bottom);
}

TEST(Layout, ControlsFollowTheirTags) {
    constexpr Bounds kDesign{1500, 600, 3000, 1200};
    const std::pair<const wchar_t*, Bounds> cases[] = {
        {L"varFull", {1500, 600, 9000, 4200}},
        {L"varVertical", {1500, 600, 3000, 4200}},
        {L"fixRight fixTop", {7500, 600, 3000, 1200}},
        {L"XYWD", {3000, 1200, 6000, 2400}},
        {L"LX", kDesign},
        {L"FN", kDesign},
        {L"NHW", {1500, 600, 9000, 1200}},
    };
    for (const auto& [tag, expected] : cases) {
        SizableForm form;
        form.Move({0, 0, 6000, 3000});
        Panel control(form, kDesign);
        control.SetTag(tag);
        clsLayout layout;
        layout.SetLayout(form);

        form.Move({0, 0, 12000, 6000});
        layout.RedrawLayout();
        EXPECT_EQ(control.GetBounds(), expected) << tag;

        form.Move({0, 0, 4500, 1500});
        layout.RedrawLayout();
        EXPECT_EQ(control.GetBounds(), kDesign) << tag;
    }
}

}  // namespace
}  // namespace orvelta::ui
