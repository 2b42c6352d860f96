// The sheet's DataWindow objects as the forms show them: stored list rows, code tables, tags and initial values.
#include <gtest/gtest.h>

#include "designer/properties/form_objects.h"
#include "platform/engine/engine.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/datawindow.h"

namespace {

// Loads the sheet's registered DataWindow objects into data stores and checks the rows, tags and
// initial values they bring along. The constructor fills a registry of its own and hands it to the
// driver's runtime, so that load can find an object by its name alone. Each test then reads from a
// fresh store, and no window is opened.
class FormObjects : public ::testing::Test {
protected:
    FormObjects() {
        dw::register_engine();
        registry.begin_library("plandesk");
        sheet::register_form_objects(registry);
        driver.runtime().set_registry(&registry);
    }
    rt::Ref<rt::DataStore> load(const char16_t* name) {
        auto ds = rt::create<rt::DataStore>();
        EXPECT_EQ(ds->set_dataobject(name), 1) << rt::String(name).to_utf8();
        return ds;
    }
    rt::testing::Driver driver;
    rt::Registry registry;
};

// Nothing is inserted or retrieved here, so the rows counted can only come from the object itself.
// Three of the cases read the last row, such as row 17 of 17, and so check the end of the list
// too.
TEST_F(FormObjects, DropDownListsHoldTheirRows) {
    struct Case {
        const char16_t* name;
        std::int32_t rows;
        const char16_t* column;
        std::int32_t row;
        const char* value;
    } cases[] = {
        {u"d_ddldw_color", 17, u"color_value", 17, "12632255"},
        {u"d_ddldw_color", 17, u"color_text", 3, "浅灰"},
        {u"d_ddldw_line_style", 5, u"pen_style", 5, "4"},
        {u"d_ddldw_line_width", 9, u"line_width", 9, "46"},
    };
    for (const auto& k : cases) {
        auto ds = load(k.name);
        EXPECT_EQ(ds->row_count(), k.rows);
        EXPECT_EQ(ds->get_item_string(k.row, k.column).to_utf8(), k.value);
    }
}

TEST_F(FormObjects, FormsCarryTheirQuotingMarksAndStartingValues) {
    struct Case {
        const char16_t* form;
        const char16_t* path;
        const char* answer;
    } cases[] = {
        {u"d_dwdyn_text_1", u"tag.tag", "<>"},        {u"d_dwdyn_text_1", u"text.tag", "<>"},
        {u"d_dwdyn_text_1", u"name.tag", "?"},        {u"d_dwdyn_compute_1", u"expression.tag", "<X>"},
        {u"d_dwdyn_bitmap_1", u"tag.tag", "?"},       {u"d_dwdyn_bitmap_1", u"invert.tag", "<>"},
        {u"d_dwdyn_bitmap_1", u"filename.tag", "<>"}, {u"d_dwdyn_line_1", u"DataWindow.Column.Count", "4"},
        {u"d_color", u"#1.name", "background_color"}, {u"d_properties", u"obj_value.tabsequence", "10"},
    };
    for (const auto& k : cases) {
        auto ds = load(k.form);
        const std::string answer = ds->describe(k.path).to_utf8();
        // An expected "?" stands for a field without a tag, which may be answered either as "?" or
        // as empty text.
        if (std::string(k.answer) == "?") {
            EXPECT_TRUE(answer == "?" || answer.empty()) << answer;
        } else {
            EXPECT_EQ(answer, k.answer) << rt::String(k.path).to_utf8();
        }
    }
    auto pen = load(u"d_dwdyn_line_1");
    // The initial values appear only in a newly inserted row, so one is added before reading.
    const std::int32_t row = pen->insert_row(0);
    EXPECT_EQ(pen->get_item_string(row, u"pen_style").to_utf8(), "0");
    EXPECT_EQ(pen->get_item_string(row, u"pen_width").to_utf8(), "5");
    auto text = load(u"d_dwdyn_text_1");
    // The name field has no initial value, and a new row holds null there rather than empty text.
    EXPECT_TRUE(text->get_item_string(text->insert_row(0), u"name").is_null());
}

}  // namespace
