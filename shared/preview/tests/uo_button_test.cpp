// The flat button through the headless driver: layout by arrangement, the looks on the way in and out, the
// toggle state, the capture and the posted clicked event.
#include <gtest/gtest.h>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/window.h"
#include "shared/preview/uo_button.h"

namespace {

class counting_button : public uo_button {
    RT_CLASS(counting_button, uo_button)

public:
    int clicks = 0;
    void clicked() { ++clicks; }
};

class w_buttons : public rt::Window {
    RT_CLASS(w_buttons, rt::Window)

public:
    rt::Ref<counting_button> uo_push;
    rt::Ref<counting_button> uo_toggle;
    void constructor() {
        for (counting_button* b : {uo_push.get(), uo_toggle.get()}) {
            b->ii_buttontype = 1;
            b->is_buttontext = u"标尺";
            b->is_picnormal = u"normal.bmp";
            b->is_picmouseover = u"over.bmp";
            b->is_picclickdown = u"down.bmp";
            b->constructor();
        }
        uo_toggle->ii_buttonstyle = 1;
        uo_toggle->move(400, 0);
    }
};

}  // namespace

RT_CLASS_TABLE(counting_button) { return table.event(u"clicked", &counting_button::clicked); }
RT_CLASS_TABLE(w_buttons) {
    return table.event(u"constructor", &w_buttons::constructor)
        .child(&w_buttons::uo_push, u"uo_push")
        .child(&w_buttons::uo_toggle, u"uo_toggle");
}

namespace {

class FlatButton : public ::testing::Test {
protected:
    void SetUp() override {
        ui.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        w = rt::create<w_buttons>();
        rt::open_window(w);
    }
    void TearDown() override { EXPECT_TRUE(failures.empty()); }

    // The edge codes drawn on the button so far and still shown (0 for none).
    std::uint32_t edge_shown(const counting_button& b) {
        const auto shown = ui.presenter().edges_shown(b);
        return shown.empty() ? 0 : shown.back().edge;
    }
    rt::String picture(const counting_button& b) const { return b.p_1->picturename(); }

