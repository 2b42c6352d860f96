// The prompt-and-percentage meter: its construction over the prompt box, the two uf_showpmpt overloads, the
// percentage on the bar and its centring in the parent window.
#include <gtest/gtest.h>

#include "designer/window/dataobjects.h"
#include "designer/prompt/uo_showpmpt_meter.h"
#include "platform/engine/engine.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/window.h"

namespace {

// Follows the meter from construction through prompt and percentage calls to its destruction with
// the parent window. The fixture registers the engine and the dataobjects first, and each test
// then creates its own meter and reads the bar back through describe() on dw_1. A percentage
// passes through meter_bar_width, which is also tested alone, while the prompt is laid out by the
// inherited box. Several tests call the same meter repeatedly, so what an earlier call left on the
// bar is part of what a later check proves.
rt::String repeat(char16_t c, std::size_t n) { return rt::String(std::u16string(n, c)); }
rt::Decimal dec(const char16_t* text) { return *rt::Decimal::parse(text); }

class Meter : public ::testing::Test {
protected:
    // Runs before a test creates its meter, because the meter's dw_1 names its dataobject,
    // d_process, and the bar can only be described once that name resolves through the registry.
    void SetUp() override {
        dw::register_engine();
        registry.begin_library("test");
        window::register_dataobjects(registry);
        driver.runtime().set_registry(&registry);
    }
    std::string bar(const char16_t* path) { return meter->dw_1->describe(path).to_utf8(); }

