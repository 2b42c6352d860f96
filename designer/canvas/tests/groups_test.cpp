// Adding and deleting group levels on the canvas: the band records, the bars, the captions and what moves.
#include "designer/canvas/tests/canvas_fixture.h"
#include "platform/runtime/value/number.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::utf8;

// Adds and deletes group levels on canvases built from sample layouts, then checks the band
// records, the bars and the objects around them. istr_band runs from top to bottom: header, group
// headers from outer to inner, detail, group trailers from inner to outer, summary, footer. Each
// group therefore owns two records, and bar_names shows their order. Positions are read from the
// canvas with y_of, while istr_objs must follow what is created, renamed or destroyed.
std::vector<std::string> bar_names(const rt::Ref<uo_report>& c) {
    std::vector<std::string> out;
    for (const auto& b : c->istr_band) out.push_back(utf8(b.bname));
    return out;
}

TEST_F(CanvasTest, AddingAGroupOpensEmptyBandsAroundTheDetail) {
    auto c = designed("no_group.txt");  // bars: header 100, detail 240, summary 340, footer 430
    c->uf_add_groupband(u"\"dept\" ");
    c->uf_bandfront();
    EXPECT_EQ(bar_names(c), (std::vector<std::string>{"sz__bandheader", "sz__bandheader_1", "sz__banddetail",
                                                      "sz__bandtrailer_1", "sz__bandsummary", "sz__bandfooter"}));
    EXPECT_EQ(utf8(c->istr_band[1].bcname), "↑1:分组之组头区 \"dept\" ↑");
    EXPECT_EQ(utf8(c->istr_band[3].bcname), "↑1:分组之组尾区 \"dept\" ↑");
    EXPECT_EQ(utf8(c->istr_band[1].bby), "\"dept\" ");
    EXPECT_EQ(c->istr_band[1].bbpos, 160);
    EXPECT_EQ(c->istr_band[3].bbpos, 360);
    EXPECT_EQ(c->istr_band[2].bbpos, 240);  // bbpos stays where the bar was made
    // Each new band is just its bar, 60 high. Below the header bar at 100 the group bar lands at
    // 160, and dept and the detail bar move down by 60 (164 to 224, 240 to 300). What lies below
    // the new trailer bar moves by 120, such as c_all from 304 to 424.
    struct Case {
        const char16_t* name;
        std::int32_t y;
    } cases[] = {{u"sz__bandheader", 100}, {u"sz__bandheader_1", 160}, {u"t_title", 10},
                 {u"dept", 224},           {u"sz__banddetail", 300},   {u"sz__bandtrailer_1", 360},
                 {u"c_all", 424},          {u"sz__bandsummary", 460},  {u"sz__bandfooter", 550}};
    for (const Case& k : cases) EXPECT_EQ(y_of(c, k.name), k.y) << utf8(k.name);
    EXPECT_EQ(describe(c, u"sz__bandheader_1.band"), "detail");
    EXPECT_EQ(describe(c, u"sz__bandheader_1.background.color"), "67108864");
    // The two new bars are recorded at the end of the list, header bar before trailer bar.
    EXPECT_EQ(utf8(c->istr_objs[c->istr_objs.size() - 2].obj), "sz__bandheader_1");
    EXPECT_EQ(utf8(c->istr_objs.back().obj), "sz__bandtrailer_1");
}

TEST_F(CanvasTest, SecondAddedGroupCarriesTheFirstOnesBarsAlong) {
    auto c = designed("no_group.txt");
    c->uf_add_groupband(u"\"dept\" ");
    c->uf_add_groupband(u"\"amount\" ");
    ASSERT_EQ(c->istr_band.size(), 8u);
    EXPECT_EQ(utf8(c->istr_band[2].bname), "sz__bandheader_2");
    // The second group nests inside the first, so its trailer bar comes first and the outer one
    // follows one bar height below.
    EXPECT_EQ(y_of(c, u"sz__bandtrailer_1"), y_of(c, u"sz__bandtrailer_2") + 60);
}

