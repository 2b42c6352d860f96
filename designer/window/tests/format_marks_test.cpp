// The format check marks set from the selected objects.
#include <gtest/gtest.h>

#include "designer/menu/m_dwdyntax.h"
#include "designer/window/format_marks.h"
#include "designer/window/tests/canvas_fixture.h"

namespace {

// Drives window::set_format_marks over canvas objects and reads back which menu items end up
// checked. A test calls marks() with a design flag and a selection, then compares checked() with
// the expected texts, so one list covers border, alignment, style, face and size together. The
// menu lives for the whole test, so the marks of one call are the starting state of the next.
class FormatMarks : public wintest::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        bar = rt::create<m_dwdyntax>();
    }
    // The texts of the checked items of the five cascades, in cascade order.
    std::vector<std::string> checked() {
        std::vector<std::string> out;
        for (std::int32_t p = menu::kBorderPosition; p <= menu::kFontSizePosition; ++p)
            for (const auto& i : bar->item_at(p)->item())
                if (i->checked()) out.push_back(i->text().to_utf8());
        return out;
    }
    void marks(std::int32_t design, std::vector<rt::String> selection) {
        window::set_format_marks(*bar, *canvas, design, selection);
    }
    rt::Ref<m_dwdyntax> bar;
};

TEST_F(FormatMarks, MarksFollowTheLastSelectedObject) {
    marks(1, {u"t_1"});
    EXPECT_EQ(checked(), (std::vector<std::string>{"立体凹进边框", "居中", "粗体", "斜体", "宋体", "12"}));
    // The empty name between the two is no obstacle, and t_2 alone decides: bold and italic from
    // t_1 are gone.
    marks(1, {u"t_1", u"", u"t_2"});
    EXPECT_EQ(checked(), (std::vector<std::string>{"无边框", "左对齐", "微软雅黑", "72"}));
}

TEST_F(FormatMarks, ObjectsWithoutFontOrBorderCheckTheFirstItemsAndClearTheRest) {
    marks(1, {u"t_1"});
    marks(1, {u"l_1"});
    EXPECT_EQ(checked(), (std::vector<std::string>{"无边框", "左对齐"}));
}

TEST_F(FormatMarks, HeightInLayoutUnitsChecksNoSize) {
    marks(1, {u"t_1"});
    marks(1, {u"t_3"});
    EXPECT_EQ(checked(), (std::vector<std::string>{"无边框", "左对齐", "Arial"}));
}

TEST_F(FormatMarks, PreviewAndAnEmptySelectionLeaveTheMarks) {
    marks(1, {u"t_1"});
    const auto before = checked();
    // With a design flag of 0 the marks of t_1 stay, though t_2 would give others.
    marks(0, {u"t_2"});
    EXPECT_EQ(checked(), before);
    marks(1, {u"", u""});
    EXPECT_EQ(checked(), before);
    marks(1, {});
    EXPECT_EQ(checked(), before);
}

}  // namespace
