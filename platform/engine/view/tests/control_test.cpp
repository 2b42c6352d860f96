// The control's views: the object under the pointer in the definition and data views, scroll positions,
// and the moving and sizing of objects by the control itself through Modify.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/datawindow/control.h"
#include "platform/engine/view/pages.h"
#include "platform/engine/datawindow/report_rows.h"
#include "platform/engine/view/screen.h"
#include "platform/engine/view/tests/view_fixture.h"

namespace dw::view {
namespace {

// The design canvas as the designer builds it: everything in a detail band 32000 high, a band bar in
// front of the objects it crosses, a line, and an object that can be moved and sized.
const char* const kCanvas =
    "datawindow(processing=0 units=0 color=16777215 )\r\n"
    "header(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=32000 )\r\n"
    "table(column=(type=char(10) name=amount dbname=\"amount\" ) )\r\n"
    "text(name=t_1 visible=\"1\" band=detail x=100 y=100 width=300 height=60 text=\"标题\" moveable=1 resizeable=1 )\r\n"
    "text(name=t_under visible=\"1\" band=detail x=100 y=280 width=300 height=60 text=\"under\" )\r\n"
    "column(name=amount visible=\"1\" band=detail id=1 x=600 y=100 width=300 height=60 moveable=1 )\r\n"
    "line(name=l_1 visible=\"1\" band=detail x1=100 y1=500 x2=800 y2=500 pen.width=5 )\r\n"
    "text(name=t_hidden visible=\"0\" band=detail x=100 y=700 width=300 height=60 text=\"hidden\" )\r\n"
    "text(name=sz__band_header visible=\"1\" band=detail x=0 y=300 width=3000 height=16 text=\"header\" )\r\n"
    "text(name=t_far visible=\"1\" band=detail x=100 y=1100 width=300 height=60 text=\"far\" moveable=1 )\r\n";

// Gives each test a control of its own, without rows, so drags and property changes do not carry
// over. The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
std::unique_ptr<DataWindow> canvas() {
    auto dw = std::make_unique<DataWindow>(rt::ReportEnvironment{});
    rt::String error;
    EXPECT_EQ(dw->create(rt::String::from_utf8(kCanvas), &error), 1) << error.to_utf8();
    EXPECT_EQ(dw->modify(u"DataWindow.ShowDefinition=Yes"), u"");
    return dw;
}

// The control answers for the last pointer position it was told, so the move has to come first.
// The answer is the name, a tab and the row; the row is 0 here because the canvas has no rows.
std::string at(DataWindow& dw, std::int32_t x, std::int32_t y) {
    dw.mouse_move(0, x, y);
    return dw.get_object_at_pointer().to_utf8();
}

TEST(ObjectAtPointer, DefinitionViewFindsObjectsBandBarsAndNothing) {
    auto dw = canvas();
    struct Case {
        std::int32_t x, y;
        const char* expected;
    };
    // The boxes are half open: t_1 spans x 100 to 399, so 400 misses it. The line's pen of 5 units
    // is about 1 pixel wide, so the tolerance is the minimum of 3 pixels: 10 units below the
    // stroke is 2.5 pixels and hits, 30 units is 7.5 and misses.
    const Case cases[] = {
        {150, 120, "t_1\t0"},              // inside a text
        {100, 100, "t_1\t0"},              // its top-left corner belongs to it
        {400, 120, ""},                    // its right edge does not
        {700, 130, "amount\t0"},           // a column
        {200, 305, "sz__band_header\t0"},  // the bar is in front of the text it crosses
        {200, 290, "t_under\t0"},
        {400, 510, "l_1\t0"},  // 2.5 px from the stroke
        {400, 530, ""},        // 7.5 px from it
        {150, 720, ""},        // an invisible object is not found
        {5000, 20000, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(at(*dw, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(ObjectAtPointer, ScrollPositionsShiftThePointer) {
    auto dw = canvas();
    // The pointer is given relative to the visible part, and the scroll positions are added to it.
    // With 50 across and 1000 down, (100, 120) becomes (150, 1120), inside t_far, and (100, -880)
    // becomes (150, 120), inside t_1.
    EXPECT_EQ(dw->modify(u"DataWindow.VerticalScrollPosition=1000 DataWindow.HorizontalScrollPosition=50"), u"");
    EXPECT_EQ(dw->describe(u"DataWindow.VerticalScrollPosition"), u"1000");
    EXPECT_EQ(at(*dw, 100, 120), "t_far\t0");
    EXPECT_EQ(at(*dw, 100, -880), "t_1\t0");
}

// Asks ScreenView directly, without a control. A header or group header answers with the first row
// it stands for, a trailer, the summary or the footer with the last: the second group's header
// gives 4, the first group's trailer 3.
TEST(ObjectAtPointer, DataViewFindsTheRowOfEachBand) {
    const auto layout = testing::parse(testing::grouped_layout());
    const LayoutGeometry geometry(*layout);
    const auto rows = testing::grouped_rows(2, 3);
    const ScreenView view(geometry, rows, false);
    struct Case {
        std::int32_t y;
        const char* object;
        std::int32_t row;
    };
    // header 0-100, group header 100-180, rows 1-3 at 180-420, trailer 420-480, group header 480-560 ...
    const Case cases[] = {{20, "title_t", 1},  {120, "dept", 1}, {200, "item", 1}, {360, "item", 3},
                          {430, "total_t", 3}, {500, "dept", 4}, {600, "item", 4}, {870, "sum_t", 6},
                          {930, "page_no", 6}, {175, "", 0},     {5000, "", 0}};
    for (const Case& c : cases) {
        // At x 50 the point y 175 is inside the first group header but below its objects, and 5000
        // is below the whole view; both give a null object, for which no row is compared.
        const Hit hit = view.hit({50, c.y});
        EXPECT_EQ(hit.object ? hit.object->name.to_utf8() : "", c.object) << c.y;
        if (hit.object) {
            EXPECT_EQ(hit.row, c.row) << c.y;
        }
    }
    // Header 100, two groups of 80 + 3 x 80 + 60 = 380 each, summary 60 and footer 50 make 970.
    EXPECT_EQ(view.height(), 970);
}

TEST(ObjectAtPointer, PointerShapeFollowsTheObjectUnlessTheReportNamesOne) {
    auto dw = canvas();
    ASSERT_EQ(dw->modify(u"sz__band_header.pointer='SizeNS!'"), u"");
    dw->mouse_move(0, 200, 305);
    EXPECT_EQ(pointer_shape(*dw), u"SizeNS!");
    // The text under this point names no pointer, so the shape is empty although the bar named one
    // before.
    dw->mouse_move(0, 150, 120);
    EXPECT_EQ(pointer_shape(*dw), u"");
    ASSERT_EQ(dw->modify(u"datawindow.pointer='Cross!'"), u"");
    // The report's own pointer takes effect without another mouse move, and it also wins over the
    // bar's, as the check after the next move shows.
    EXPECT_EQ(pointer_shape(*dw), u"Cross!");
    dw->mouse_move(0, 200, 305);
    EXPECT_EQ(pointer_shape(*dw), u"Cross!");
    // An empty name gives the choice back to the object under the last position, which is still
    // the bar.
    ASSERT_EQ(dw->modify(u"datawindow.pointer=''"), u"");
    EXPECT_EQ(pointer_shape(*dw), u"SizeNS!");
}

// Writes down the mouse events in the order they arrive, along with what the control answers
// during the event. It refers to the control, which must outlive it.
class Recorder : public rt::ReportListener {
public:
    explicit Recorder(DataWindow& dw) : dw_(dw) {}
    std::vector<std::string> events;
    bool freeze = false;

    std::int32_t on_lbuttondown(std::uint32_t, std::int32_t, std::int32_t) override {
        events.push_back("down " + dw_.get_object_at_pointer().to_utf8());
        // Changes the object from inside the press event, before the control has decided whether a
        // drag begins.
        if (freeze) dw_.modify(u"t_1.moveable=0");
        return 0;
    }
    std::int32_t on_lbuttonup(std::uint32_t, std::int32_t, std::int32_t) override {
        // Reads the position during the release event, so the recorded line shows whether the move
        // was already applied by then.
        events.push_back("up " + dw_.describe(u"t_1.x").to_utf8() + "," + dw_.describe(u"t_1.y").to_utf8());
        return 0;
    }
    std::int32_t on_mousemove(std::uint32_t, std::int32_t, std::int32_t) override {
        events.push_back("move");
        return 0;
    }
    std::int32_t on_clicked(std::int32_t, std::int32_t, std::int32_t, const rt::String& dwo) override {
        events.push_back("clicked " + dwo.to_utf8());
        return 0;
    }

private:
    DataWindow& dw_;
};

TEST(ControlDrag, MovingAnObjectChangesItsPlaceThroughModifyAndMarksTheLayout) {
    auto dw = canvas();
    Recorder recorder(*dw);
    dw->set_listener(&recorder);
    ASSERT_EQ(dw->describe(u"DataWindow.Syntax.Modified"), u"no");
    // The press is well inside t_1, away from its edges, so the drag moves it and does not size
    // it. From (250, 130) to (350, 230) is 100 each way, which takes the object from (100, 100) to
    // (200, 200).
    dw->mouse_press(1, 250, 130);
    dw->mouse_move(1, 300, 180);
    dw->mouse_move(1, 350, 230);
    dw->mouse_release(0, 350, 230);
    EXPECT_EQ(dw->describe(u"t_1.x"), u"200");
    EXPECT_EQ(dw->describe(u"t_1.y"), u"200");
    EXPECT_EQ(dw->describe(u"t_1.width"), u"300");
    EXPECT_EQ(dw->describe(u"DataWindow.Syntax.Modified"), u"yes");
    // The syntax written out must carry the new place too, so a moved object is kept when the
    // layout is saved from it.
    EXPECT_NE(dw->describe(u"DataWindow.Syntax").to_utf8().find("x=200 y=200"), std::string::npos);
    // The release is told after the move has ended.
    const std::vector<std::string> expected = {"down t_1\t0", "clicked t_1", "move", "move", "up 200,200"};
    EXPECT_EQ(recorder.events, expected);
}

TEST(ControlDrag, GripsResizeAndSizesStopAtZero) {
    struct Case {
        std::int32_t press_x, press_y, to_x, to_y;
        const char* x;
        const char* y;
        const char* width;
        const char* height;
    };
    // t_1 covers x 100 to 400 and y 100 to 160, and each press lies within 5 units of an edge.
    // Pulling the left edge by 50 moves x to 150 and cuts the width to 250, so the right edge
    // stays at 400. Pulled by 798 it stops there, with x 400 and width 0.
    const Case cases[] = {
        {395, 130, 445, 130, "100", "100", "350", "60"},  // right edge
        {250, 157, 250, 187, "100", "100", "300", "90"},  // bottom edge
        {102, 130, 152, 130, "150", "100", "250", "60"},  // left edge
        {102, 130, 900, 130, "400", "100", "0", "60"},    // the left edge stops at the right one
        {395, 157, 0, 0, "100", "100", "0", "0"},         // bottom-right corner past the top-left
    };
    for (const Case& c : cases) {
        // A new canvas for each case, since the sizes expected are counted from the original box.
        auto dw = canvas();
        dw->mouse_press(1, c.press_x, c.press_y);
        dw->mouse_move(1, c.to_x, c.to_y);
        dw->mouse_release(0, c.to_x, c.to_y);
        EXPECT_EQ(dw->describe(u"t_1.x").to_utf8(), c.x) << c.press_x << "," << c.press_y;
        EXPECT_EQ(dw->describe(u"t_1.y").to_utf8(), c.y) << c.press_x << "," << c.press_y;
        EXPECT_EQ(dw->describe(u"t_1.width").to_utf8(), c.width) << c.press_x << "," << c.press_y;
        EXPECT_EQ(dw->describe(u"t_1.height").to_utf8(), c.height) << c.press_x << "," << c.press_y;
    }
}

TEST(ControlDrag, ObjectsThatMayNotMoveStayAndTheMarkStaysClear) {
    auto dw = canvas();
    Recorder recorder(*dw);
    // The object is moveable when pressed and no longer so when the handler returns; the drag must
    // go by the later state.
    recorder.freeze = true;  // the press handler clears moveable before the control decides
    dw->set_listener(&recorder);
    dw->mouse_press(1, 250, 130);
    dw->mouse_move(1, 350, 230);
    dw->mouse_release(0, 350, 230);
    EXPECT_EQ(dw->describe(u"t_1.x"), u"100");
    dw->set_listener(nullptr);

    auto fresh = canvas();
    // The point (200, 290) is on t_under just above the band bar, which would otherwise be found
    // first. Neither this text nor the line was declared moveable.
    for (auto [x, y] : {std::pair{200, 290}, std::pair{400, 500}}) {  // not moveable; a line
        fresh->mouse_press(1, x, y);
        fresh->mouse_move(1, x + 100, y + 100);
        fresh->mouse_release(0, x + 100, y + 100);
    }
    EXPECT_EQ(fresh->describe(u"t_under.x"), u"100");
    EXPECT_EQ(fresh->describe(u"l_1.x1"), u"100");
    // Asked of the second canvas, where no handler has called Modify, so a mark could come only
    // from the attempted drags.
    EXPECT_EQ(fresh->describe(u"DataWindow.Syntax.Modified"), u"no");
}

TEST(ControlDrag, DraggingATransientObjectLeavesTheMarkClear) {
    auto dw = canvas();
    // Objects whose names start with a given prefix count as transient: t_far still moves by the
    // 100 units dragged, but the layout is not marked as modified.
    dw->set_transient_object_prefixes({u"t_far"});
    dw->mouse_press(1, 150, 1120);
    dw->mouse_move(1, 250, 1220);
    dw->mouse_release(0, 250, 1220);
    EXPECT_EQ(dw->describe(u"t_far.x"), u"200");
    EXPECT_EQ(dw->describe(u"DataWindow.Syntax.Modified"), u"no");
}

// Records what a report paints.
class TextPainter final : public rt::NullReportPainter {
public:
    // Texts are kept in the order painted with the box they were given; font, colour and alignment
    // are dropped.
    std::vector<std::pair<std::string, rt::ReportRect>> texts;
    int rectangles = 0;

    void draw_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont&, std::uint32_t,
                   std::int32_t) override {
        texts.emplace_back(text.to_utf8(), box);
    }
    // Rectangles are only counted. In the preview tests that count stands for sheets, plus two
    // strips once the rulers are on.
    void draw_rectangle(const rt::ReportRect&, const rt::ReportPen&, const rt::ReportBrush&) override { ++rectangles; }
    // Keeps the top edge and the colour of each fill, which is enough to tell which row it belongs
    // to.
    void fill(const rt::ReportRect& box, std::uint32_t colour) override { fills.emplace_back(box.y, colour); }
    std::vector<std::pair<std::int32_t, std::uint32_t>> fills;

    // Compares whole texts, so \"row 1\" does not match \"row 10\".
    bool has(const std::string& text) const {
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.first == text; });
    }
};

// The grouped layout without rows; `extra` is handed on to the layout text for further settings.
// Tests that need rows insert them afterwards.
std::unique_ptr<DataWindow> grouped(const std::string& extra = "") {
    auto dw = std::make_unique<DataWindow>(rt::ReportEnvironment{});
    rt::String error;
    EXPECT_EQ(dw->create(rt::String::from_utf8(testing::grouped_layout(extra)), &error), 1) << error.to_utf8();
    return dw;
}

TEST(ControlPaint, DefinitionViewShowsEachBandOnceWithNamesAndExpressions) {
    auto dw = grouped();
    ASSERT_EQ(dw->modify(u"DataWindow.ShowDefinition=Yes"), u"");
    TextPainter painter;
    dw->paint(painter, {0, 0, 4000, 4000});
    EXPECT_TRUE(painter.has("Bill of goods"));
    EXPECT_TRUE(painter.has("dept"));    // a column shows its name
    EXPECT_TRUE(painter.has("page()"));  // a computed field its expression
    // Bands from the top: header 100, group header 80, detail 80, trailer 60, summary 60, footer 50.
    std::map<std::string, std::int32_t> tops;
    // A text painted more than once keeps its last position in the map; the tops below rely on
    // each band being shown once.
    for (const auto& [text, box] : painter.texts) tops[text] = box.y;
    // The bands start at 0, 100, 180, 260, 320 and 380. dept and item sit 10 units down in their
    // bands, hence 110 and 190, while the other texts start at the top of theirs.
    EXPECT_EQ(tops["dept"], 110);
    EXPECT_EQ(tops["item"], 190);
    EXPECT_EQ(tops["Group end"], 260);
    EXPECT_EQ(tops["All done"], 320);
    EXPECT_EQ(tops["page()"], 380);
    EXPECT_EQ(at(*dw, 50, 270), "total_t\t0");
    EXPECT_EQ(at(*dw, 50, 195), "item\t0");
}

TEST(ControlPaint, PreviewDrawsSheetsAndPagesThroughThemAcross) {
    auto dw = grouped();
    // The text reaches x 4000, beyond the printable width of one sheet, so a second sheet across
    // is needed even though there are no rows.
    ASSERT_EQ(dw->modify(u"create text(name=wide_t band=header x=3000 y=10 width=1000 height=60 text='Far right')"),
              u"");
    EXPECT_EQ(dw->scroll_next_page(), -1) << "outside the preview nothing turns";
    ASSERT_EQ(dw->modify(u"DataWindow.Print.Preview=yes DataWindow.Print.Preview.Zoom=50"), u"");
    TextPainter painter;
    dw->paint(painter, {0, 0, 20000, 20000});
    EXPECT_EQ(painter.rectangles, 2);  // two sheets across, one down
    EXPECT_TRUE(painter.has("Far right") && painter.has("Bill of goods"));
    // Objects are not found under the pointer in the preview, so the answer is empty.
    EXPECT_EQ(dw->get_object_at_pointer(), u"");
    // Turning goes through the sheets across before any further page down. With no rows to name,
    // the call still answers 1, and it does so again when there is no sheet left to turn to.
    EXPECT_EQ(dw->scroll_next_page(), 1);
    EXPECT_EQ(dw->describe(u"DataWindow.VerticalScrollPosition"), u"2285");  // (4490 + 80) / 2
    EXPECT_EQ(dw->scroll_next_page(), 1);
    EXPECT_EQ(dw->describe(u"DataWindow.VerticalScrollPosition"), u"2285");  // the last sheet stays
    EXPECT_EQ(dw->scroll_prior_page(), 1);
    EXPECT_EQ(dw->describe(u"DataWindow.VerticalScrollPosition"), u"0");
    // The preview and its zoom are settings of the view and leave the mark alone; the text created
    // above is a change to the layout.
    EXPECT_EQ(dw->describe(u"DataWindow.Syntax.Modified"), u"yes") << "only the create marked it";
    const rt::PropertyResult first = dw->get_property(u"datawindow.firstrowonpage");
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.value.get<std::int32_t>(), 0) << "no rows";
}

// The rulers stay on the view's top and left edges, marked in centimetres across from the paper's left edge
// and down from the top of the sheet in view, at the preview's zoom; numbers as room allows.
TEST(ControlPaint, PreviewRulersMarkCentimetresAlongTheViewsEdges) {
    auto dw = grouped();
    ASSERT_EQ(dw->modify(u"DataWindow.Print.Preview=yes DataWindow.Print.Preview.Zoom=50"), u"");
    // Starts 1000 down, so that strips fixed to the sheet instead of the view's edge would fail
    // the checks below.
    const rt::ReportRect visible{0, 1000, 4000, 3000};
    TextPainter plain;
    dw->paint(plain, visible);
    ASSERT_EQ(dw->modify(u"DataWindow.Print.Preview.Rulers=yes"), u"");
    TextPainter ruled;
    dw->paint(ruled, visible);
    EXPECT_EQ(ruled.rectangles, plain.rectangles + 2) << "one strip across, one down";
    std::vector<std::pair<std::string, rt::ReportRect>> across, down;
    for (const auto& t : ruled.texts) {
        // Tells the two rulers apart by where their numbers stand: 2 units below the top edge for
        // the one across, 4 units in from the left edge for the one down.
        if (t.second.y == visible.y + 2) across.push_back(t);
        else if (t.second.x == visible.x + 4) down.push_back(t);
    }
    ASSERT_FALSE(across.empty());
    ASSERT_FALSE(down.empty());
    // At 50 % a centimetre is some 86 units across: every second one is numbered; 76 down: every one.
    EXPECT_EQ(across.front().first, "2");
    // Two centimetres at 50 percent are 172.7 units, rounded to 173, and the number stands 8 to
    // the right of its tick. The last even centimetre within 4000 is 46, at 3973, so 2 to 46 in
    // steps of 2 make 23 numbers.
    EXPECT_EQ(across.front().second.x, 181);
    EXPECT_EQ(across.back().first, "46");
    EXPECT_EQ(across.size(), 23u);
    EXPECT_EQ(down.front().first, "15");
    // Centimetre 15 lies at 1134 and its number 4 below. Centimetre 14, at 1058, falls under the
    // strip across, which ends at 1060. At the other end 52 is at 3931, while 53 would be at 4006,
    // past the bottom edge of 4000.
    EXPECT_EQ(down.front().second.y, 1138);
    EXPECT_EQ(down.back().first, "52");
    // Without rulers no text stands on the line used to pick out the numbers across, so that
    // filter caught no text of the report.
    for (const auto& t : plain.texts) EXPECT_NE(t.second.y, visible.y + 2) << t.first;

    // A text beyond the printable width makes a second sheet; with the view starting on it, down counts
    // from its top again.
    ASSERT_EQ(dw->modify(u"create text(name=wide_t band=header x=3000 y=10 width=1000 height=60 text='Far')"), u"");
    TextPainter second;
    dw->paint(second, {0, 2285, 4000, 3000});
    const auto first_down =
        std::find_if(second.texts.begin(), second.texts.end(), [](const auto& t) { return t.second.x == 4; });
    ASSERT_NE(first_down, second.texts.end());
    EXPECT_EQ(first_down->first, "1");
    // The second sheet starts at 2285; one centimetre further is 2361 after rounding, and the
    // number stands 4 below it.
    EXPECT_EQ(first_down->second.y, 2365);
}

TEST(ControlPages, RowsOfTheReportPageWithComputedFieldsThatKnowTheirPage) {
    auto dw = grouped("print.orientation=2 ");
    ASSERT_EQ(dw->modify(u"page_no.expression=\"'Page ' + string(page()) + ' of ' + string(pageCount())\" "
                         u"create compute(name=count_c band=trailer.1 x=900 y=0 width=300 height=50 "
                         u"expression='count(item)')"),
              u"");
    for (const auto& row : testing::grouped_rows(3, 20).rows) {
        const std::int32_t r = dw->insert_row(0);
        ASSERT_GT(r, 0);
        dw->set_item(r, u"dept", row.at(u"dept"));
        dw->set_item(r, u"item", row.at(u"item"));
    }
    ASSERT_EQ(dw->row_count(), 60);
    // Pagination keeps references to the geometry and the rows, so both are named variables
    // declared before it and outlive it.
    const LayoutGeometry geometry(*dw->layout());
    ReportRows rows(*dw);
    const Pagination pages(geometry, rows, page_setup(*dw->layout()));
    ASSERT_EQ(pages.page_count(), 2);
    // Row 48 belongs to the third group, rows 41 to 60, so this page break falls inside a group.
    EXPECT_EQ(pages.first_row_on_page(2), 48);
    const auto page1 = pages.render(1, 0).texts();
    const auto page2 = pages.render(2, 0).texts();
    auto has = [](const std::vector<rt::String>& texts, const char16_t* t) {
        return std::any_of(texts.begin(), texts.end(), [&](const rt::String& s) { return s == t; });
    };
    EXPECT_TRUE(has(page1, u"Page 1 of 2"));
    EXPECT_TRUE(has(page2, u"Page 2 of 2"));
    EXPECT_TRUE(has(page1, u"row 47") && has(page2, u"row 48"));
    EXPECT_TRUE(has(page1, u"20")) << "a trailer's count runs over its group";
    // Asks the control itself and not the pagination built above; row 50 comes after the break at
    // 48, so both must place it on page 2.
    EXPECT_EQ(page_info_of_row(*dw, 50).page, 2);
    EXPECT_EQ(page_info_of_row(*dw, 50).page_count, 2);

    // The data view on screen shows the rows in their groups.
    TextPainter painter;
    dw->paint(painter, {0, 0, 4000, 2000});
    EXPECT_TRUE(painter.has("dept A") && painter.has("row 1") && painter.has("Bill of goods"));
    dw->mouse_move(0, 50, 200);
    // The header ends at 100 and the first group header at 180, so y 200 is in the detail of row
    // 1.
    EXPECT_EQ(dw->get_object_at_pointer(), u"item\t1");
    ASSERT_EQ(dw->modify(u"DataWindow.Print.Preview=yes"), u"");
    // With rows, turning a page answers the first row of the page reached: 48 going on, 1 coming
    // back.
    EXPECT_EQ(dw->scroll_next_page(), 48);
    EXPECT_EQ(dw->get_property(u"datawindow.firstrowonpage").value.get<std::int32_t>(), 48);
    EXPECT_EQ(dw->scroll_prior_page(), 1);
}

// The grouped bill in print preview, its footer "Page N of M", with `groups` departments of 20 rows.
std::unique_ptr<DataWindow> bill_in_preview(int groups) {
    auto dw = grouped("print.orientation=2 ");
    EXPECT_EQ(dw->modify(u"page_no.expression=\"'Page ' + string(page()) + ' of ' + string(pageCount())\" "
                         u"DataWindow.Print.Preview=yes"),
              u"");
    // Row 0 in insert_row appends, and the number it returns is the one the values are set on.
    for (const auto& row : testing::grouped_rows(groups, 20).rows) {
        const std::int32_t r = dw->insert_row(0);
        dw->set_item(r, u"dept", row.at(u"dept"));
        dw->set_item(r, u"item", row.at(u"item"));
    }
    return dw;
}

// Pages as counted by their footers, and the first row of each.
struct PageRun {
    // The defaulted comparison covers the count and the first rows, so two runs with equally many
    // pages still differ when a break has moved.
    std::int32_t count = 0;
    std::vector<std::int32_t> first_rows;
    friend bool operator==(const PageRun&, const PageRun&) = default;
};

// What the preview shows: every sheet painted, then turned to one after the other from the first.
PageRun shown_pages(DataWindow& dw) {
    PageRun run;
    TextPainter painter;
    // The area is tall enough to take in the sheets of these small reports at once, so the footers
    // can be counted in one paint.
    dw.paint(painter, {0, 0, 20000, 1000000});
    std::int32_t footers = 0;
    for (const auto& [text, box] : painter.texts) {
        if (!text.starts_with("Page ")) continue;
        ++footers;
        // Takes the number after \" of \": \"Page 1 of 2\" gives 2. The check after the loop then
        // requires as many footers as that number says.
        run.count = std::stoi(text.substr(text.find(" of ") + 4));
    }
    EXPECT_EQ(footers, run.count) << "one footer a sheet";
    // Turning starts from the current scroll position, so it is set back to the first sheet before
    // the first rows are read.
    EXPECT_EQ(dw.modify(u"DataWindow.VerticalScrollPosition=0"), u"");
    for (std::int32_t page = 1; page <= run.count; ++page) {
        if (page > 1) dw.scroll_next_page();
        run.first_rows.push_back(dw.get_property(u"datawindow.firstrowonpage").value.get<std::int32_t>());
    }
    return run;
}

// The pages of the report as they are now, laid out anew.
PageRun fresh_pages(DataWindow& dw) {
    // Builds the geometry, rows and breaks from scratch, so nothing the control may have kept from
    // an earlier paint can enter the result that shown_pages is compared with.
    const LayoutGeometry geometry(*dw.layout());
    ReportRows rows(dw);
    const Pagination pages(geometry, rows, page_setup(*dw.layout()));
    PageRun run{pages.page_count(), {}};
    for (std::int32_t page = 1; page <= pages.page_count(); ++page)
        run.first_rows.push_back(pages.first_row_on_page(page));
    return run;
}

// Whatever changes the rows or the layout after the preview was shown shows in its next paint and turn.
TEST(ControlPages, PreviewFollowsRowsAndLayoutChangedAfterItWasShown) {
    struct Case {
        const char* what;
        // Changes the bill (or what it shares with another bill in preview): the report to look at then.
        DataWindow& (*change)(DataWindow& bill, DataWindow& other);
    };
    const Case cases[] = {
        {"row inserted",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             // A department of its own before the first row adds a group header, a detail and a
             // trailer, 80 + 80 + 60 = 220 units, which pushes later rows down.
             dw.set_item(dw.insert_row(1), u"dept", u"dept 0");
             return dw;
         }},
        {"rows deleted",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             // Deletes row 1 twenty times, as the following rows move up each time; this removes
             // the whole first department.
             for (int i = 0; i < 20; ++i) dw.delete_row(1);
             return dw;
         }},
        {"group key set",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             // Row 10 now interrupts its department, so that group falls into three and two more
             // pairs of header and trailer take up room.
             dw.set_item(10, u"dept", u"dept Z");
             return dw;
         }},
        {"sorted",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             // Sorting by the item text mixes the departments, so the group value changes far more
             // often and there are more headers and trailers. Setting the sort alone does not
             // reorder; the sort call does.
             dw.set_sort(u"item D");
             dw.sort();
             return dw;
         }},
        {"filtered",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             dw.set_filter(u"dept <> 'dept B'");
             dw.filter();
             return dw;
         }},
        {"reset",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             dw.reset();
             return dw;
         }},
        {"shows the rows of another",
         [](DataWindow& dw, DataWindow& other) -> DataWindow& {
             // Here the bill receives the rows of the other report, 20 instead of 60, without a
             // call that edits its own rows.
             other.share_data(dw);
             return dw;
         }},
        {"row inserted into the rows it shares",
         [](DataWindow& dw, DataWindow& other) -> DataWindow& {
             // The change is made through one report and looked at in the other. That one is shown
             // once beforehand, so its pages have already been worked out when the shared rows
             // change.
             dw.share_data(other);
             shown_pages(other);
             dw.set_item(dw.insert_row(1), u"dept", u"dept 0");
             return other;
         }},
        {"detail height",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             dw.modify(u"DataWindow.Detail.Height=120");
             return dw;
         }},
        {"trailer height",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             dw.modify(u"DataWindow.Trailer.1.Height=600");
             return dw;
         }},
        {"top margin",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             dw.modify(u"DataWindow.Print.Margin.Top=1500");
             return dw;
         }},
        {"landscape",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             dw.modify(u"DataWindow.Print.Orientation=1");
             return dw;
         }},
        {"paper",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             dw.modify(u"DataWindow.Print.Paper.Size=8");
             return dw;
         }},
        {"zoom",
         [](DataWindow& dw, DataWindow&) -> DataWindow& {
             dw.modify(u"DataWindow.Zoom=50");
             return dw;
         }},
    };
    for (const Case& c : cases) {
        auto dw = bill_in_preview(3);
        auto other = bill_in_preview(1);
        const PageRun before = shown_pages(*dw);
        // Makes sure the preview is right before the change, and has also been painted, so that a
        // result kept from then would be caught afterwards.
        ASSERT_EQ(before, fresh_pages(*dw)) << c.what;
        ASSERT_EQ(before.count, 2) << c.what;
        DataWindow& changed = c.change(*dw, *other);
        const PageRun after = fresh_pages(changed);
        // Guards the case itself: a change that left the breaks where they were would let an
        // outdated preview pass the next check.
        EXPECT_NE(after, before) << c.what << ": the change moves the page breaks";
        EXPECT_EQ(shown_pages(changed), after) << c.what;
    }
}

