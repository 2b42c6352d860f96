// Canvas initialisation: one tall detail band, bars closing each band, objects moved below the previous bar,
// shown, movable, columns out of the tab order, everything recorded; a refused initialisation is remembered.
#include "designer/canvas/tests/canvas_fixture.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::golden;
using canvas::testing::utf8;

const s_dwdyn_objs* record_of(const rt::Ref<uo_report>& c, const char16_t* name) {
    for (const auto& o : c->istr_objs)
        if (o.obj == name) return &o;
    return nullptr;
}

TEST_F(CanvasTest, InitialisationFlattensTheBandsAndPlacesEachObjectBelowThePreviousBar) {
    auto c = designed("no_group.txt");
    EXPECT_EQ(describe(c, u"DataWindow.detail.height"), "32000");
    for (const char16_t* band : {u"header", u"summary", u"footer"})
        EXPECT_EQ(describe(c, rt::String(u"DataWindow.") + band + u".height"), "0");
    struct Case {
        const char16_t* name;
        std::int32_t y;
    } cases[] = {{u"t_title", 10},        {u"dept", 164},           {u"t_hidden", 164},       {u"c_all", 304},
                 {u"c_page", 400},        {u"sz__bandheader", 100}, {u"sz__banddetail", 240}, {u"sz__bandsummary", 340},
                 {u"sz__bandfooter", 430}};
    for (const Case& k : cases) EXPECT_EQ(y_of(c, k.name), k.y) << utf8(k.name);
    EXPECT_EQ(describe(c, u"l_head.y1"), "96");
    EXPECT_EQ(describe(c, u"t_title.band"), "detail");
    EXPECT_EQ(describe(c, u"t_title.moveable"), "1");
    EXPECT_EQ(describe(c, u"t_title.resizeable"), "1");
    EXPECT_NE(describe(c, u"l_head.moveable"), "1");
    EXPECT_EQ(describe(c, u"t_hidden.visible"), "1");
    EXPECT_EQ(describe(c, u"dept.tabsequence"), "0");
    EXPECT_EQ(describe(c, u"DataWindow.Syntax.Modified"), "no");
    EXPECT_EQ(describe(c, u"DataWindow.Detail.Color"), "16777215");
    EXPECT_FALSE(c->init_failed());
}

TEST_F(CanvasTest, RecordsKeepTheStoredBandVisibilityAndTabOrder) {
    auto c = designed("no_group.txt");
    const auto* dept = record_of(c, u"dept");
    ASSERT_NE(dept, nullptr);
    EXPECT_EQ(utf8(dept->band), "detail");
    EXPECT_EQ(utf8(dept->tabsequence), "10");
    EXPECT_EQ(utf8(dept->objtype), "column");
    const auto* hidden = record_of(c, u"t_hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(utf8(hidden->visible), "0");
    EXPECT_EQ(utf8(hidden->tabsequence), "");
    const auto* head = record_of(c, u"t_title");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(utf8(head->band), "header");
    const auto* bar = record_of(c, u"sz__banddetail");
    ASSERT_NE(bar, nullptr);  // the bars are recorded among the objects
    EXPECT_EQ(utf8(bar->band), "detail");
    EXPECT_EQ(c->istr_objs.size(), 12u);  // eight objects and four bars
}

TEST_F(CanvasTest, BarsAreFullWidthTextsInTheBandColourWithButtonFaceForTransparent) {
    auto c = designed("no_group.txt");
    EXPECT_EQ(describe(c, u"sz__bandheader.width"), "32562");
    EXPECT_EQ(describe(c, u"sz__bandheader.x"), "0");
    EXPECT_EQ(describe(c, u"sz__bandheader.height"), "60");
    EXPECT_EQ(describe(c, u"sz__bandheader.background.color"), "12632256");
    EXPECT_EQ(describe(c, u"sz__banddetail.background.color"), "67108864");
    EXPECT_EQ(describe(c, u"sz__bandheader.text"), "↑表头区↑");
    EXPECT_EQ(describe(c, u"sz__bandheader.pointer"), "SizeNS!");
}

TEST_F(CanvasTest, GroupBandsBecomeZeroHighAndTheirObjectsFollowTheirBars) {
    auto c = designed("three_groups.txt");
    for (const char16_t* band : {u"header.1", u"header.2", u"header.3", u"trailer.1", u"trailer.2", u"trailer.3"})
        EXPECT_EQ(describe(c, rt::String(u"DataWindow.") + band + u".height"), "0") << utf8(band);
    struct Case {
        const char16_t* name;
        std::int32_t y;
    } cases[] = {{u"t_title", 8}, {u"g1_t", 180}, {u"g2_t", 300}, {u"g3_t", 410},    {u"g1", 514},    {u"c_g3", 660},
                 {u"c_g2", 750},  {u"c_g1", 854}, {u"cb_1", 974}, {u"c_page", 1110}, {u"e_fore", 10}, {u"r_back", 10}};
    for (const Case& k : cases) EXPECT_EQ(y_of(c, k.name), k.y) << utf8(k.name);
    // The layers keep their objects, which still become movable.
    EXPECT_EQ(describe(c, u"e_fore.band"), "foreground");
    EXPECT_EQ(describe(c, u"r_back.band"), "background");
    EXPECT_EQ(describe(c, u"e_fore.moveable"), "1");
    EXPECT_EQ(describe(c, u"t_g2_hidden.visible"), "1");
}

TEST_F(CanvasTest, MeterShowsTheStepsAndEndsHidden) {
    auto c = canvas_from(golden("no_group.txt"));
    auto meter = rt::create<uo_showpmpt_meter>();
    c->iuo_meter = meter;
    c->ue_init();
    EXPECT_FALSE(meter->visible());
    EXPECT_EQ(utf8(meter->mle_pmpt->text()), "初始化结束");
    auto plain = designed("no_group.txt");  // without a meter the canvas comes out the same
    EXPECT_EQ(describe(plain, u"DataWindow.Syntax"), describe(c, u"DataWindow.Syntax"));
}

TEST_F(CanvasTest, RefusedInitialisationIsShownAndTheCanvasIsNeverSaved) {
    // A report colour given as an expression cannot be copied into the detail band's colour unquoted.
    auto c = canvas_from(
        u"datawindow(units=0 color=\"0~tif(1=1,255,0)\" )\r\nheader(height=10 )\r\nsummary(height=0 "
        u")\r\nfooter(height=0 )\r\ndetail(height=10 )\r\ntable()\r\n"
        u"text(name=t_1 band=detail x=0 y=0 width=10 height=10 text=\"a\" )\r\n");
    auto meter = rt::create<uo_showpmpt_meter>();
    c->iuo_meter = meter;
    driver.answer_message_box(u"", 1);
    c->ue_init();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].substr(0, std::string("初始化失败|").size()), "初始化失败|");
    EXPECT_FALSE(meter->visible());
    EXPECT_TRUE(c->init_failed());
    driver.answer_message_box(u"初始化失败，不能保存报表。", 1);
    c->ue_save();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1], "系统提示|初始化失败，不能保存报表。");
}

