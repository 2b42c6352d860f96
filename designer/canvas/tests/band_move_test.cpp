// Moving a band bar: what moves below it, what a shrinking band hides and shows again, and the gap mode.
#include "designer/canvas/tests/canvas_fixture.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::utf8;

/// A canvas in design form: a detail bar at 1000 and objects around it.
class BandMove : public CanvasTest {
protected:
    BandMove() {
        c = canvas_from(
            u"datawindow(units=0 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\n"
            u"detail(height=32000 )\r\ntable()\r\n"
            u"text(name=sz__bandheader band=detail x=0 y=100 width=32562 height=60 text=\"h\" )\r\n"
            u"text(name=sz__banddetail band=detail x=0 y=1000 width=32562 height=60 text=\"d\" )\r\n"
            u"text(name=sz__bandfooter band=detail x=0 y=1400 width=32562 height=60 text=\"f\" )\r\n"
            u"text(name=t_at_bar band=detail x=0 y=1000 width=10 height=10 text=\"a\" )\r\n"
            u"text(name=t_under band=detail x=0 y=1060 width=10 height=10 text=\"b\" )\r\n"
            u"text(name=t_mid band=detail x=0 y=850 width=10 height=10 text=\"c\" )\r\n"
            u"text(name=t_new band=detail x=0 y=800 width=10 height=10 text=\"d\" )\r\n"
            u"text(name=t_expr visible=\"1~tif(1=1,1,0)\" band=detail x=0 y=900 width=10 height=10 "
            u"text=\"e\" )\r\n"
            u"line(name=l_thr band=detail x1=0 y1=1060 x2=10 y2=1200 )\r\n"
            u"line(name=l_low band=detail x1=0 y1=1300 x2=10 y2=1061 )\r\n"
            u"text(name=t_top band=detail x=0 y=120 width=10 height=10 text=\"g\" )\r\n");
        for (const char16_t* n : {u"sz__bandheader", u"sz__banddetail", u"sz__bandfooter", u"t_at_bar", u"t_under",
                                  u"t_mid", u"t_new", u"t_expr", u"l_thr", u"l_low", u"t_top"}) {
            s_dwdyn_objs o;
            o.obj = n;
            c->istr_objs.push_back(o);
        }
        c->istr_objs.push_back(s_dwdyn_objs{});  // a deleted object's entry
    }
    const s_dwdyn_objs& rec(const char16_t* name) const {
        for (const auto& o : c->istr_objs)
            if (o.obj == name) return o;
        return c->istr_objs.back();
    }
    rt::Ref<uo_report> c;
};

TEST_F(BandMove, EqualPositionsAndTheFooterBarChangeNothing) {
    EXPECT_EQ(utf8(c->uf_bandmove(u"sz__banddetail", 1000, 1000)), "");
    EXPECT_EQ(utf8(c->uf_bandmove(u"sz__bandfooter", 1400, 1300)), "");
}

TEST_F(BandMove, ShrinkingMovesWhatLiesBelowAndHidesWhatTheBarPassesOver) {
    const std::string text = utf8(c->uf_bandmove(u"sz__banddetail", 1000, 800));
    EXPECT_EQ(text,
              "sz__bandfooter.y=1200 t_under.y=860 t_mid.visible='0' t_new.visible='0' l_low.y1=1100 l_low.y2=861 ");
    EXPECT_EQ(utf8(rec(u"t_mid").band), "sz__banddetail");
    EXPECT_EQ(utf8(rec(u"t_new").band), "sz__banddetail");
    EXPECT_EQ(utf8(rec(u"t_at_bar").band), "");  // under the bar itself: stays, not hidden
    EXPECT_EQ(utf8(rec(u"t_expr").band), "");    // an expression visibility is never hidden
}

TEST_F(BandMove, GrowingBackShowsOnlyWhatThisBarHidAboveItsNewPlace) {
    ASSERT_EQ(c->uf_modify(c->uf_bandmove(u"sz__banddetail", 1000, 800), u""), 1);
    ASSERT_EQ(c->uf_modify(u"sz__banddetail.y=800", u""), 1);
    const std::string text = utf8(c->uf_bandmove(u"sz__banddetail", 800, 820));
    // t_new (800) lies above 880 and comes back; t_mid (850) does too; nothing hidden moves.
    EXPECT_NE(text.find("t_new.visible='1' t_new.y=800 "), std::string::npos);
    EXPECT_NE(text.find("t_mid.visible='1' t_mid.y=850 "), std::string::npos);
    EXPECT_EQ(utf8(rec(u"t_new").band), "");
    EXPECT_EQ(text.find("t_new.y=820"), std::string::npos);
}

TEST_F(BandMove, HeaderBarMovesEverythingFromItsOwnTopDown) {
    const std::string text = utf8(c->uf_bandmove(u"sz__bandheader", 100, 50));
    EXPECT_NE(text.find("t_top.y=70 "), std::string::npos);
    const std::string grow = utf8(c->uf_bandmove(u"sz__bandheader", 120, 150));
    EXPECT_NE(grow.find("t_top.y=150 "), std::string::npos);  // exactly at the old y: moves
    const std::string shrink = utf8(c->uf_bandmove(u"sz__bandheader", 130, 110));
    EXPECT_NE(shrink.find("t_top.visible='0' "), std::string::npos);  // from the new y up to the old one: hidden
}

TEST_F(BandMove, GapModeOnlyMovesAndNeverGoesBelowZero) {
    const std::string text = utf8(c->uf_bandmove(u"", 1000, -100));
    EXPECT_EQ(text.find("visible"), std::string::npos);
    EXPECT_EQ(text.find("sz__banddetail"), std::string::npos);  // above the gap
    EXPECT_NE(text.find("t_under.y=0 "), std::string::npos);    // 1060 - 1100 cut to 0
    EXPECT_NE(text.find("sz__bandfooter.y=300 "), std::string::npos);
    EXPECT_EQ(text.find("l_thr"), std::string::npos);                       // a line exactly at the threshold stays
    EXPECT_NE(text.find("l_low.y1=200 l_low.y2=-39 "), std::string::npos);  // line ends are not limited
    for (const auto& o : c->istr_objs) EXPECT_EQ(utf8(o.band), "");
}

}  // namespace
