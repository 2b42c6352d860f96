// Create, DataObject from the catalogue, SetPosition, and reports without a screen.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/tests/layout_fixture.h"
#include "platform/runtime/object/registry.h"

namespace {

using dw::testing::golden;
using dw::testing::load;
using dw::testing::utf8;

TEST(Create, RefusedTextKeepsThePreviousLayoutAndAnswersItsPosition) {
    auto dw = load("no_group.golden.txt");
    const rt::String before = dw->describe(u"DataWindow.Syntax");
    rt::String error;
    // Create counts real lines: the opening quote that has no partner stands on the third line,
    // after the 14 characters of text(name=t x= and so at column 15.
    EXPECT_EQ(dw->create(u"datawindow(units=0)\r\nheader(height=1)\r\ntext(name=t x=\"1)\r\n", &error), -1);
    EXPECT_EQ(utf8(error), "Line 3 Column 15: 引号不匹配");
    EXPECT_TRUE(dw->describe(u"DataWindow.Syntax").same_as(before));
    EXPECT_EQ(dw->create(rt::String::null(), &error), -1);  // no text at all, as unreadable stored bytes give
    EXPECT_EQ(utf8(error), "Line 1 Column 1: 语法错误");
    EXPECT_TRUE(dw->describe(u"DataWindow.Syntax").same_as(before));
    EXPECT_EQ(dw->create(golden("every_type.golden.txt"), &error), 1);
    // A create that succeeds also clears the message that the refused one left in the same
    // variable.
    EXPECT_EQ(utf8(error), "");
    EXPECT_EQ(utf8(dw->describe(u"t_title.type")), "text");
    // id_t belonged to the layout before, so "!" shows that the new layout replaces the old one
    // whole and is not merged into it.
    EXPECT_EQ(utf8(dw->describe(u"id_t.type")), "!");
}

TEST(Create, NewLayoutStartsUnmodifiedAndWithDefaultDisplay) {
    auto dw = load("every_type.golden.txt");
    // One statement changes the stored text and the other a display setting, so both kinds of
    // state have something to lose when the next create runs.
    EXPECT_EQ(utf8(dw->modify(u"t_title.x=1 DataWindow.Print.Preview=yes")), "");
    EXPECT_EQ(dw->create(golden("no_group.golden.txt"), nullptr), 1);
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.Syntax.Modified")), "no");
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.Print.Preview")), "no");
}

// GoogleTest builds a new fixture for each test, so every test starts from its own registry.
// d_broken is registered with a text that cannot be read, to tell a failing load apart from an
// unknown name.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        registry.begin_library("test");
        registry.add_dataobject(u"d_every_type", golden("every_type.golden.txt"));
        registry.add_dataobject(u"d_no_group", golden("no_group.golden.txt"));
        registry.add_dataobject(u"d_broken", u"text(name=");
    }
    rt::Registry registry;
};

TEST_F(Catalogue, DataObjectLoadsNamedObjectsCaseInsensitively) {
    dw::DataWindow dw({&registry, false});
    EXPECT_EQ(dw.set_dataobject(u"D_No_Group"), 1);
    EXPECT_EQ(utf8(dw.describe(u"DataWindow.Objects")), "id_t\tid");
    // The report answers the name in the spelling it was given, not in the spelling of the
    // catalogue.
    EXPECT_EQ(utf8(dw.dataobject()), "D_No_Group");
    // Unlike a refused create, a failed set_dataobject drops the layout that was there. Objects
    // then answers "!", while Syntax still gives a minimal text with a detail band. The first name
    // in the list meets a loaded layout, the later ones a report that is already empty.
    for (const char16_t* missing : {u"", u"d_unknown", u"d_broken"}) {
        SCOPED_TRACE(rt::String(missing).to_utf8());
        EXPECT_EQ(dw.set_dataobject(missing), -1);
        EXPECT_EQ(utf8(dw.describe(u"DataWindow.Objects")), "!");
        EXPECT_NE(utf8(dw.describe(u"DataWindow.Syntax")).find("detail("), std::string::npos);
    }
}

