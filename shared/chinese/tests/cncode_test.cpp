// f_cncode over the pinyin procedure of the embedded database and of the PostgreSQL test server.
#include <gtest/gtest.h>

#include "platform/db/tests/test_databases.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/runtime.h"
#include "shared/chinese/gb_codes.h"

namespace {

using db::testing::Backend;

// Runs each test once per backend, with the transaction published as sqlca because f_cncode takes
// its connection from the host globals.
class CnCode : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // An empty text means the database opened; otherwise the assertion ends the set-up and
        // shows the error.
        const std::string e = database.open(*sqlca);
        ASSERT_EQ(e, "") << e;
        scope.runtime().publish_global(u"sqlca", &sqlca_value);
    }
    // Withdraws the pointer while sqlca_value still exists.
    void TearDown() override { scope.runtime().publish_global(u"sqlca", nullptr); }

    rt::Runtime::Scope scope;
    db::testing::TestDatabase database{GetParam()};
    rt::Ref<db::Transaction> sqlca = rt::create<db::Transaction>();
    // Built from sqlca, so it must stay declared after it.
    rt::Value sqlca_value{std::static_pointer_cast<rt::Object>(sqlca.shared())};
};

TEST_P(CnCode, AnswerOfTheProcedureTrimmedAndInUpperCase) {
    EXPECT_EQ(f_cncode(u"zg").to_utf8(), "ZG");  // the fixture answers "  zg  "
    EXPECT_EQ(f_cncode(rt::u8s("中国 ab")).to_utf8(), "中国 AB");
    // Trimming and upper-casing keep a null answer null, distinct from the empty text.
    EXPECT_TRUE(f_cncode(u"null").is_null());  // the fixture answers null
    EXPECT_EQ(sqlca->SQLCode(), 0);
}

TEST_P(CnCode, NoValueWithoutAConnection) {
    // The transaction object stays alive and published; only its connection is gone.
    sqlca->disconnect();
    EXPECT_EQ(f_cncode(u"zg").to_utf8(), "");
}

INSTANTIATE_TEST_SUITE_P(Databases, CnCode, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& p) { return std::string(db::testing::backend_name(p.param)); });

}  // namespace