TEST_F(CanvasTest, DeletingTheOuterOfThreeGroupsRenumbersTheDeeperOnes) {
    auto c = designed("three_groups.txt");
    const std::int32_t detail = y_of(c, u"sz__banddetail");
    // A sort list unlike the others, so that its move from index 2 to index 1 can be seen.
    c->istr_band[2].bsort = u"g2 D, ";
    c->uf_delete_groupband(1);
    EXPECT_EQ(bar_names(c), (std::vector<std::string>{"sz__bandheader", "sz__bandheader_1", "sz__bandheader_2",
                                                      "sz__banddetail", "sz__bandtrailer_2", "sz__bandtrailer_1",
                                                      "sz__bandsummary", "sz__bandfooter"}));
    EXPECT_EQ(describe(c, u"sz__bandheader_1.text"), "↑1:分组之组头区 \"g2\" ↑");
    EXPECT_EQ(describe(c, u"sz__bandheader_2.text"), "↑2:分组之组头区 \"g3\" ↑");
    EXPECT_EQ(describe(c, u"sz__bandtrailer_1.text"), "↑1:分组之组尾区 \"g2\" ↑");
    // Describe answers "!" for an object that does not exist; with two groups left, no bar keeps
    // number 3.
    EXPECT_EQ(describe(c, u"sz__bandheader_3.type"), "!");
    EXPECT_EQ(describe(c, u"sz__bandtrailer_3.type"), "!");
    EXPECT_EQ(utf8(c->istr_band[1].bby), "\"g2\" ");
    EXPECT_EQ(utf8(c->istr_band[1].bsort), "g2 D, ");  // each group keeps its own sort list
    EXPECT_EQ(utf8(c->istr_band[2].bsort), "g3 D, amount A, ");
    EXPECT_EQ(describe(c, u"g1_t.type"), "!");  // lay in the deleted header band
    EXPECT_EQ(describe(c, u"c_g1.type"), "!");  // lay in the deleted trailer band
    EXPECT_EQ(y_of(c, u"g2_t"), 180);           // the former group 2 header band now follows the header bar
    // Only the deleted header band, 120 high, lay above the detail bar; the deleted trailer band
    // lies below it and does not count here.
    EXPECT_EQ(y_of(c, u"sz__banddetail"), detail - 120);
    for (const auto& o : c->istr_objs) {
        EXPECT_NE(utf8(o.obj), "g1_t");
        EXPECT_NE(utf8(o.obj), "sz__bandheader_3");
    }
}

struct Boundary {
    std::int32_t top;
    bool destroyed;
};

// A band reaches from the end of the previous bar to the end of its own, bars being 60 high. The
// group header band is 200 + 60 = 260 up to 340 + 59 = 399, the trailer band 560 up to 689. Only
// the top of the probe decides, even when it lies on the bar itself.
TEST_F(CanvasTest, DeletingAGroupDestroysExactlyWhatItsBandsWouldStore) {
    // one_group on the canvas: header bar 200, group header bar 340, detail 500, trailer 630, summary 690.
    const Boundary cases[] = {{200, false}, {259, false}, {260, true}, {340, true}, {399, true}, {400, false},
                              {559, false}, {560, true},  {630, true}, {689, true}, {690, false}};
    for (const Boundary& b : cases) {
        SCOPED_TRACE(b.top);
        // Deleting the group moves the bars, so each probe needs a new canvas.
        auto c = designed("one_group.txt");
        ASSERT_EQ(c->uf_modify(rt::String(u"create text(band=detail name=t_probe x=0 y=") + rt::text::to_text(b.top) +
                                   u" width=10 height=10 text='p' )",
                               u""),
                  1);
        s_dwdyn_objs probe;
        probe.obj = u"t_probe";
        // Recorded by hand, so that the canvas's list holds the probe like its other objects.
        c->istr_objs.push_back(probe);
        c->uf_delete_groupband(1);
        EXPECT_EQ(describe(c, u"t_probe.type") == "!", b.destroyed);
        EXPECT_EQ(c->istr_band.size(), 4u);
    }
}

TEST_F(CanvasTest, DeletingAGroupWhoseBarsAreGoneIsShownAndKeepsTheBandRecords) {
    auto c = designed("one_group.txt");
    ASSERT_EQ(c->uf_modify(u"destroy sz__bandtrailer_1", u""), 1);
    // A copy, so the comparison below is with the state before the attempt.
    const auto bands = c->istr_band;
    driver.answer_message_box(u"", 1);
    c->uf_delete_groupband(1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].substr(0, std::string("系统提示|").size()), "系统提示|");
    EXPECT_EQ(c->istr_band, bands);
    // The bar that still exists must survive, so the deletion is refused as a whole.
    EXPECT_EQ(describe(c, u"sz__bandheader_1.type"), "text");
}

TEST_F(CanvasTest, DeletingAGroupOutsideTheListedLevelsDoesNothing) {
    auto c = designed("one_group.txt");
    const auto before = describe(c, u"DataWindow.Syntax");
    // The layout has one group, so 1 is its only level; 2 is the first number past it.
    for (std::int32_t n : {0, 2, -1}) c->uf_delete_groupband(n);
    EXPECT_EQ(c->istr_band.size(), 6u);
    EXPECT_EQ(describe(c, u"DataWindow.Syntax"), before);
}

}  // namespace