TEST(ControlPages, ExpressionColoursAndVisibilityFollowEachRow) {
    auto dw = std::make_unique<DataWindow>(rt::ReportEnvironment{});
    // Each attribute with an expression holds a default, a tab and the expression. The visibility
    // gives 0 for row 3, and the background gives another colour for row 2.
    ASSERT_EQ(dw->create(rt::String::from_utf8(
                             "datawindow(processing=0 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\n"
                             "footer(height=0 )\r\ndetail(height=100 )\r\n"
                             "table(column=(type=char(10) name=item dbname=\"item\" ) )\r\n"
                             "column(name=item visible=\"1~tif(getrow()=3,0,1)\" band=detail id=1 x=0 y=10 "
                             "width=500 height=60 background.mode=0 "
                             "background.color=\"16777215~tif(getrow()=2,rgb(255,126,0),rgb(255,255,255))\" )\r\n"),
                         nullptr),
              1);
    for (const char* item : {"one", "two", "three"})
        dw->set_item(dw->insert_row(0), u"item", rt::String::from_utf8(item));
    TextPainter painter;
    dw->paint(painter, {0, 0, 2000, 2000});
    EXPECT_TRUE(painter.has("one") && painter.has("two"));
    EXPECT_FALSE(painter.has("three"));
    // Details are 100 high and the column sits 10 down, so rows 1 and 2 fill at 10 and 110. The
    // colour of row 2 is 255 + 126 x 256 = 32511. The hidden column of row 3 leaves no fill
    // either.
    const std::vector<std::pair<std::int32_t, std::uint32_t>> fills = {{10, 16777215}, {110, 32511}};
    EXPECT_EQ(painter.fills, fills);

    // A selected row shows in the highlight colour over its whole band.
    ASSERT_EQ(dw->select_row(1, true), 1);
    TextPainter selected;
    dw->paint(selected, {0, 0, 2000, 2000});
    // Row 1 gets two fills: its band at 0, painted first, and the column's own background at 10,
    // which would otherwise cover the highlight with white. Row 2 keeps its colour.
    const std::vector<std::pair<std::int32_t, std::uint32_t>> highlighted = {{0, 0x0800000DU},
                                                                             {10, 0x0800000DU},
                                                                             {110, 32511}};
    EXPECT_EQ(selected.fills, highlighted);
}

