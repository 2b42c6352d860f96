// The group clauses of a saved layout replaced whole, and the header objects that return to the foreground.
#include <gtest/gtest.h>

#include <initializer_list>

#include "designer/canvas/group_text.h"

namespace {

// Checks two functions that take layout text and return new text, with no canvas involved.
// replace_group_clauses puts a given text in place of the group clauses, and
// header_objects_to_foreground rewrites the band of certain header objects. Results are compared
// whole, so spaces and line breaks count as part of the expected output. Everything passes through
// u8 first, which gives gtest plain UTF-8 strings to compare and print.
std::string u8(const rt::String& s) { return s.to_utf8(); }

TEST(GroupText, OldClausesAreRemovedWholeEvenWithParenthesesInTheirValues) {
    const rt::String syntax =
        u"datawindow(units=0 )\r\ntable(column=(type=long name=a dbname=\"a\" ) )\r\n"
        u"group(level=1 header.height=0 trailer.height=0 by=(\"a\" ) header.color=\"0~tif(a>1,rgb(1,2,3),0)\" )\r\n"
        u"group(level=2 header.height=0 trailer.height=0 by=(\"a\" ) sort=\"a A \" )\r\n"
        u"text(name=t visible=\"1\" band=header x=0 y=0 width=1 height=1 text=\"group(level=9)\" )\r\n";
    // Two line breaks stand before the new text and one after it; the other break after G1 is its
    // own. The group(level=9) inside the quoted text is a value and stays.
    EXPECT_EQ(u8(canvas::replace_group_clauses(syntax, u"G1\r\n")),
              "datawindow(units=0 )\r\ntable(column=(type=long name=a dbname=\"a\" ) )\r\n\r\nG1\r\n\r\n"
              "text(name=t visible=\"1\" band=header x=0 y=0 width=1 height=1 text=\"group(level=9)\" )\r\n");
}

TEST(GroupText, WithoutGroupsTheTextGoesRightAfterTheTableClause) {
    // The quoted "select (1)" holds a closing parenthesis, so the first one met is not the end of
    // the table clause.
    const rt::String syntax =
        u"datawindow(units=0 )\r\nheader(height=1 )\r\ntable(retrieve=\"select (1)\" )\r\n"
        u"text(name=t band=header x=0 y=0 width=1 height=1 )\r\n";
    // An empty replacement still brings its surrounding breaks, which gives three in a row.
    EXPECT_EQ(u8(canvas::replace_group_clauses(syntax, u"")),
              "datawindow(units=0 )\r\nheader(height=1 )\r\ntable(retrieve=\"select (1)\" )\r\n\r\n\r\n"
              "text(name=t band=header x=0 y=0 width=1 height=1 )\r\n");
}

/// A text and what header_objects_to_foreground makes of it.
struct ForegroundCase {
    const char16_t* in;
    const char* out;
};

void expect_foreground(std::initializer_list<ForegroundCase> cases) {
    // The input is printed on failure, since the cases share this one line.
    for (const ForegroundCase& c : cases) EXPECT_EQ(u8(canvas::header_objects_to_foreground(c.in)), c.out) << u8(c.in);
}

TEST(GroupText, OnlyTheWholeHeaderObjectsReturnToTheForeground) {
    // The new value carries its own trailing space: "band=header x" gets two spaces,
    // "band=header)" gets one. A longer name, a group header band or visible "0" each leaves the
    // object alone.
    expect_foreground({
        {u"text(name=t_right visible=\"1\" band=header x=1 )",
         "text(name=t_right visible=\"1\" band=foreground  x=1 )"},
        {u"line(name=l_left visible=\"1\" band=header)", "line(name=l_left visible=\"1\" band=foreground )"},
        {u"text(name=xt_right visible=\"1\" band=header x=1 )", "text(name=xt_right visible=\"1\" band=header x=1 )"},
        {u"text(name=t_right visible=\"1\" band=header.1 x=1 )", "text(name=t_right visible=\"1\" band=header.1 x=1 )"},
        {u"text(name=t_right visible=\"0\" band=header x=1 )", "text(name=t_right visible=\"0\" band=header x=1 )"},
    });
}

TEST(GroupText, HeaderObjectsAreFoundByTheirValuesWhateverTheOrderOrQuoting) {
    // A quoted band value is replaced together with its quotes. Where band is given twice, header
    // and then detail, the text stays as it was.
    expect_foreground({
        {u"text(band=header x=1 visible=\"1\" name=t_right )",
         "text(band=foreground  x=1 visible=\"1\" name=t_right )"},
        {u"line(visible='1' name=\"l_right\" band=\"header\" )",
         "line(visible='1' name=\"l_right\" band=foreground  )"},
        // Only values count, not text that looks like them.
        {u"text(name=t band=header visible=\"1\" text='name=t_right visible=\"1\" band=header' )",
         "text(name=t band=header visible=\"1\" text='name=t_right visible=\"1\" band=header' )"},
        {u"text(name=t_right visible=\"1\" band=header x=1 band=detail )",
         "text(name=t_right visible=\"1\" band=header x=1 band=detail )"},
    });
}

}  // namespace
