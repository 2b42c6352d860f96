// Texts laid out in their boxes through a measurer: line breaks, wrapping of Latin and East Asian text,
// alignment, clipping at the box's bottom, and the measurer a report is given reaching its drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/view/text_layout.h"
#include "platform/engine/view/tests/view_fixture.h"

namespace dw::view {
namespace {

// Every character 10 units wide (East Asian ones 20), lines 50 high, whatever the font.
class FixedMeasurer final : public rt::ReportTextMeasurer {
public:
    std::int32_t line_width(const rt::ReportFont&, std::u16string_view text) const override {
        std::int32_t w = 0;
        for (char16_t ch : text) w += rt::is_wide_character(ch) ? 20 : 10;
        return w;
    }
    std::int32_t line_height(const rt::ReportFont&) const override { return 50; }
};

std::vector<std::string> runs(const DisplayList& list) {
    std::vector<std::string> out;
    for (const rt::String& t : list.texts()) out.push_back(t.to_utf8());
    return out;
}

DisplayList laid_out(const rt::ReportRect& box, const std::string& text, std::int32_t alignment = 0) {
    DisplayList out;
    lay_out_text(box, rt::String::from_utf8(text), rt::ReportFont{}, 0, alignment, FixedMeasurer{}, out);
    return out;
}

TEST(TextLayout, LinesBreakAtLineFeedsAndWrapWhereTheBoxIsNarrower) {
    struct Case {
        const char* text;
        std::int32_t width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"alpha beta gamma", 100, {"alpha beta", "gamma"}},
        {"alpha beta gamma", 1000, {"alpha beta gamma"}},
        {"one\r\ntwo\nthree\rfour", 1000, {"one", "two", "three", "four"}},
        {"  lead  trailing   x", 80, {"  lead", "trailing", "x"}},
        {"averyveryverylongword tail", 50, {"averyveryverylongword", "tail"}},
        {"合计金额报表", 60, {"合计金", "额报表"}},
        // No line starts with closing punctuation: the character before it goes down too.
        {"合计，金额", 40, {"合", "计，", "金额"}},
        {"Total 合计", 70, {"Total", "合计"}},
        {"(合计)", 40, {"(合", "计)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(runs(laid_out({0, 0, c.width, 1000}, c.text)), c.lines);
    }
}

TEST(TextLayout, VeryLongParagraphsWrapAsShortOnesDo) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "word ";
    for (const std::size_t words : {std::size_t{4}, std::size_t{1000}}) {
        SCOPED_TRACE(words);
        const std::vector<std::string> lines = runs(laid_out({0, 0, 100, 1000}, text.substr(0, words * 5)));
        EXPECT_EQ(lines, std::vector<std::string>(std::min<std::size_t>(words / 2, 20), "word word"));
    }
}

TEST(TextLayout, EmptyLinesKeepTheirPlace) {
    const DisplayList list = laid_out({0, 100, 500, 1000}, "a\r\n\r\nb");
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(std::get<TextItem>(list.items[0]).box.y, 100);
    EXPECT_EQ(std::get<TextItem>(list.items[1]).box.y, 200);
}

TEST(TextLayout, LinesArePlacedByTheirAlignment) {
    struct Case {
        const char* text;
        std::int32_t box_width, alignment;
        std::int32_t x, width, run_alignment;
        std::int32_t second_x;  // of the second line; 0: one line
    };
    // "abc" is 30 wide in a box 200 wide at x = 1000: one line that fits keeps its alignment over the box,
    // for the painter to place by the width it draws. Wrapped lines are placed by their measured widths:
    // "abc" and "de" (20 wide) in a box 50 wide.
    const Case cases[] = {{"abc", 200, 0, 1000, 200, 0, 0},     {"abc", 200, 1, 1000, 200, 1, 0},
                          {"abc", 200, 2, 1000, 200, 2, 0},     {"abc", 200, 3, 1000, 200, 0, 0},
                          {"abc de", 50, 0, 1000, 50, 0, 1000}, {"abc de", 50, 1, 1020, 30, 0, 1030},
                          {"abc de", 50, 2, 1010, 40, 0, 1015}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " aligned " + std::to_string(c.alignment));
        const DisplayList list = laid_out({1000, 0, c.box_width, 100}, c.text, c.alignment);
        ASSERT_EQ(list.items.size(), c.second_x == 0 ? 1u : 2u);
        const auto& t = std::get<TextItem>(list.items[0]);
        EXPECT_EQ(t.box.x, c.x);
        EXPECT_EQ(t.box.width, c.width);
        EXPECT_EQ(t.alignment, c.run_alignment);
        if (c.second_x != 0) {
            EXPECT_EQ(std::get<TextItem>(list.items[1]).box.x, c.second_x);
        }
    }
}

TEST(TextLayout, JustifiedLinesSpanTheBoxButTheLastOfAParagraph) {
    const DisplayList list = laid_out({0, 0, 90, 1000}, "aa bb cc dd\nee ff", 3);
    ASSERT_EQ(runs(list), (std::vector<std::string>{"aa bb cc", "dd", "ee ff"}));
    const auto& first = std::get<TextItem>(list.items[0]);
    EXPECT_EQ(first.alignment, 3);
    EXPECT_EQ(first.box.width, 90);
    EXPECT_EQ(std::get<TextItem>(list.items[1]).alignment, 0);
    EXPECT_EQ(std::get<TextItem>(list.items[2]).alignment, 0);
}

TEST(TextLayout, LinesBelowTheBoxAreLeftOutAndTheLastOneIsCut) {
    const DisplayList list = laid_out({0, 10, 40, 120}, "one two six ten");
    ASSERT_EQ(runs(list), (std::vector<std::string>{"one", "two", "six"}));
    const auto& last = std::get<TextItem>(list.items[2]);
    EXPECT_EQ(last.box.y, 110);
    EXPECT_EQ(last.box.height, 20);
}

// A measurer that says which lines surely fit, and counts what it measures.
class BoundMeasurer final : public rt::ReportTextMeasurer {
public:
    bool answers = true;  // false: nothing surely fits, every line is measured
    mutable int measured = 0;
    std::int32_t line_width(const rt::ReportFont& font, std::u16string_view text) const override {
        ++measured;
        return FixedMeasurer{}.line_width(font, text);
    }
    std::int32_t line_height(const rt::ReportFont&) const override { return 50; }
    bool surely_fits(const rt::ReportFont& font, std::u16string_view text, std::int32_t width) const override {
        return answers && FixedMeasurer{}.line_width(font, text) <= width;
    }
};

std::vector<std::string> items(const DisplayList& list) {
    std::vector<std::string> out;
    for (const DisplayItem& item : list.items) {
        const auto& t = std::get<TextItem>(item);
        out.push_back(t.text.to_utf8() + "@" + std::to_string(t.box.x) + "," + std::to_string(t.box.y) + "," +
                      std::to_string(t.box.width) + "x" + std::to_string(t.box.height) + "/" +
                      std::to_string(t.alignment));
    }
    return out;
}

// A line that surely fits skips line breaking and gives the very runs breaking gives.
TEST(TextLayout, LinesThatSurelyFitAreLaidOutUnmeasuredAsBreakingLaysThemOut) {
    const struct {
        const char* text;
        rt::ReportRect box;
        std::int32_t alignment;
    } cases[] = {
        {"short", {10, 20, 200, 60}, 0},
        {"  leading kept, trailing cut   ", {0, 0, 400, 60}, 0},
        {"合计 total", {0, 0, 200, 30}, 0},  // the line is cut at the box's bottom
        {"fits justified", {0, 0, 300, 60}, 3},
        {"too wide for the box here", {0, 0, 100, 200}, 0},
        {"   ", {0, 0, 100, 60}, 0},
        {"two\nlines", {0, 0, 200, 200}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BoundMeasurer fast, slow;
        slow.answers = false;
        DisplayList quick, broken;
        lay_out_text(c.box, rt::String::from_utf8(c.text), rt::ReportFont{}, 0, c.alignment, fast, quick);
        lay_out_text(c.box, rt::String::from_utf8(c.text), rt::ReportFont{}, 0, c.alignment, slow, broken);
        EXPECT_EQ(items(quick), items(broken));
    }
    // Unmeasured, left, right and centred captions alike; the right and centred ones keep their alignment.
    for (const std::int32_t alignment : {0, 1, 2}) {
        BoundMeasurer fast;
        DisplayList out;
        lay_out_text({0, 0, 400, 60}, u"a caption that fits", rt::ReportFont{}, 0, alignment, fast, out);
        EXPECT_EQ(fast.measured, 0);
        ASSERT_EQ(out.items.size(), 1U);
        EXPECT_EQ(std::get<TextItem>(out.items[0]).alignment, alignment);
        EXPECT_EQ(std::get<TextItem>(out.items[0]).box.width, 400);
    }
}

TEST(TextLayout, NothingToShowGivesNoRuns) {
    EXPECT_TRUE(laid_out({0, 0, 100, 100}, "").items.empty());
    EXPECT_TRUE(laid_out({0, 0, 100, 100}, "   ").items.empty());
    EXPECT_TRUE(laid_out({0, 0, 0, 100}, "x").items.empty());
    EXPECT_TRUE(laid_out({0, 0, 100, -5}, "x").items.empty());
    DisplayList null_text;
    lay_out_text({0, 0, 100, 100}, rt::String::null(), rt::ReportFont{}, 0, 0, FixedMeasurer{}, null_text);
    EXPECT_TRUE(null_text.items.empty());
}

TEST(TextEstimate, WidthsFollowTheFontSizeAndTheCharacterWidth) {
    struct Case {
        std::int32_t height;
        const char* text;
        std::int32_t width;
    };
    // 9 points are 12 px: half an em is 6 px, 27.42 units; a line is 14.4 px, 58 units.
    const Case cases[] = {{-9, "ab", 55},
                          {-9, "合", 55},
                          {0, "ab", 55},
                          {48, "ab", 55},
                          {-18, "ab", 110},
                          {-9, "e\xCC\x81", 27},
                          {-9, "\xF0\xA0\x80\x80", 55}};
    const rt::ReportTextMeasurer& estimate = rt::estimated_text_measurer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rt::ReportFont font;
        font.height = c.height;
        EXPECT_EQ(estimate.line_width(font, rt::String::from_utf8(c.text).view()), c.width);
        EXPECT_GE(estimate.line_height(font), 1);
    }
    EXPECT_EQ(estimate.line_height(rt::ReportFont{}), 58);
}

// A report with a wrapped text, a font of size 0 and a clipped column, drawn through the measurer it
// was made with.
const char* const kWrapped =
    "datawindow(processing=0 units=0 color=16777215 )\r\n"
    "header(height=400 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=100 )\r\n"
    "table(column=(type=char(40) name=item dbname=\"item\" ) )\r\n"
    "text(name=t_note visible=\"1\" band=header x=100 y=0 width=90 height=300 alignment=\"1\" "
    "text=\"first line wraps\" )\r\n"
    "text(name=t_zero visible=\"1\" band=header x=300 y=0 width=60 height=300 font.height=\"0\" "
    "text=\"size zero\" )\r\n"
    "column(name=item visible=\"1\" band=detail id=1 x=100 y=0 width=60 height=60 )\r\n";

class RecordingPainter final : public rt::NullReportPainter {
public:
    std::vector<std::pair<std::string, rt::ReportRect>> texts;
    void draw_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont&, std::uint32_t,
                   std::int32_t) override {
        texts.emplace_back(text.to_utf8(), box);
    }
};