TEST_F(Catalogue, EveryRegisteredObjectThatLoadsRoundTripsThroughCreate) {
    for (const auto& library : registry.libraries()) {
        for (const auto& entry : registry.entries_of(library)) {
            if (entry.rfind("dataobject ", 0) != 0) continue;
            // The prefix "dataobject " is 11 characters long, so the rest of the entry is the
            // object's name.
            const rt::String name = rt::u8s(entry.substr(11));
            SCOPED_TRACE(entry);
            dw::DataWindow first({&registry, true});
            // An entry that does not load, such as d_broken, is passed over; the round trip is a
            // promise about loadable texts.
            if (first.set_dataobject(name) != 1) continue;
            const rt::String syntax = first.describe(u"DataWindow.Syntax");
            dw::DataWindow second({&registry, true});
            rt::String error;
            ASSERT_EQ(second.create(syntax, &error), 1) << utf8(error);
            EXPECT_TRUE(second.describe(u"DataWindow.Syntax").same_as(syntax));
        }
    }
}

TEST(SetPosition, MovesIntoBandOrLayerAndToFrontOrBack) {
    auto dw = load("no_group.golden.txt");
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.Objects")), "id_t\tid");
    // True moves the object to the front, which is the end of the Objects list: "id_t, id" becomes
    // "id, id_t".
    EXPECT_EQ(dw->set_position(u"id_t", u"detail", true), 1);
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.Objects")), "id\tid_t");
    EXPECT_EQ(utf8(dw->describe(u"id_t.band")), "detail");
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.Syntax.Modified")), "yes");
    // Object and band names match in any case, and the band is stored in lower case. False moves
    // the object to the back, the start of the list.
    EXPECT_EQ(dw->set_position(u"ID_T", u"Foreground", false), 1);
    EXPECT_EQ(utf8(dw->describe(u"DataWindow.Objects")), "id_t\tid");
    EXPECT_EQ(utf8(dw->describe(u"id_t.band")), "foreground");
    const std::string syntax = utf8(dw->describe(u"DataWindow.Syntax"));
    // The clauses are written in stacking order, so the object moved to the back must stand before
    // the column in the text.
    EXPECT_LT(syntax.find("text(name=id_t visible=\"1\" band=foreground"), syntax.find("column(name=id "));
    EXPECT_EQ(dw->set_position(u"nothing", u"detail", true), -1);
    EXPECT_EQ(dw->set_position(u"id", u"trailer.1", true), -1);
    // The refused move to trailer.1 must leave the band as it was.
    EXPECT_EQ(utf8(dw->describe(u"id.band")), "detail");
}

TEST(DataStore, EngineRegisteredWithTheRuntimeServesReportsWithoutAScreen) {
    // The factory has to be registered before make_report is called, because the runtime reaches
    // the engine through it.
    dw::register_engine();
    rt::Registry registry;
    registry.begin_library("test");
    registry.add_dataobject(u"d_no_group", golden("no_group.golden.txt"));
    rt::ReportEnvironment env;
    env.registry = &registry;
    env.headless = true;
    auto store = rt::make_report(env);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->set_dataobject(u"d_no_group"), 1);
    EXPECT_EQ(utf8(store->modify(u"id_t.text='标识'")), "");
    EXPECT_EQ(utf8(store->describe(u"id_t.text")), "标识");
    rt::String error;
    EXPECT_EQ(store->create(store->describe(u"DataWindow.Syntax"), &error), 1);
    EXPECT_EQ(utf8(store->describe(u"id_t.text")), "标识");
    EXPECT_EQ(store->set_property(u"datawindow.print.orientation", std::int32_t{2}).ok, true);
    EXPECT_EQ(store->get_property(u"datawindow.print.orientation").value.get<std::int32_t>(), 2);
    // A refused typed value leaves the setting alone, so Zoom still answers 100 afterwards.
    EXPECT_FALSE(store->set_property(u"datawindow.zoom", std::int32_t{0}).ok);
    EXPECT_EQ(utf8(store->describe(u"DataWindow.Zoom")), "100");
    // a stored value out of every range is no typed answer, and no crash
    ASSERT_EQ(store->create(u"datawindow(zoom=99999999999999999999 print.orientation=x)", nullptr), 1);
    // Create took these values as they stood, so it is the typed read that has to notice that they
    // do not convert and answer with ok unset.
    EXPECT_FALSE(store->get_property(u"datawindow.zoom").ok);
    EXPECT_FALSE(store->get_property(u"datawindow.print.orientation").ok);
    // The factory is state shared by the whole process; clearing it keeps this registration from
    // reaching tests that run later.
    rt::set_report_factory(nullptr);
}

}  // namespace