// A list of `count` rows "row N" under a header 100 high, each detail 80 high.
std::unique_ptr<DataWindow> list_of(int count) {
    auto dw = std::make_unique<DataWindow>(rt::ReportEnvironment{});
    rt::String error;
    EXPECT_EQ(dw->create(u"datawindow(units=0 processing=0 )\r\nheader(height=100 )\r\nsummary(height=0 )\r\n"
                         u"footer(height=0 )\r\ndetail(height=80 )\r\n"
                         u"table(column=(type=char(20) name=item dbname=\"item\" ) )\r\n"
                         u"column(name=item band=detail id=1 x=10 y=10 width=600 height=60 )\r\n",
                         &error),
              1)
        << error.to_utf8();
    for (int r = 1; r <= count; ++r) {
        // Each new row goes to the end, so in a report that starts empty the loop counter is also
        // the number of the row just added.
        dw->insert_row(0);
        dw->set_item(r, u"item", rt::Value(rt::String::from_utf8("row " + std::to_string(r))));
    }
    return dw;
}

std::string vertical(DataWindow& dw) { return dw.describe(u"DataWindow.VerticalScrollPosition").to_utf8(); }

// Paints the data view 400 high, so the control knows how much of it shows.
void show(DataWindow& dw) {
    rt::NullReportPainter painter;
    // The height of this area is what later scrolling and page keys reckon with, so tests call
    // this before they move the row.
    dw.paint(painter, {0, 0, 2000, 400});
}