TEST_F(CanvasTest, NameListedTwiceIsRecordedOnce) {
    auto c = designed("one_group.txt");
    std::size_t seen = 0;
    for (const auto& o : c->istr_objs)
        if (o.obj == u"dept") ++seen;
    EXPECT_EQ(seen, 1u);
    c->istr_band.pop_back();
    ASSERT_EQ(c->create(golden("one_group.txt")), 1);  // a rebuild reloads the layout first
    c->ue_init();
    EXPECT_EQ(c->istr_band.size(), 6u);
    EXPECT_EQ(c->istr_objs.size(), 12u);
}

}  // namespace

namespace {

// Objects and bands at the layout's coordinate limits are added without overflow: in the first band they
// stay where they are; moved below a later bar past the limit, the initialisation is refused and the canvas is
// never saved. Beyond the limits the layout is refused with the object's name.
TEST_F(CanvasTest, CoordinatesAtTheLimitsAreAddedWithoutOverflowAndBeyondThemRefused) {
    const std::string base = utf8(golden("one_group.txt"));
    struct Case {
        const char* object;
        const char* path;
        const char* answer;  // the canvas's y, or "refused" for a refused initialisation
    };
    const Case cases[] = {
        {"text(name=far band=header x=1000000000 y=1000000000 width=1000000000 height=1000000000 )", "far.y",
         "1000000000"},
        {"text(name=far band=header x=-1000000000 y=-1000000000 width=0 height=0 )", "far.y", "-1000000000"},
        {"line(name=far band=header x1=0 y1=1000000000 x2=1000000000 y2=-1000000000 )", "far.y2", "-1000000000"},
        {"text(name=far band=footer x=0 y=-1000000000 )", "far.y", "-999999250"},
        {"text(name=far band=footer x=0 y=1000000000 )", "far.y", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        auto canvas = canvas_from(rt::String::from_utf8(base + c.object + "\r\n"));
        const bool refused = std::string_view(c.answer) == "refused";
        if (refused) driver.answer_message_box(u"far.y=1000000750", 1);
        canvas->ue_init();
        EXPECT_EQ(canvas->init_failed(), refused);
        if (!refused) {
            EXPECT_EQ(describe(canvas, rt::String::from_utf8(c.path)), c.answer);
        }
    }
    // Band heights beyond any paper keep the bars within the limit.
    std::string tall = base;
    tall.replace(tall.find("footer(height=50 )"), 18, "footer(height=999999999999 )");
    tall.replace(tall.find("header(height=200 "), 18, "header(height=999999999 ");
    auto canvas = canvas_from(rt::String::from_utf8(tall));
    driver.answer_message_box(u"dept_t.y=", 1);
    canvas->ue_init();
    for (const auto& b : canvas->istr_band) EXPECT_LE(b.bbpos, 1000000000);

    auto refused = rt::create<uo_report>();
    rt::String error;
    EXPECT_EQ(refused->create(rt::String::from_utf8(base + "text(name=too_far band=footer x=0 y=2147483647 )\r\n"),
                              &error),
              -1);
    EXPECT_NE(utf8(error).find("too_far.y"), std::string::npos) << utf8(error);
}

}  // namespace
