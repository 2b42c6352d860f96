// The designer window's tests on a seeded embedded database: the engine and the designer's classes registered,
// failures and script errors collected, the system's tables with one stored layout R1 and a t_bill table with
// its rows, the connection published as sqlca. Windows left open are closed without the save question.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/window/w_edit.h"
#include "platform/db/tests/test_databases.h"
#include "platform/db/transaction.h"
#include "platform/runtime/file/tests/temp_dir.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/headless/driver.h"

namespace window::testing {

/// What the database holds before a test starts.
struct Seed {
    const char16_t* layout;      // stored as R1
    const char* bill_columns;    // the column list of t_bill's CREATE TABLE
    const char* bill_rows = "";  // the VALUES of its rows ("": none)
};

class DesignerTest : public rt::testing::TempDirTest {
protected:
    explicit DesignerTest(Seed seed) : seed_(seed) {}
    void SetUp() override;
    void TearDown() override;

    /// Stores a layout under `name` (a second one when the name is there) and commits.
    void store(const rt::String& name, const rt::String& syntax);
    /// The stored layout of `name` as UTF-8 ("" when there is none).
    std::string stored(const rt::String& name = u"R1");
    /// A designer window opened on `name`, the events it starts run.
    rt::Ref<w_edit> open_designer(const rt::String& name = u"R1");
    /// Closes every open window, a designer's without the question for its unsaved layout.
    void close_all();

    rt::testing::Driver driver;
    rt::Registry registry;
    std::vector<std::string> failures;
    db::testing::TestDatabase database{db::testing::Backend::SQLite};
    rt::Ref<db::Transaction> sqlca = rt::create<db::Transaction>();
    rt::Value sqlca_value;

private:
    Seed seed_;
};

}  // namespace window::testing
