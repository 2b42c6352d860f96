// Columns and computed fields drawn under their display formats: on screen, in preview and on the pages that
// print, while the definition view, Describe and the in-place editor keep what is stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/view/pages.h"
#include "platform/engine/datawindow/report_rows.h"
#include "platform/runtime/value/date_text.h"

namespace dw::view {
namespace {

// A date in the designer's date format, a decimal with a number mask, a long under a date mask (which does
// not fit it), computed fields with a mask, with a malformed format and with a format given by expression.
constexpr const char* kBill =
    "datawindow(units=0 processing=0 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\n"
    "detail(height=100 )\r\n"
    "table(column=(type=date name=due dbname=\"due\" ) column=(type=decimal(3) name=amount dbname=\"amount\" ) "
    "column=(type=long name=qty dbname=\"qty\" ) )\r\n"
    "column(name=due band=detail id=1 x=0 y=10 width=600 height=60 format=\"YYYY年M月D日\" )\r\n"
    "column(name=amount band=detail id=2 x=700 y=10 width=300 height=60 format=\"##0.00\" tabsequence=10 )\r\n"
    "column(name=qty band=detail id=3 x=1100 y=10 width=300 height=60 format=\"yyyy-mm-dd\" )\r\n"
    "compute(name=doubled band=detail x=1500 y=10 width=300 height=60 expression=\"amount * 2\" format=\"0000.0\" )\r\n"
    "compute(name=due_c band=detail x=1900 y=10 width=400 height=60 expression=\"due\" format=\"[shortdate\" )\r\n"
    "compute(name=qty_c band=detail x=2400 y=10 width=300 height=60 expression=\"qty\" "
    "format=\"0~tif(getrow() = 1, '000', '0.0')\" )\r\n";

// Records the texts a report paints.
class TextPainter final : public rt::NullReportPainter {
public:
    std::vector<std::string> texts;
    void draw_text(const rt::ReportRect&, const rt::String& text, const rt::ReportFont&, std::uint32_t,
                   std::int32_t) override {
        texts.push_back(text.to_utf8());
    }
};

std::vector<std::string> painted(DataWindow& dw) {
    TextPainter painter;
    dw.paint(painter, {0, 0, 20000, 20000});
    return painter.texts;
}

std::vector<std::string> printed(DataWindow& dw) {
    const LayoutGeometry geometry(*dw.layout());
    ReportRows rows(dw);
    const Pagination pages(geometry, rows, page_setup(*dw.layout()));
    std::vector<std::string> out;
    for (const rt::String& t : pages.render(1, 0).texts()) out.push_back(t.to_utf8());
    return out;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::unique_ptr<DataWindow> bill() {
    auto dw = std::make_unique<DataWindow>(rt::ReportEnvironment{});
    rt::String error;
    EXPECT_EQ(dw->create(rt::String::from_utf8(kBill), &error), 1) << error.to_utf8();
    struct Row {
        rt::Date due;
        const char16_t* amount;
        std::int32_t qty;
    };
    for (const Row& r :
         {Row{rt::text::date_of(2026, 3, 5), u"12.5", 7}, Row{rt::text::date_of(2026, 11, 20), u"0.456", -3}}) {
        const std::int32_t row = dw->insert_row(0);
        dw->set_item(row, u"due", rt::Value(r.due));
        dw->set_item(row, u"amount", rt::Value(*rt::Decimal::parse(r.amount)));
        dw->set_item(row, u"qty", rt::Value(r.qty));
    }
    return dw;
}

TEST(FormattedView, ColumnsAndComputedFieldsShowTheirFormatOnScreenInPreviewAndOnPaper) {
    auto dw = bill();
    // Row 1 and row 2 as every view shows them.
    const std::vector<std::string> expected = {
        "2026年3月5日",   "12.50", "7",  "0025.0", "2026-03-05", "007",
        "2026年11月20日", "0.46",  "-3", "0000.9", "2026-11-20", "-3.0",
    };
    EXPECT_EQ(painted(*dw), expected) << "the data view";
    EXPECT_EQ(printed(*dw), expected) << "the printed page";
    ASSERT_EQ(dw->modify(u"DataWindow.Print.Preview=yes"), u"");
    EXPECT_EQ(painted(*dw), expected) << "the preview";

    // The definition view shows names and expressions; Describe answers the format as stored.
    ASSERT_EQ(dw->modify(u"DataWindow.Print.Preview=no DataWindow.ShowDefinition=Yes"), u"");
    const auto definition = painted(*dw);
    EXPECT_TRUE(has(definition, "due") && has(definition, "amount * 2") && !has(definition, "12.50"));
    EXPECT_EQ(dw->describe(u"due.format").to_utf8(), "YYYY年M月D日");
    EXPECT_EQ(dw->describe(u"due_c.format").to_utf8(), "[shortdate");
}

TEST(FormattedView, EditorShowsTheRawValueOfAFormattedColumn) {
    auto dw = bill();
    ASSERT_EQ(dw->scroll_to_row(1), 1);
    ASSERT_EQ(dw->set_column(u"amount"), 1);
    const auto edit = dw->current_edit();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text.to_utf8(), "12.5");
    EXPECT_TRUE(has(painted(*dw), "12.50"));
}

TEST(FormattedView, DesignersDateFieldShowsTodayInItsDateFormat) {
    auto dw = bill();
    // The computed field the designer creates for its "date" object, as it creates it.
    ASSERT_EQ(dw->modify(u"create compute(name=date_1 band=detail alignment='0' expression='today()' border='0' "
                         u"color='0' x='3000' y='10' height='80' width='400' format='YYYY年M月D日'  "
                         u"font.face='宋体' font.height='-9' font.weight='400' font.family='0' font.pitch='2' "
                         u"font.charset='134' background.mode='1' background.color='553648127' moveable=1 "
                         u"resizeable=1 )"),
              u"");
    const rt::String before = rt::text::to_text(rt::text::today(), rt::String(u"YYYY年M月D日"));
    const auto texts = painted(*dw);
    const rt::String after = rt::text::to_text(rt::text::today(), rt::String(u"YYYY年M月D日"));
    EXPECT_TRUE(has(texts, before.to_utf8()) || has(texts, after.to_utf8())) << before.to_utf8();
    EXPECT_EQ(dw->describe(u"date_1.format").to_utf8(), "YYYY年M月D日");
}

}  // namespace
}  // namespace dw::view
