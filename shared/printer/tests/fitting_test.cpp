// Fitting reports to the paper against the real engine: the best zoom, the landscape retry, text widths in a
// column's font, and column widths fitted to their values.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/render/testing/offscreen.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/headless/driver.h"
#include "platform/spool/win/system.h"
#include "platform/spool/win/testing/fake_backend.h"
#include "shared/printer/uo_printer.h"

namespace {

// A report of `columns` columns of `width` units side by side, each with its heading; A4 portrait
// leaves 3407 units across between the margins, landscape 4910.
std::string wide_layout(int columns, int width, const std::string& extra = "", const std::string& font = "-9") {
    // The extra settings come last in the group, after the defaults. The grid case repeats
    // processing there, so the later value has to win.
    std::string s =
        "datawindow(processing=0 units=0 color=16777215 print.margin.left=110 print.margin.right=110 "
        "print.margin.top=96 print.margin.bottom=96 print.paper.size=9 " +
        extra +
        ")\r\n"
        "header(height=80 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\ntable(";
    for (int i = 1; i <= columns; ++i)
        s += "column=(type=char(40) name=c" + std::to_string(i) + " dbname=\"c" + std::to_string(i) + "\" ) ";
    s += ")\r\n";
    for (int i = 1; i <= columns; ++i) {
        // Columns start every width units but are 10 units narrower, which leaves a gap. With four
        // columns of 800 the last one starts at 2410 and ends at 3200, inside the 3407 units of a
        // portrait page.
        const std::string x = std::to_string(10 + (i - 1) * width), w = std::to_string(width - 10);
        s += "text(name=c" + std::to_string(i) + "_t band=header x=" + x + " y=4 width=" + w + " height=60 text=\"C" +
             std::to_string(i) + "\" font.face=\"Arial\" font.height=\"-9\" )\r\n";
        s += "column(name=c" + std::to_string(i) + " band=detail id=" + std::to_string(i) + " x=" + x +
             " y=4 width=" + w + " height=60 font.face=\"Arial\" font.height=\"" + font + "\" )\r\n";
    }
    return s;
}

// Builds reports from generated syntax in the real engine and hands them to the printer object,
// while spooler calls go to a fake backend. The engine is registered before each test because the
// reports are created through it.
class Fitting : public ::testing::Test {
protected:
    static void SetUpTestSuite() { render::testing::start_offscreen(); }
    void SetUp() override { dw::register_engine(); }

    rt::Ref<rt::DataWindow> report(const std::string& syntax, int rows = 3) {
        auto dw = rt::create<rt::DataWindow>();
        rt::String error;
        EXPECT_EQ(dw->create(rt::String::from_utf8(syntax), &error), 1) << error.to_utf8();
        // Row 0 asks for a new row at the end. The rows stay empty until a test sets values.
        for (int r = 0; r < rows; ++r) dw->insert_row(0);
        return dw;
    }
    std::string describe(const rt::Ref<rt::DataWindow>& dw, const char16_t* what) {
        return dw->describe(what).to_utf8();
    }

