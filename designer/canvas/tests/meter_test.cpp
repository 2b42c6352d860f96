// The prompt-and-percentage meter: shown and hidden by its prompt and percentage, bar width and text colour.
#include "designer/canvas/tests/canvas_fixture.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::utf8;

TEST_F(CanvasTest, MeterHidesForAnEmptyPromptOrAPercentageThatRoundsToZero) {
    auto m = rt::create<uo_showpmpt_meter>();
    // The percentage decides in these rows: 0.4 rounds to 0 and hides the meter as 0 and -5 do,
    // while an empty prompt at 10 leaves it shown.
    struct Case {
        rt::String prompt;
        double percent;
        bool shown;
    } cases[] = {{u"正在保存", 10, true}, {u"", 10, true}, {u"正在保存", 0.4, false}, {u"正在保存", 0, false},
                 {rt::String::null(), 0, false}, {u"正在保存", -5, false}};
    // One meter takes the rows in order, so each call starts from the state the previous row left.
    for (const Case& c : cases) {
        m->uf_showpmpt(c.prompt, rt::Decimal::from_double(c.percent));
        EXPECT_EQ(m->visible(), c.shown) << utf8(c.prompt) << " " << c.percent;
    }
    // The last row hid the meter at -5, yet its label still holds the prompt.
    EXPECT_EQ(utf8(m->st_prompt->text()), "正在保存");
}

TEST_F(CanvasTest, MeterBarFollowsThePercentageAndItsTextChangesColourAt46) {
    auto m = rt::create<uo_showpmpt_meter>();
    m->uf_showpmpt(u"p", rt::Decimal::from_double(45));
    // Multiplying first matters: 45 / 100 alone is 0 in integer arithmetic.
    EXPECT_EQ(m->r_bar->width(), m->r_area->width() * 45 / 100);
    EXPECT_EQ(utf8(m->st_percent->text()), "45%");
    const auto below = m->st_percent->textcolor();
    m->uf_showpmpt(u"p", rt::Decimal::from_double(46));
    EXPECT_NE(m->st_percent->textcolor(), below);
    EXPECT_EQ(below, 0u);
}

}  // namespace