TEST(ControlScroll, ScrollToRowScrollsTheDataViewJustEnoughToShowTheRow) {
    auto dw = list_of(30);
    show(*dw);
    // Row r lies at 100 + 80 (r - 1) .. 100 + 80 r; 400 show.
    const struct {
        std::int32_t row;
        const char* position;
        std::int32_t current;
    } cases[] = {{10, "500", 10},
                 {12, "660", 12},
                 {11, "660", 11},
                 {2, "180", 2},
                 {1, "0", 1} /* the header above the first row shows with it */,
                 {99, "2100", 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(dw->scroll_to_row(c.row), 1);
        EXPECT_EQ(dw->get_row(), c.current) << c.row;
        EXPECT_EQ(vertical(*dw), c.position) << c.row;
    }
    EXPECT_EQ(dw->describe(u"DataWindow.Syntax.Modified"), u"no");

    // The current row still changes in the definition view, but the scroll position stays, as rows
    // have no place of their own there.
    ASSERT_EQ(dw->modify(u"DataWindow.ShowDefinition=Yes DataWindow.VerticalScrollPosition=0"), u"");
    EXPECT_EQ(dw->scroll_to_row(20), 1);
    EXPECT_EQ(dw->get_row(), 20);
    EXPECT_EQ(vertical(*dw), "0") << "the definition view does not scroll to rows";
}

// What a paint says of the size of the whole view.
rt::ReportPoint view_size(DataWindow& dw) {
    struct Sizer final : rt::NullReportPainter {
        void view_size(rt::ReportPoint size) override { told = size; }
        // Starts at -1, a size no view has, so a paint that never reports one can be told apart
        // from a view of size 0.
        rt::ReportPoint told{-1, -1};
    } painter;
    dw.paint(painter, {0, 0, 2000, 400});
    return painter.told;
}

TEST(ControlScroll, PaintTellsTheSizeOfTheWholeViewAsRowsComeAndGo) {
    auto dw = list_of(30);
    EXPECT_EQ(view_size(*dw).y, 100 + 30 * 80);
    // The column spans x 10 to 610, so the view is at least that wide.
    EXPECT_GE(view_size(*dw).x, 610);
    ASSERT_EQ(dw->set_filter(u"item = 'row 3'"), 1);
    ASSERT_EQ(dw->filter(), 1);
    EXPECT_EQ(view_size(*dw).y, 100 + 80) << "filtered rows leave the view";
    ASSERT_EQ(dw->modify(u"DataWindow.ShowDefinition=Yes"), u"");
    // The header of 100 and a single detail of 80; the summary and footer have height 0. The total
    // equals the one above, although here the number of rows plays no part.
    EXPECT_EQ(view_size(*dw).y, 100 + 80) << "every band once, no rows";

    auto sheets = grouped();
    ASSERT_EQ(sheets->modify(u"create text(name=wide_t band=header x=3000 y=10 width=1000 height=60 "
                             u"text='Far right') DataWindow.Print.Preview=yes DataWindow.Print.Preview.Zoom=50"),
              u"");
    // Two sheets across, stacked: (4490 + 80) / 2 down to the second, 4490 / 2 high.
    EXPECT_EQ(view_size(*sheets).y, 2285 + 2245);
    EXPECT_GT(view_size(*sheets).x, 0);
    // A control on which no layout was ever created.
    DataWindow empty{rt::ReportEnvironment{}};
    EXPECT_EQ(view_size(empty).y, -1) << "no layout paints nothing";
}

TEST(ControlScroll, ScrollingUpShowsTheGroupHeaderAboveTheRow) {
    auto dw = grouped();
    const testing::MemoryRows source = testing::grouped_rows(2, 5);
    for (std::size_t i = 0; i < source.rows.size(); ++i) {
        const std::int32_t r = dw->insert_row(0);
        for (const auto& [column, text] : source.rows[i]) dw->set_item(r, rt::String(column), rt::Value(text));
    }
    rt::NullReportPainter painter;
    // Only 300 units show here, less than one group's 5 x 80 of details, so moving between the
    // rows below has to scroll.
    dw->paint(painter, {0, 0, 2000, 300});
    // Header 0-100, "dept A" 100-180, rows 1-5 180-580, its trailer 580-640, "dept B" 640-720, rows 6-10 720-1120.
    EXPECT_EQ(dw->scroll_to_row(10), 1);
    // Row 10 ends at 1120, and 1120 - 300 = 820.
    EXPECT_EQ(vertical(*dw), "820");
    EXPECT_EQ(dw->scroll_to_row(6), 1);
    // Row 6 starts at 720, above the current top of 820. Being the first of its group, it brings
    // its group header along, so the view stops at 640 and not at 720.
    EXPECT_EQ(vertical(*dw), "640");
    EXPECT_EQ(dw->scroll_to_row(1), 1);
    EXPECT_EQ(vertical(*dw), "0");
}

// Notes the row-focus events and keys; can refuse a row change, or move the row itself on a key.
class RowEvents final : public rt::ReportListener {
public:
    std::int32_t on_rowfocuschanging(std::int32_t current, std::int32_t next) override {
        lines.push_back("changing " + std::to_string(current) + " " + std::to_string(next));
        // Answering 1 refuses the row change; 0 lets it go on.
        return refuse ? 1 : 0;
    }
    std::int32_t on_rowfocuschanged(std::int32_t current) override {
        lines.push_back("changed " + std::to_string(current));
        return 0;
    }
    std::int32_t on_keydown(std::int32_t key, std::uint32_t) override {
        lines.push_back("key " + std::to_string(key));
        // Moves the row from inside the key event, before the control acts on the key itself. It
        // needs `report`, which is not owned and stays null in tests that leave this switched off.
        if (moves_on_key && report) report->scroll_to_row(report->get_row() + 1);
        return 0;
    }
    std::vector<std::string> lines;
    bool refuse = false;
    bool moves_on_key = false;
    DataWindow* report = nullptr;
};

constexpr std::int32_t kKeyEnd = 35, kKeyHome = 36, kKeyUp = 38, kKeyDown = 40;

TEST(ControlKeys, ArrowsHomeAndEndMoveTheCurrentRowWithItsEventsAndKeepItInView) {
    auto dw = list_of(30);
    show(*dw);
    RowEvents events;
    dw->set_listener(&events);
    using Lines = std::vector<std::string>;
    // The cases run in order, each starting from the row and scroll position the one before left.
    // A key that cannot move the row, such as Up on row 1 or Down on row 30, is still reported but
    // brings no row-focus events.
    const struct {
        std::int32_t key;
        std::int32_t row;
        const char* position;
        Lines lines;
    } cases[] = {
        {kKeyDown, 2, "0", {"key 40", "changing 1 2", "changed 2"}},
        {kKeyUp, 1, "0", {"key 38", "changing 2 1", "changed 1"}},
        {kKeyUp, 1, "0", {"key 38"}},  // nothing above the first row
        {kKeyEnd, 30, "2100", {"key 35", "changing 1 30", "changed 30"}},
        {kKeyDown, 30, "2100", {"key 40"}},
        {kKeyHome, 1, "0", {"key 36", "changing 30 1", "changed 1"}},
    };
    for (const auto& c : cases) {
        events.lines.clear();
        dw->key_press(c.key, 0);
        EXPECT_EQ(dw->get_row(), c.row) << c.key;
        EXPECT_EQ(vertical(*dw), c.position) << c.key;
        EXPECT_EQ(events.lines, c.lines) << c.key;
    }
    // From row 1, where the last case ended. Rows 2 to 4 fit in the 400 shown; row 5 and then row
    // 6 push the view down, the latter to 580 - 400 = 180.
    for (int i = 0; i < 5; ++i) dw->key_press(kKeyDown, 0);
    EXPECT_EQ(dw->get_row(), 6);
    EXPECT_EQ(vertical(*dw), "180") << "row 6 ends at 580";
}

TEST(ControlKeys, PageKeysMoveByTheRowsShownAndCtrlHomeAndEndReachTheEnds) {
    auto dw = list_of(30);
    show(*dw);  // 400 high: five rows of 80
    constexpr std::int32_t kPageUp = 33, kPageDown = 34;
    // A page is the five rows that fit, so the current row goes 1, 6, 11 and back. On the way down
    // row 11 ends at 980 and gives 580; on the way up row 6 starts at 500, above that, and gives
    // 500. Movement stops at the first and last row. The flag 2 is the Ctrl key.
    const struct {
        std::int32_t key;
        std::uint32_t flags;
        std::int32_t row;
        const char* position;
    } cases[] = {
        {kPageDown, 0, 6, "180"}, {kPageDown, 0, 11, "580"}, {kPageUp, 0, 6, "500"},     {kPageUp, 0, 1, "0"},
        {kPageUp, 0, 1, "0"},     {kKeyEnd, 2, 30, "2100"},  {kPageDown, 0, 30, "2100"}, {kKeyHome, 2, 1, "0"},
    };
    for (const auto& c : cases) {
        dw->key_press(c.key, c.flags);
        EXPECT_EQ(dw->get_row(), c.row) << c.key;
        EXPECT_EQ(vertical(*dw), c.position) << c.key;
    }
}

TEST(ControlKeys, RefusedOrHandledRowChangesAreNotRepeatedByTheControl) {
    auto dw = list_of(5);
    RowEvents events;
    // The listener needs the control for the second half of the test, where it moves the row
    // itself.
    events.report = dw.get();
    dw->set_listener(&events);
    events.refuse = true;
    dw->key_press(kKeyDown, 0);
    EXPECT_EQ(dw->get_row(), 1) << "rowfocuschanging kept the row";
    events.refuse = false;
    events.moves_on_key = true;
    dw->key_press(kKeyDown, 0);
    // The handler has gone from row 1 to row 2; had the control then applied the key as well, the
    // row would be 3.
    EXPECT_EQ(dw->get_row(), 2) << "the handler moved the row; the key moves it no further";
}

TEST(ControlKeys, DefinitionViewLeavesArrowsToTheHandler) {
    auto dw = canvas();
    RowEvents events;
    dw->set_listener(&events);
    ASSERT_EQ(dw->insert_row(0), 1);
    ASSERT_EQ(dw->insert_row(0), 2);
    // Drops whatever the inserts reported, so that the lines compared below come from the keys
    // alone.
    events.lines.clear();
    for (std::int32_t key : {kKeyDown, kKeyEnd}) dw->key_press(key, 0);
    EXPECT_EQ(dw->get_row(), 1);
    // The keys reach the listener, but no row-focus event follows: in this view the arrows are
    // left to the handler, and the current row stays 1 although a second one exists.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"key 40", "key 35"}));
    EXPECT_EQ(vertical(*dw), "0");
}

}  // namespace
}  // namespace dw::view
