#include <gtest/gtest.h>

#include <string>

#include "platform/core/resources.h"
#include "platform/core/virtual_keys.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

class KeysAndDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        resources().clear();
        RegisterVelmResources();
    }
};

TEST_F(KeysAndDialogs, AcceleratorTable100) {
    const AcceleratorResource* table = resources().accelerators(velm::kMainAccelerators);
    ASSERT_NE(table, nullptr);
    struct Expected {
        bool virtualKey;
        int key;
        ShiftState shift;
        int command;
    };
    const Expected expected[] = {
        {false, 26, NoShift, 24321}, {false, 24, NoShift, 24322},  {false, 3, NoShift, 24323},
        {false, 22, NoShift, 24324}, {true, vk::F9, NoShift, 600}, {true, 'S', CtrlDown, 24333},
        {true, 'R', CtrlDown, 312},  {true, 'K', CtrlDown, 3754},  {true, 'E', CtrlDown, 3750},
        {false, 25, NoShift, 24340},  // Redo, beyond the old table
    };
    ASSERT_EQ(table->entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Accelerator& a = table->entries[i];
        EXPECT_EQ(a.virtualKey, expected[i].virtualKey) << i;
        EXPECT_EQ(a.key, expected[i].key) << i;
        EXPECT_EQ(a.shift, expected[i].shift) << i;
        EXPECT_EQ(a.command, expected[i].command) << i;
    }
}

TEST_F(KeysAndDialogs, SheetDialog105) {
    const DialogResource* d = resources().dialog(velm::kSheetDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->place, (Rect{0, 1, 359, 229}));
    EXPECT_EQ(d->fontFace, "MS Sans Serif");
    EXPECT_EQ(d->fontPointSize, 8);
    EXPECT_EQ(d->style & (style::Child | style::Visible | style::Border | style::Caption),
              style::Child | style::Visible | style::Border);

    struct Expected {
        int id;
        ControlKind kind;
        const char* libraryClass;
        Rect place;
        bool visible;
        bool border;
        const char* name;
    };
    const Expected expected[] = {
        {101, ControlKind::Library, "VTSS.VBX;SSView;Sheet101", {0, 21, 359, 192}, true, true, ""},
        {106, ControlKind::Edit, "", {30, 4, 326, 12}, true, true, ""},
        {104,
         ControlKind::Library,
         "MHMQ200.VBX;MhMarque;",
         {15, 4, 10, 12},
         false,
         false,
         "IDC_MHMQ_CHECK"},
        {103,
         ControlKind::Library,
         "MHMQ200.VBX;MhMarque;",
         {2, 4, 10, 12},
         false,
         false,
         "IDC_MHMQ_X"},
        {102,
         ControlKind::Library,
         "VTSS.VBX;SSEdit;SSEdit102",
         {32, 4, 324, 12},
         false,
         true,
         "IDC_SSEDIT1"},
    };
    ASSERT_EQ(d->controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ControlResource& c = d->controls[i];
        const Expected& e = expected[i];
        EXPECT_EQ(c.id, e.id) << i;
        EXPECT_EQ(c.kind, e.kind) << e.id;
        EXPECT_EQ(c.libraryClass, e.libraryClass) << e.id;
        EXPECT_EQ(c.place, e.place) << e.id;
        EXPECT_EQ((c.style & style::Visible) != 0, e.visible) << e.id;
        EXPECT_EQ((c.style & style::Border) != 0, e.border) << e.id;
        EXPECT_EQ(c.name, e.name) << e.id;
        EXPECT_TRUE(c.style & style::Child) << e.id;
    }
    const style::Bits viewStyle = d->controls[0].style;
    EXPECT_TRUE(viewStyle & style::HScroll);
    EXPECT_TRUE(viewStyle & style::VScroll);
    EXPECT_TRUE(viewStyle & style::TabStop);
    EXPECT_TRUE(d->controls[1].style & style::TabStop);
}

TEST_F(KeysAndDialogs, UndoCopyDialog960StaysHidden) {
    const DialogResource* d = resources().dialog(velm::kUndoCopyDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->place, (Rect{6, 12, 215, 117}));
    EXPECT_FALSE(d->style & style::Visible);
    ASSERT_FALSE(d->controls.empty());
    const ControlResource& view = d->controls[0];
    EXPECT_EQ(view.id, 970);
    EXPECT_EQ(view.libraryClass, "VTSS.VBX;SSView;Sheet102");
    EXPECT_EQ(view.place, (Rect{4, 28, 204, 81}));
    EXPECT_FALSE(view.style & style::Visible);
    for (std::size_t i = 1; i < d->controls.size(); ++i)
        EXPECT_GE(d->controls[i].place.y, d->place.height)
            << "text " << i << " lies below the visible area";
}

}  // namespace
