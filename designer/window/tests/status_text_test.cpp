// The status bar's texts for the object the canvas names: kinds, geometry, line ends and the cleared cases.
#include <gtest/gtest.h>

#include "designer/window/status_text.h"
#include "designer/window/tests/canvas_fixture.h"

namespace {

// Shows canvas objects on a status bar by name and compares the texts of its six filled panes.
// shown() reads them in a fixed order: kind, name, then the four geometry panes. Since the bar is
// kept between calls, a clearing case first has to fill it.
class StatusText : public wintest::CanvasTest {
protected:
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const auto& t : {bar->st_type, bar->st_name, bar->st_x, bar->st_y, bar->st_width, bar->st_height})
            out.push_back(t->text().to_utf8());
        return out;
    }
    rt::Ref<uo_report_statusbar> bar = rt::create<uo_report_statusbar>();
};

TEST_F(StatusText, ObjectShowsItsKindNameAndGeometry) {
    window::show_object(*bar, *canvas, u"t_1");
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"对象类型:文本", "名称:t_1", "X轴:120", "Y轴:580", "宽度:300", "高度:80"}));
    // A line is described by its two end points, so the last four panes change their labels as
    // well as their numbers.
    window::show_object(*bar, *canvas, u"l_1");
    EXPECT_EQ(shown(), (std::vector<std::string>{"对象类型:线", "名称:l_1", "X1轴:5", "Y1轴:6", "X2轴:700", "Y2轴:8"}));
    window::show_object(*bar, *canvas, u"dept");
    EXPECT_EQ(shown()[0], "对象类型:数据列");
    window::show_object(*bar, *canvas, u"c_1");
    EXPECT_EQ(shown()[0], "对象类型:计算列");
    window::show_object(*bar, *canvas, u"r_1");
    EXPECT_EQ(shown()[0], "对象类型:方形");
}

TEST_F(StatusText, NoObjectTheReportHelpersAndUnknownNamesClearTheBar) {
    for (const char16_t* name : {u"", u"datawindow", u"sz__band_1", u"rbutton_sz__band_detail", u"no_such"}) {
        // Fills the bar before each name, so that six empty texts can only come from the second
        // call.
        window::show_object(*bar, *canvas, u"t_1");
        window::show_object(*bar, *canvas, name);
        EXPECT_EQ(shown(), std::vector<std::string>(6)) << rt::String(name).to_utf8();
    }
    bar->st_empty->set_text(u"");
}

}  // namespace