    // Members are destroyed in reverse order, so the printer object goes first, then the scope
    // with the fake system, then the driver.
    rt::testing::Driver driver;
    spool::win::ScopedSystem scope{std::make_shared<spool::win::testing::FakeBackend>()};
    rt::Ref<uo_printer> printer = rt::create<uo_printer>();
};

TEST_F(Fitting, BestZoomIsTheLargestThatFitsAndLandscapeIsTheFallback) {
    struct Case {
        const char* what;
        int columns, width;
        std::string extra;
        std::int16_t minscale;
        bool found;
        const char* zoom;
        const char* orientation;
    };
    // The expected zooms follow from the right edge of the last column. Five columns of 920 end at
    // 4600, and 3407 / 4600 is 0.7407, hence 74. Fourteen of 1000 end at 14000, where even
    // landscape allows only 35, below the minimum of 40. Five of 960 end at 4800, too wide for
    // portrait but inside the 4910 of landscape. When nothing fits, the zoom returns to its
    // starting value, yet the orientation stays at landscape.
    const Case cases[] = {
        {"one page at 100", 4, 800, "print.orientation=2", 40, true, "100", "2"},
        {"fits first at 74", 5, 920, "print.orientation=2", 40, true, "74", "2"},
        {"too wide either way", 14, 1000, "print.orientation=2 zoom=90", 40, false, "90", "1"},
        {"only landscape at 100", 5, 960, "print.orientation=0", 100, true, "100", "1"},
        {"min 100, too wide landscape", 7, 960, "print.orientation=2", 100, false, "100", "1"},
        {"landscape already", 14, 1000, "print.orientation=1 zoom=80", 40, false, "80", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dw = report(wide_layout(c.columns, c.width, c.extra));
        EXPECT_EQ(printer->of_getbetterscale(dw, c.minscale), c.found);
        EXPECT_EQ(describe(dw, u"DataWindow.Zoom"), c.zoom);
        EXPECT_EQ(describe(dw, u"DataWindow.Print.Orientation"), c.orientation);
        EXPECT_EQ(describe(dw, u"DataWindow.Print.Preview"), "no") << "the preview state comes back";
    }
    // The loop started with the preview off, so this report starts with it on, which shows that
    // the earlier state is restored rather than a fixed one. A null report answers false.
    const auto previewed = report(wide_layout(4, 800, "print.orientation=2"));
    previewed->modify(u"DataWindow.Print.Preview=Yes");
    EXPECT_TRUE(printer->of_getbetterscale(previewed, 40));
    EXPECT_EQ(describe(previewed, u"DataWindow.Print.Preview"), "yes");
    EXPECT_FALSE(printer->of_getbetterscale(rt::Ref<rt::DataWindow>(), 40));
}

TEST_F(Fitting, TextWidthFollowsTheColumnsFont) {
    const auto dw = report(wide_layout(2, 1200));
    // The two columns get different fonts, so equal texts can only differ in width if the column's
    // own font is used. Columns are addressed by number (#1) as well as by name (c1).
    dw->modify(u"c2.Font.Height='-18' c1.Font.Face='宋体' c1.Font.CharSet='134'");
    const std::int32_t w = printer->of_gettextwidth(dw, u"#1", u"111111");
    EXPECT_GT(w, 0);
    EXPECT_GT(printer->of_gettextwidth(dw, u"#2", u"111111"), w);
    EXPECT_EQ(printer->of_gettextwidth(dw, u"c1", u""), 0);
    dw->modify(u"c1.Font.Height='9'");
    EXPECT_EQ(printer->of_gettextwidth(dw, u"#1", u"111111"), w) << "a positive height counts points too";
    EXPECT_GT(printer->of_gettextwidth(dw, u"#1", u"中文中文"), printer->of_gettextwidth(dw, u"#1", u"中文"));
    // Measuring needs a device context and a font. After all the calls above, including the one
    // for empty text, none may be left open in the fake system.
    EXPECT_EQ(scope.get().live_device_contexts(), 0u);
    EXPECT_EQ(scope.get().live_fonts(), 0u);
}

TEST_F(Fitting, ColumnsTakeTheirLongestValuesWidthAndLineUpEdgeToEdge) {
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "grid" : "free form");
        const auto dw = report(wide_layout(4, 900, grid ? "processing=1" : ""), 2);
        dw->set_item(1, u"c1", rt::String(u"12345678"));
        dw->set_item(2, u"c1", rt::String(u"  1234  "));
        dw->set_item(1, u"c3", rt::String(u"1234"));
        // c2 and c4 hold no values and keep their widths.
        const std::int32_t w1 = printer->of_gettextwidth(dw, u"#1", u"11111111");
        // Measured through column 1 because both columns have the same font. The expected widths
        // use as many ones as the longest value has characters: eight for c1, four for c3. The
        // padded second value of c1 must not widen it further.
        const std::int32_t w3 = printer->of_gettextwidth(dw, u"#1", u"1111");
        EXPECT_TRUE(printer->of_getbettercolwidth(dw));
        EXPECT_EQ(describe(dw, u"c1.Width"), std::to_string(w1));
        EXPECT_EQ(describe(dw, u"c2.Width"), "890");
        EXPECT_EQ(describe(dw, u"c3.Width"), std::to_string(w3));
        EXPECT_EQ(describe(dw, u"c4.Width"), "890");
        // In a grid only the column widths change. Positions and headings keep the layout's
        // numbers, such as 910 for the second column and 890 for a heading.
        if (grid) {
            EXPECT_EQ(describe(dw, u"c2.X"), "910") << "a grid keeps its places";
            EXPECT_EQ(describe(dw, u"c1_t.Width"), "890");
        } else {
            // In free form the 10-unit gaps vanish: c1 stays at 10 and each later column starts
            // where the one before it ends. The headings take the new positions and widths as
            // well.
            EXPECT_EQ(describe(dw, u"c2.X"), std::to_string(10 + w1));
            EXPECT_EQ(describe(dw, u"c3.X"), std::to_string(10 + w1 + 890)) << "an empty column keeps its width";
            EXPECT_EQ(describe(dw, u"c4.X"), std::to_string(10 + w1 + 890 + w3));
            EXPECT_EQ(describe(dw, u"c4_t.X"), describe(dw, u"c4.X"));
            EXPECT_EQ(describe(dw, u"c1_t.Width"), std::to_string(w1)) << "the first heading follows its column";
            EXPECT_EQ(describe(dw, u"c3_t.Width"), std::to_string(w3));
        }
        EXPECT_EQ(describe(dw, u"DataWindow.Print.Preview"), "no");
    }
}

}  // namespace