    // Members are destroyed in reverse order, so the meter reference goes first, then the
    // registry, and the driver last. The runtime holds a plain pointer to the registry, so keep
    // the driver and registry above the meter.
    rt::testing::Driver driver;
    rt::Registry registry;
    rt::Ref<uo_showpmpt_meter> meter;
};

TEST_F(Meter, ConstructionResizesTheInheritedBoxAndAddsTheBar) {
    meter = rt::create<uo_showpmpt_meter>();
    EXPECT_EQ(meter->width(), 1381);
    EXPECT_EQ(meter->height(), 236);
    EXPECT_EQ(meter->st_borderout->width(), 1381);
    EXPECT_EQ(meter->st_borderout->height(), 236);
    EXPECT_EQ(meter->st_borderin->x(), 14);
    EXPECT_EQ(meter->st_borderin->y(), 12);
    // The inner frame is 32 narrower than the outer one (1381 - 32 = 1349), and the text box 50
    // narrower again (1299).
    EXPECT_EQ(meter->st_borderin->width(), 1349);
    EXPECT_EQ(meter->st_borderin->height(), 128);
    EXPECT_EQ(meter->mle_pmpt->x(), 41);
    EXPECT_EQ(meter->mle_pmpt->width(), 1299);
    EXPECT_EQ(meter->enable_lines, 2);
    EXPECT_EQ(meter->enable_chars, 47);  // 1299 / 27.425 = 47.36...
    EXPECT_TRUE(meter->mle_pmpt->text().empty());

    const auto children = meter->children();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_TRUE(children[3] == meter->dw_1);  // after the inherited three
    EXPECT_EQ(meter->dw_1->dataobject().to_utf8(), "d_process");
    EXPECT_EQ(meter->dw_1->x(), 14);
    EXPECT_EQ(meter->dw_1->y(), 124);
    // This is the full length of the bar: the widths expected in the percentage tests are shares
    // of 1335.
    EXPECT_EQ(meter->dw_1->width(), 1335);
    EXPECT_EQ(bar(u"percent_t.text"), "0%");
}

TEST_F(Meter, PercentageSetsTheBarWidthTextAndColour) {
    meter = rt::create<uo_showpmpt_meter>();
    struct Case {
        const char16_t* percent;
        const char* width;
        const char* text;
        const char* color;
    };
    // The width is cut to a whole number but the text keeps the percentage as given: 45.9 gives
    // 612.765, so 612, beside "45.9%". The pair 45.9 and 46 pins the point where the text colour
    // changes.
    const Case cases[] = {
        {u"1", "13", "1%", "0"},  // 1335 x 0.01 = 13.35, cut
        {u"10", "133", "10%", "0"},
        {u"45.9", "612", "45.9%", "0"},
        {u"46", "614", "46%", "3248341240"},
        {u"50", "667", "50%", "3248341240"},
        {u"100", "1335", "100%", "3248341240"},
        {u"150", "2002", "150%", "3248341240"},  // wider than the control
        {u"3000", "0", "3000%", "3248341240"},   // 40050 lies outside 16 bits
    };
    for (const Case& c : cases) {
        meter->uf_showpmpt(u"步骤", dec(c.percent));
        EXPECT_TRUE(meter->visible());
        EXPECT_EQ(bar(u"process_t.width"), c.width) << rt::String(c.percent).to_utf8();
        EXPECT_EQ(bar(u"percent_t.text"), c.text);
        EXPECT_EQ(bar(u"percent_t.color"), c.color);
    }
}

TEST(MeterBarWidth, ProductIsRoundedDownAndLimitedToSixteenBits) {
    struct Case {
        const char16_t* percent;
        std::int32_t width;
    };
    // The case -1 tells rounding down from cutting: 1335 x -0.01 = -13.35 becomes -14, not -13. At
    // the upper end 2454.45 gives 32766.9075 and still fits as 32766.
    const Case cases[] = {{u"1", 13},          {u"50", 667},  {u"100", 1335}, {u"150", 2002},
                          {u"3000", 0},        {u"-1", -14},  {u"33.3", 444}, {u"2454", 32760},
                          {u"2454.45", 32766}, {u"2454.5", 0}};  // 32767.575 lies outside before it is rounded down
    for (const Case& c : cases)
        EXPECT_EQ(meter_bar_width(dec(c.percent), 1335), c.width) << rt::String(c.percent).to_utf8();
    // A null percentage gives a width of 0 instead of a null or a failure.
    EXPECT_EQ(meter_bar_width(rt::Decimal::null(), 1335), 0);
}

TEST_F(Meter, PromptGoesThroughTheInheritedBoxFirst) {
    meter = rt::create<uo_showpmpt_meter>();
    // 47 characters are exactly one row (enable_chars), 48 high. The text is centred in the inner
    // frame, which starts at 12 and is 128 high: 12 + (128 - 48) / 2 = 52.
    meter->uf_showpmpt(repeat(u'a', 47), 10);
    EXPECT_EQ(meter->mle_pmpt->height(), 48);
    EXPECT_EQ(meter->mle_pmpt->y(), 52);
    // One character more opens a second row, and the centre moves to 12 + (128 - 96) / 2 = 28.
    meter->uf_showpmpt(repeat(u'a', 48), 10);
    EXPECT_EQ(meter->mle_pmpt->height(), 96);
    EXPECT_EQ(meter->mle_pmpt->y(), 28);
    meter->uf_showpmpt(repeat(u'a', 400), 10);
    EXPECT_EQ(meter->mle_pmpt->height(), 96);  // no more rows than fit

    // An empty prompt empties the box, but a positive percentage still shows the meter.
    meter->uf_showpmpt(u"", 50);
    EXPECT_TRUE(meter->mle_pmpt->text().empty());
    EXPECT_TRUE(meter->visible());
    EXPECT_EQ(bar(u"process_t.width"), "667");

    // Both overloads answer to the one name; the one-argument form is the prompt box's own.
    std::vector<rt::Value> one{rt::Value(rt::String(u"只有提示"))};
    // Called by name, the overload is picked by the number of arguments. The one-argument form
    // leaves the bar alone, which is why the text below is still the 50% of the call before.
    meter->call_function(u"uf_showpmpt", one);
    EXPECT_EQ(meter->mle_pmpt->text().to_utf8(), "只有提示");
    EXPECT_TRUE(meter->visible());
    EXPECT_EQ(bar(u"percent_t.text"), "50%");
    std::vector<rt::Value> two{rt::Value(rt::String(u"两个参数")), rt::Value(dec(u"20"))};
    meter->call_function(u"uf_showpmpt", two);
    EXPECT_EQ(meter->mle_pmpt->text().to_utf8(), "两个参数");
    EXPECT_EQ(bar(u"percent_t.text"), "20%");
}

TEST_F(Meter, PercentageThatRoundsToZeroOrLessHidesTheMeterAndKeepsTheBar) {
    meter = rt::create<uo_showpmpt_meter>();
    meter->uf_showpmpt(u"正在保存", 30);
    // 0.4 is the case that shows the rounding: it is above zero and still hides the meter.
    for (const char16_t* percent : {u"0", u"0.4", u"-5"}) {
        meter->uf_showpmpt(u"正在保存对象 r...", dec(percent));
        EXPECT_FALSE(meter->visible()) << rt::String(percent).to_utf8();
        EXPECT_EQ(meter->mle_pmpt->text().to_utf8(), "正在保存对象 r...");  // the prompt is set all the same
        EXPECT_EQ(bar(u"percent_t.text"), "30%");
    }
    // Hides the meter first, so that the visible state after the null call is the work of that
    // call and not a leftover.
    meter->uf_showpmpt(u"正在保存", 0);
    meter->uf_showpmpt(rt::String::null(), rt::Decimal::null());  // a null is no percentage that rounds to 0
    EXPECT_TRUE(meter->visible());
    EXPECT_TRUE(meter->mle_pmpt->text().empty());
    EXPECT_EQ(bar(u"percent_t.text"), "30%");
    // 30 lies below the colour change, so an untouched bar still has colour 0.
    EXPECT_EQ(bar(u"percent_t.color"), "0");
    meter->uf_showpmpt(u"p", dec(u"0.5"));  // rounds half away from zero to 1
    EXPECT_TRUE(meter->visible());
}

TEST_F(Meter, ConstructedInAWindowItCentresItselfThere) {
    auto w = rt::create<rt::Window>();
    w->set_width(2103);
    w->set_height(1092);
    // The parent is given at creation, and the position is worked out then: x = (2103 - 1381) / 2
    // = 361 and y = (1092 - 236) / 2 = 428.
    meter = rt::create<uo_showpmpt_meter>(w.get());
    EXPECT_TRUE(meter->iw_parent == w);
    EXPECT_EQ(meter->x(), (2103 - 1381) / 2);
    EXPECT_EQ(meter->y(), (1092 - 236) / 2);
    w->set_width(4000);  // a later resize does not move it
    EXPECT_EQ(meter->x(), (2103 - 1381) / 2);
    rt::destroy(w);  // the window owns the meter, which holds the window
    // The fixture still holds its reference here, so validity is a matter of the object having
    // been destroyed, not of references being gone.
    EXPECT_FALSE(rt::is_valid(meter));
}

}  // namespace
