// The prompt box and the stand-alone percentage bar: rows of a prompt, sizing and centring, bar width and the
// colour inversion.
#include <gtest/gtest.h>

#include "designer/window/u_3d_meter.h"
#include "designer/prompt/uo_3d_showpmpt.h"
#include "platform/runtime/headless/driver.h"

namespace {

// Tests three pieces from the bottom up: the row count of a prompt, the box that sizes and centres
// its text by such rows, and the bar that grows with a percentage. The box and bar tests each
// start a headless driver before creating their object. Both reuse one object for a series of
// calls, ending with the call that takes it back to an empty state.
rt::String repeat(char16_t c, std::size_t n) { return rt::String(std::u16string(n, c)); }

TEST(PromptRows, LinesAreCountedByRowsOfTheRowWidth) {
    struct Case {
        rt::String text;
        std::int32_t rows;
    };
    // Each line takes its length divided by the row width, rounded up: 95 = 47 + 47 + 1 gives 3
    // rows. An empty line adds none, so "ab", a blank line and "c" count as 2.
    const Case cases[] = {
        {u"", 0},        {repeat(u'a', 47), 1}, {repeat(u'a', 48), 2}, {repeat(u'a', 95), 3},
        {u"ab\r\nc", 2}, {u"ab\r\n\r\nc", 2},   {u"\r\n", 0},          {u"ab\r\n", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(prompt_rows(c.text, 47), c.rows) << c.text.to_utf8();
    EXPECT_EQ(prompt_rows(u"abc", 0), 0);  // no capacity never divides by zero
}

TEST(PromptBox, ConstructionSizesTheFrameAndTextsCentreByTheirRows) {
    rt::testing::Driver driver;
    auto box = rt::create<uo_3d_showpmpt>();
    EXPECT_EQ(box->st_borderout->width(), 1184);
    EXPECT_EQ(box->st_borderin->width(), 1152);
    EXPECT_EQ(box->st_borderin->height(), 160);
    EXPECT_EQ(box->mle_pmpt->width(), 1102);
    EXPECT_EQ(box->enable_lines, 3);
    EXPECT_EQ(box->enable_chars, 40);
    EXPECT_TRUE(box->mle_pmpt->text().empty());

    struct Case {
        rt::String text;
        std::int32_t height, y;
    };
    // A row is 48 high, and the positions follow 12 + (160 - height) / 2: 68 for one row, 44 for
    // two, 20 for three. With 40 characters to a row, 41 and 81 are the first lengths that need
    // another.
    const Case cases[] = {
        {u"one row", 48, 68},
        {repeat(u'a', 41), 96, 44},
        {repeat(u'a', 81), 144, 20},
        {repeat(u'a', 400), 144, 20},  // capped at the rows that fit
    };
    for (const Case& c : cases) {
        box->uf_showpmpt(c.text);
        EXPECT_EQ(box->mle_pmpt->height(), c.height);
        EXPECT_EQ(box->mle_pmpt->y(), c.y);
        EXPECT_EQ(box->mle_pmpt->alignment(), 0);
        EXPECT_EQ(box->mle_pmpt->text(), c.text);
        EXPECT_TRUE(box->visible());
    }
    // A null prompt hides the box as well as emptying it.
    box->uf_showpmpt(rt::String::null());
    EXPECT_FALSE(box->visible());
    EXPECT_TRUE(box->mle_pmpt->text().empty());
}

TEST(PercentageBar, BarGrowsAndTheTextInvertsOnceItIsReached) {
    rt::testing::Driver driver;
    auto meter = rt::create<u_3d_meter>();
    EXPECT_FALSE(meter->rc_2->visible());
    EXPECT_EQ(meter->st_1->text().to_utf8(), "0%");

    meter->uf_set_position(rt::Decimal(std::int64_t{0}));
    meter->uf_set_position(rt::Decimal(std::int64_t{50}));
    EXPECT_EQ(meter->rc_2->width(), 809);  // 743, widened under the whole text as it inverts
    EXPECT_TRUE(meter->ib_invert);
    EXPECT_EQ(meter->st_1->text().to_utf8(), "50%");
    EXPECT_EQ(meter->st_1->textcolor(), 16777215u);
    EXPECT_EQ(meter->st_1->backcolor(), 8421376u);

    meter->uf_set_position(rt::Decimal(std::int64_t{60}));
    // The same scale that gives 743 at 50 gives about 891 here. That already reaches past 809, so
    // no widening applies, and the tolerance of 1 leaves the rounding open.
    EXPECT_NEAR(meter->rc_2->width(), 891, 1);
    EXPECT_TRUE(meter->ib_invert);
    EXPECT_EQ(meter->st_1->textcolor(), 16777215u);

    // Going back to 0 must undo the inversion: text and background colours swap back, while the
    // bar stays visible with no width.
    meter->uf_set_position(rt::Decimal(std::int64_t{0}));
    EXPECT_FALSE(meter->ib_invert);
    EXPECT_EQ(meter->rc_2->width(), 0);
    EXPECT_TRUE(meter->rc_2->visible());
    EXPECT_EQ(meter->st_1->text().to_utf8(), "0%");
    EXPECT_EQ(meter->st_1->textcolor(), 8421376u);
    EXPECT_EQ(meter->st_1->backcolor(), 16777215u);
}

}  // namespace
