// The DataWindow objects of the designer window: each is accepted by the engine with the columns and objects
// that the dialogs address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/window/dataobjects.h"
#include "platform/engine/datawindow/datawindow.h"

namespace {

// Converts the answer to UTF-8 so that tests can compare it with plain string literals, numbers
// included.
std::string describe(dw::DataWindow& report, const char16_t* path) { return report.describe(path).to_utf8(); }

// Pairs each layout with property paths that its users read; a renamed or dropped object shows up
// here instead of as a silent "!" in a dialog.
TEST(DataObjects, EveryObjectCreatesWithTheNamesItsUsersAddress) {
    struct Case {
        rt::String syntax;
        std::vector<const char16_t*> present;
    };
    const Case cases[] = {
        {window::d_process(), {u"process_t.width", u"percent_t.x"}},
        {window::d_selectcolumns(), {u"id.x", u"column_name.x", u"col_cname.x", u"indw_flag.x", u"id_t.text"}},
        {window::d_function(), {u"f_cname.x", u"f_name.x"}},
        {window::d_saveas(), {u"reportdw.x", u"grid.x", u"cb_1.x", u"t_1.text"}},
    };
    for (const Case& c : cases) {
        // A new report for each case keeps objects of the previous layout from answering for the
        // next one.
        dw::DataWindow report{rt::ReportEnvironment{}};
        rt::String error;
        ASSERT_EQ(report.create(c.syntax, &error), 1) << error.to_utf8();
        for (const char16_t* path : c.present) {
            const std::string answer = describe(report, path);
            // Describe answers "!" for an unknown object or property and "?" for a property
            // without a value, so both have to be ruled out.
            EXPECT_NE(answer, "!") << rt::String(path).to_utf8();
            EXPECT_NE(answer, "?") << rt::String(path).to_utf8();
        }
    }
}

TEST(DataObjects, ProcessBarStartsFiveWideWithZeroPercent) {
    dw::DataWindow report{rt::ReportEnvironment{}};
    ASSERT_EQ(report.create(window::d_process(), nullptr), 1);
    EXPECT_EQ(describe(report, u"process_t.width"), "5");
    EXPECT_EQ(describe(report, u"percent_t.x"), "649");
    EXPECT_EQ(describe(report, u"percent_t.text"), "0%");
}

TEST(DataObjects, FunctionListOffersTheLeftTrimFunctionByItsRealName) {
    // Works on the raw syntax text, because the check is on how the names are spelled in the data
    // rows.
    const std::u16string text(window::d_function().view());
    EXPECT_NE(text.find(u"\"LEFTTRIM()\""), std::u16string::npos);
    EXPECT_EQ(text.find(u"LEFTTRIME"), std::u16string::npos);
    const std::size_t data = text.find(u"data(");
    ASSERT_NE(data, std::u16string::npos);
    std::size_t rows = 0;
    // Each data row starts on a new line with a quote. Starting at "data(" leaves out quoted text
    // further up, and at + 1 steps past the match just counted.
    for (std::size_t at = text.find(u"\r\n\"", data); at != std::u16string::npos; at = text.find(u"\r\n\"", at + 1))
        ++rows;
    EXPECT_EQ(rows, 41u);
    dw::DataWindow report{rt::ReportEnvironment{}};
    ASSERT_EQ(report.create(rt::String(text), nullptr), 1);
    EXPECT_EQ(window::function_templates().size(), 41u);
    // The vector counts from 0, so index 15 is the sixteenth template. Both lists must have the
    // same length and order, since a clicked row picks its template by number.
    EXPECT_EQ(rt::String(window::function_templates()[15].name).to_utf8(), "LEFTTRIM()");
}

}  // namespace
