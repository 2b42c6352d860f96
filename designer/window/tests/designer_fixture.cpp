/*
 * Builds and takes down the environment in which the designer window tests run. Setting up
 * registers the engine and the designer's classes, then creates and seeds the database, and
 * publishes the connection last, so that a window opened by a test finds everything in place.
 * Taking down goes the other way: windows close while the connection is still published, then it
 * is withdrawn and disconnected. Handler failures and script errors gather in one list, which must
 * be empty at the end.
 */
#include "designer/window/tests/designer_fixture.h"

#include "designer/canvas/registration.h"
#include "designer/canvas/uo_report.h"
#include "designer/menu/m_dwdyntax.h"
#include "designer/window/registration.h"
#include "platform/db/schema.h"
#include "platform/engine/engine.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/date_text.h"

namespace window::testing {

void DesignerTest::SetUp() {
    TempDirTest::SetUp();
    dw::register_engine();
    driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
    driver.runtime().set_error_hook([this](const rt::ErrorReport& e) { failures.push_back(e.text.to_utf8()); });
    canvas::register_canvas(registry);
    menu::register_classes(registry);
    window::register_classes(registry);
    driver.runtime().set_registry(&registry);
    ASSERT_EQ(database.open(*sqlca), "");
    ASSERT_EQ(db::create_schema(*sqlca), 0);
    store(u"R1", seed_.layout);
    // An ASSERT inside store() leaves only store(), so the fatal failure has to be looked for here
    // before going on.
    if (HasFatalFailure()) return;
    ASSERT_EQ(sqlca->execute("CREATE TABLE t_bill (" + std::string(seed_.bill_columns) + ")"), 0);
    // Tests the first character: the default "" skips the INSERT, which would be invalid SQL
    // without values.
    if (*seed_.bill_rows) {
        ASSERT_EQ(sqlca->execute("INSERT INTO t_bill VALUES " + std::string(seed_.bill_rows)), 0);
    }
    ASSERT_EQ(sqlca->commit(), 0);
    // The runtime is handed the address of this member, so it must stay alive until TearDown
    // publishes nullptr.
    sqlca_value = rt::Value(std::static_pointer_cast<rt::Object>(sqlca.shared()));
    driver.runtime().publish_global(u"sqlca", &sqlca_value);
}

void DesignerTest::TearDown() {
    close_all();
    driver.runtime().publish_global(u"sqlca", nullptr);
    EXPECT_TRUE(failures.empty()) << failures.front();
    sqlca->disconnect();
    TempDirTest::TearDown();
}

void DesignerTest::store(const rt::String& name, const rt::String& syntax) {
    ASSERT_EQ(sqlca->execute("INSERT INTO T_Bill_Style VALUES (?, 'd_base', '', '', '', ?, ?)", name, rt::text::now(),
                             rt::text::blob_of(syntax, rt::text::Encoding::Utf16le)),
              0)
        << sqlca->SQLErrText().to_utf8();
    ASSERT_EQ(sqlca->commit(), 0);
}

std::string DesignerTest::stored(const rt::String& name) {
    rt::Blob blob;
    // The result code is not looked at: with no matching row the blob stays empty and the answer
    // is "".
    sqlca->select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = ?", blob, name);
    return rt::text::text_of(blob).to_utf8();
}

rt::Ref<w_edit> DesignerTest::open_designer(const rt::String& name) {
    auto w = rt::create<w_edit>();
    rt::open_window(w, name);
    // Opening posts further events; they must run before a test looks at the loaded report.
    driver.run_to_idle();
    return w;
}

void DesignerTest::close_all() {
    for (const auto& open : rt::open_windows()) {
        // The cast gives null for other windows, which are closed as they are. uo_1 is checked
        // too, since a designer may have lost its canvas already.
        if (auto* designer = dynamic_cast<w_edit*>(open.get()); designer && rt::is_valid(designer->uo_1))
            designer->uo_1->il_design = 0;  // no question on the way out
        rt::close_window(open);
    }
    driver.run_to_idle();
}

}  // namespace window::testing