    rt::testing::Driver ui;
    std::vector<std::string> failures;
    rt::Ref<w_buttons> w;
};

TEST(FlatButtonLayout, ArrangementsPlacePictureAndCaption) {
    rt::testing::Driver ui;
    struct Case {
        std::int16_t type;
        const char16_t* caption;
        std::int32_t width_before;
        std::int32_t width, height, caption_x, caption_width, picture_x;
    };
    const Case cases[] = {
        {1, u"首页", 338, 338, 90, 100, 234, 10},         {1, u"首页", 302, 302, 90, 100, 198, 10},
        {2, u"页面", 338, 260, 160, 44, 192, 93},         {2, u"打印预览", 338, 260, 160, 77, 125, 93},
        {2, u"计算最佳比例", 338, 260, 160, 50, 180, 93}, {2, u"一二三四五六七八九", 338, 260, 160, 22, 235, 93},
        {2, u"一二三四五", 338, 260, 160, 44, 192, 93},   {0, u"首页", 338, 338, 84, 96, 192, 9},
    };
    for (const Case& c : cases) {
        const auto b = rt::create<uo_button>();
        b->ii_buttontype = c.type;
        b->is_buttontext = c.caption;
        b->is_picnormal = u"normal.bmp";
        b->set_width(c.width_before);
        b->constructor();
        SCOPED_TRACE(c.type);
        EXPECT_EQ(b->width(), c.width);
        EXPECT_EQ(b->height(), c.height);
        EXPECT_EQ(b->st_1->x(), c.caption_x);
        EXPECT_EQ(b->st_1->width(), c.caption_width);
        EXPECT_EQ(b->p_1->x(), c.picture_x);
        EXPECT_EQ(b->p_1->picturename(), c.type == 0 ? rt::String() : rt::String(u"normal.bmp"));
        EXPECT_EQ(b->st_1->text(), c.type == 0 ? rt::String() : rt::String(c.caption));
        EXPECT_EQ(b->backcolor(), uo_button::kFaceColour);
        EXPECT_EQ(b->st_1->backcolor(), uo_button::kFaceColour);
        rt::destroy(b);
    }
}

TEST_F(FlatButton, HoverPressAndReleaseInsideShowTheirLooksAndPostClicked) {
    counting_button& b = *w->uo_push;
    ASSERT_TRUE(ui.move(w->uo_push, 20, 20));
    EXPECT_EQ(edge_shown(b), uo_button::bdr_raisedinner);
    EXPECT_EQ(picture(b), u"over.bmp");
    EXPECT_EQ(ui.ui().capture(), b.handle());
    ASSERT_TRUE(ui.press(w->uo_push, 20, 20));
    EXPECT_EQ(edge_shown(b), uo_button::bdr_sunkenouter);
    EXPECT_EQ(picture(b), u"down.bmp");
    EXPECT_EQ(b.clicks, 0);
    ASSERT_TRUE(ui.release(w->uo_push, b.width(), b.height()));  // on the limits is inside
    EXPECT_EQ(edge_shown(b), uo_button::bdr_raisedinner);
    EXPECT_EQ(b.clicks, 1);
    EXPECT_TRUE(b.ib_mousecaptured);
    EXPECT_FALSE(b.ib_buttonchecked);

    ASSERT_TRUE(ui.move(w->uo_push, -1, 20));  // leaving: flat, capture given up
    EXPECT_EQ(edge_shown(b), 0u);
    EXPECT_EQ(picture(b), u"normal.bmp");
    EXPECT_EQ(b.borderstyle(), 2);
    EXPECT_EQ(ui.ui().capture(), 0u);
    EXPECT_FALSE(b.ib_mousecaptured);
    EXPECT_EQ(b.open_device_contexts(), 0);
}

TEST_F(FlatButton, ComingOverWithTheLeftButtonDownShowsNoHover) {
    counting_button& b = *w->uo_push;
    b.mousemove(1, 10, 10);
    EXPECT_TRUE(b.ib_mousecaptured);
    EXPECT_EQ(edge_shown(b), 0u);
    b.mousemove(1, 400, 10);
    EXPECT_FALSE(b.ib_mousecaptured);
    b.mousemove(4, 10, 10);  // Shift held
    EXPECT_EQ(edge_shown(b), uo_button::bdr_raisedinner);
}

TEST_F(FlatButton, PressMoveOutAndReleaseOutsideRunsNoClick) {
    counting_button& b = *w->uo_push;
    ASSERT_TRUE(ui.press(w->uo_push, 20, 20));
    ASSERT_TRUE(ui.move(w->uo_push, 500, 20));  // the first move outside gives up the capture
    EXPECT_EQ(ui.ui().capture(), 0u);
    EXPECT_EQ(edge_shown(b), 0u);
    ui.release(w->uo_toggle, 100, 20);  // the release goes to what lies under the pointer
    EXPECT_EQ(b.clicks, 0);

    // A release that still reaches the captured button outside its face: flat, and clicked all the same.
    b.lbuttondown(0, 20, 20);
    b.lbuttonup(0, -5, 20);
    ui.run_to_idle();
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(edge_shown(b), 0u);
    EXPECT_FALSE(b.ib_mousecaptured);
}

TEST_F(FlatButton, ToggleKeepsThePressedLookWhileChecked) {
    counting_button& b = *w->uo_toggle;
    ASSERT_TRUE(ui.press(w->uo_toggle, 20, 20));
    EXPECT_TRUE(b.ib_buttonchecked);
    ASSERT_TRUE(ui.release(w->uo_toggle, 20, 20));
    EXPECT_EQ(edge_shown(b), uo_button::bdr_sunkenouter);
    ASSERT_TRUE(ui.move(w->uo_toggle, -1, 20));
    EXPECT_EQ(edge_shown(b), uo_button::bdr_sunkenouter) << "a checked button stays pressed when left";
    ASSERT_TRUE(ui.move(w->uo_toggle, 20, 20));
    EXPECT_EQ(picture(b), u"down.bmp");
    ASSERT_TRUE(ui.press(w->uo_toggle, 20, 20));
    EXPECT_FALSE(b.ib_buttonchecked);
    ASSERT_TRUE(ui.release(w->uo_toggle, 20, 20));
    EXPECT_EQ(edge_shown(b), uo_button::bdr_raisedinner);
    EXPECT_EQ(b.clicks, 2);

    // The press inverts the state also when the release follows outside.
    b.lbuttondown(0, 20, 20);
    b.lbuttonup(0, 999, 20);
    EXPECT_TRUE(b.ib_buttonchecked);
}

TEST_F(FlatButton, UnknownLookChangesNothingAndNoContextDrawsNoEdge) {
    counting_button& b = *w->uo_push;
    EXPECT_EQ(b.of_setbuttoneffects(static_cast<std::int32_t>(b.handle()), 7), 1);
    EXPECT_EQ(picture(b), u"normal.bmp");
    EXPECT_EQ(b.of_getbuttondevicecontext(12345), -1);
    EXPECT_EQ(b.of_setbuttoneffects(-1, 2), 1);
    EXPECT_EQ(picture(b), u"over.bmp");
    EXPECT_EQ(edge_shown(b), 0u);
}

}  // namespace
