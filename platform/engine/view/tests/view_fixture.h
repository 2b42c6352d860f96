// Test helpers of the views: rows held in memory, layouts parsed from text, and a grouped bill layout.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/layout/layout.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/view/row_data.h"

namespace dw::view::testing {

/// Rows as column name -> text; a computed field named `page_no` shows "Page N of M".
class MemoryRows final : public RowData {
public:
    // Element 0 is row 1 of the view. A row may leave columns out of its map, and those read as
    // null.
    std::vector<std::map<std::u16string, rt::String>> rows;
    // Not owned: a measurer set here must outlive these rows and their copies.
    const rt::ReportTextMeasurer* measurer = nullptr;  // null: the estimate

    const rt::ReportTextMeasurer& text_measurer() const override {
        return measurer ? *measurer : RowData::text_measurer();
    }

    std::int32_t row_count() const override { return static_cast<std::int32_t>(rows.size()); }
    rt::String item_text(std::int32_t row, std::u16string_view column) const override {
        // Row numbers start at 1: with three rows, 3 reads rows[2], while 0 and 4 give null before
        // the index is computed.
        if (row < 1 || row > row_count()) return rt::String::null();
        const auto& r = rows[static_cast<std::size_t>(row - 1)];
        // The map's default comparison looks up only its own key type, so the view is copied into
        // a string first.
        const auto it = r.find(std::u16string(column));
        return it == r.end() ? rt::String::null() : it->second;
    }
    rt::String compute_text(const LayoutObject& object, std::int32_t, const PageInfo& page) const override {
        // The name alone decides: the object's expression is not evaluated, and the row is
        // ignored.
        if (object.name != u"page_no") return rt::String::null();
        return rt::String::from_utf8("Page " + std::to_string(page.page) + " of " + std::to_string(page.page_count));
    }
};

inline std::unique_ptr<Layout> parse(const std::string& text) {
    ParseResult parsed = parse_layout(rt::String::from_utf8(text).view());
    // A failed expectation is recorded but does not stop the test, so after a text that did not
    // parse the caller receives null.
    EXPECT_TRUE(parsed.layout) << text;
    return std::move(parsed.layout);
}

/// A bill grouped by `dept`: header 100, group header 80, detail 80, trailer 60, summary 60, footer 50.
inline std::string grouped_layout(const std::string& report_extra = "") {
    // `report_extra` lands inside the datawindow(...) clause after a space, so it holds further
    // name=value settings and needs no leading blank.
    return "datawindow(processing=0 units=0 color=16777215 print.margin.left=110 print.margin.right=110 "
           "print.margin.top=96 print.margin.bottom=96 " +
           report_extra +
           ")\r\n"
           "header(height=100 )\r\nsummary(height=60 )\r\nfooter(height=50 )\r\ndetail(height=80 )\r\n"
           "table(column=(type=char(10) name=dept dbname=\"dept\" ) column=(type=char(20) name=item dbname=\"item\" ) )\r\n"
           "group(level=1 header.height=80 trailer.height=60 by=(\"dept\" ) )\r\n"
           "text(name=title_t visible=\"1\" band=header x=10 y=10 width=1200 height=60 text=\"Bill of goods\" )\r\n"
           "column(name=dept visible=\"1\" band=header.1 id=1 x=10 y=10 width=800 height=60 )\r\n"
           "column(name=item visible=\"1\" band=detail id=2 x=10 y=10 width=1200 height=60 )\r\n"
           "text(name=total_t visible=\"1\" band=trailer.1 x=10 y=0 width=800 height=50 text=\"Group end\" )\r\n"
           "text(name=sum_t visible=\"1\" band=summary x=10 y=0 width=800 height=50 text=\"All done\" )\r\n"
           "compute(name=page_no visible=\"1\" band=footer x=10 y=0 width=1200 height=50 expression=\"page()\" )\r\n";
}

/// `groups` departments "dept A", "dept B", ... of `per_group` rows "row N" each.
inline MemoryRows grouped_rows(int groups, int per_group) {
    MemoryRows rows;
    int n = 0;
    // The rows of a group lie together: grouped_rows(2, 3) gives "dept A" for rows 1 to 3 and
    // "dept B" for rows 4 to 6. A count of zero gives no rows.
    for (int g = 0; g < groups; ++g) {
        for (int i = 0; i < per_group; ++i) {
            // Past the 26th group the letters start over with a number behind them, which keeps
            // the names distinct: g = 25 is "dept Z", g = 26 "dept A1", g = 52 "dept A2".
            const std::string dept =
                "dept " + std::string(1, static_cast<char>('A' + g % 26)) + (g >= 26 ? std::to_string(g / 26) : "");
            // The counter runs on across groups, so item texts are unique. The keys must match the
            // column names in grouped_layout().
            rows.rows.push_back({{u"dept", rt::String::from_utf8(dept)},
                                 {u"item", rt::String::from_utf8("row " + std::to_string(++n))}});
        }
    }
    return rows;
}

}  // namespace dw::view::testing