TEST(TextLayout, AReportDrawsItsTextsThroughItsOwnMeasurer) {
    DataWindow dw(rt::ReportEnvironment{}, {std::make_shared<FixedMeasurer>(), nullptr});
    rt::String error;
    ASSERT_EQ(dw.create(rt::String::from_utf8(kWrapped), &error), 1) << error.to_utf8();
    dw.insert_row(0);
    dw.set_item(1, u"item", rt::Value(rt::String(u"wide")));
    RecordingPainter painter;
    dw.paint(painter, {0, 0, 4000, 4000});
    auto find = [&](const std::string& text) {
        const auto it =
            std::find_if(painter.texts.begin(), painter.texts.end(), [&](const auto& t) { return t.first == text; });
        return it == painter.texts.end() ? rt::ReportRect{-1, -1, -1, -1} : it->second;
    };
    // Right-aligned lines of the fixed measurer: "first" 50, "line" 40, "wraps" 50 in a box 90 wide.
    EXPECT_EQ(find("first").x, 140);
    EXPECT_EQ(find("line").x, 150);
    EXPECT_EQ(find("line").y, 50);
    EXPECT_EQ(find("wraps").y, 100);
    EXPECT_EQ(find("size").y, 0);
    EXPECT_EQ(find("zero").y, 50);
    // A column too narrow for its word shows it on one line, clipped by the painter.
    EXPECT_EQ(find("wide").width, 60);
}

}  // namespace
}  // namespace dw::view
