// The option, right and log functions on the embedded database and on the PostgreSQL test server.
#include "shared/systable/system_tables.h"

#include <gtest/gtest.h>

#include "platform/db/tests/test_databases.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/headless/headless.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/value/date_text.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using db::testing::Backend;

class SystemTables : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        const std::string e = database.open(*sqlca);
        ASSERT_EQ(e, "") << e;
        sqlca_value = rt::Value(std::static_pointer_cast<rt::Object>(sqlca.shared()));
        for (const auto& [name, slot] : {std::pair{u"sqlca", &sqlca_value},
                                         {u"gs_userid", &gs_userid},
                                         {u"gs_username", &gs_username},
                                         {u"gs_msgtitle", &gs_msgtitle}})
            driver.runtime().publish_global(name, slot);
    }
    void TearDown() override {
        for (const char16_t* name : {u"sqlca", u"gs_userid", u"gs_username", u"gs_msgtitle"})
            driver.runtime().publish_global(name, nullptr);
    }

    // Puts settings in use that name `login` as the one holding every right.
    void configure_all_rights(const std::string& login) {
        const auto file =
            std::filesystem::temp_directory_path() / ("kest_settings_" + std::to_string(getpid()) + ".ini");
        std::ofstream(file) << "[rights]\nAllRightsLoginID=" << login << "\n";
        driver.runtime().configure(rt::Settings::load(rt::String::from_utf8(file.string())));
        std::filesystem::remove(file);
    }

    int count(const std::string& sql) const {
        std::int32_t n = -1;
        sqlca->select_into(sql, {&n});
        return n;
    }

    rt::testing::Driver driver;
    db::testing::TestDatabase database{GetParam()};
    rt::Ref<db::Transaction> sqlca = rt::create<db::Transaction>();
    rt::Value sqlca_value;
    rt::Value gs_userid{rt::String(u"u1")};
    rt::Value gs_username{rt::u8s("张三")};
    rt::Value gs_msgtitle{rt::u8s("日志")};
};

TEST_P(SystemTables, OptionsByKeyOrNameWithoutEndingTheTransaction) {
    ASSERT_EQ(sqlca->execute("INSERT INTO T_Sys_Option VALUES ('k1', 'n1', 'v1')"), 0);
    ASSERT_EQ(sqlca->execute("INSERT INTO T_Sys_Option VALUES ('k2', 'n2', NULL)"), 0);
    EXPECT_EQ(f_getoption(u"k1").to_utf8(), "v1");
    EXPECT_EQ(f_getcs(u"k1").to_utf8(), "v1");
    EXPECT_EQ(f_getkey(u"n1").to_utf8(), "v1");
    EXPECT_EQ(f_getkey(u"k1").to_utf8(), "");  // by name only
    for (const rt::String& key : {rt::String(u"k2"), rt::String(u"nokey"), rt::String::null()}) {
        EXPECT_FALSE(f_getoption(key).is_null());
        EXPECT_EQ(f_getoption(key).to_utf8(), "");
    }
    EXPECT_EQ(f_getoption(u"k1' OR '1'='1").to_utf8(), "");  // the key is a value, never SQL
    // the host's uncommitted rows are still its own to roll back
    ASSERT_EQ(sqlca->rollback(), 0);
    EXPECT_EQ(f_getoption(u"k1").to_utf8(), "");
}

TEST_P(SystemTables, OptionsOfAMissingTableAreEmptyWithoutAMessage) {
    ASSERT_EQ(database.admin("DROP TABLE T_Sys_Option"), "");
    EXPECT_EQ(f_getoption(u"k1").to_utf8(), "");
    EXPECT_EQ(f_getkey(u"n1").to_utf8(), "");
    EXPECT_TRUE(driver.boxes().empty());
}

TEST_P(SystemTables, RightsFromTheTableAndForTheConfiguredLogin) {
    configure_all_rights("boss");
    ASSERT_EQ(sqlca->execute("INSERT INTO T_Sys_User_Right VALUES ('u1', 'r1')"), 0);
    ASSERT_EQ(sqlca->execute("INSERT INTO T_Sys_User_Right VALUES ('u1', 'r1')"), 0);
    ASSERT_EQ(sqlca->execute("INSERT INTO T_Sys_User_Right VALUES ('u2', 'r2')"), 0);
    EXPECT_EQ(f_getright(u"r1"), 1);  // listed twice
    EXPECT_EQ(f_getright(u"r2"), 0);  // another user's
    gs_userid = rt::Value(rt::String(u"boss"));
    EXPECT_EQ(f_getright(u"anything"), 1);
    gs_userid = rt::Value(rt::String(u"BOSS"));
    EXPECT_EQ(f_getright(u"r1"), 0);
    gs_userid = rt::Value(rt::String::null());
    EXPECT_EQ(f_getright(u"r1"), 0);
    sqlca->disconnect();
    gs_userid = rt::Value(rt::String(u"boss"));
    EXPECT_EQ(f_getright(u"r1"), 1);  // no statement for that login
    gs_userid = rt::Value(rt::String(u"u1"));
    EXPECT_EQ(f_getright(u"r1"), 0);  // a failed statement answers 0
    EXPECT_TRUE(driver.boxes().empty());
}

TEST_P(SystemTables, NoLoginHoldsEveryRightUnlessConfigured) {
    for (const char* login : {"qelvo", ""}) {
        gs_userid = rt::Value(rt::String::from_utf8(login));
        EXPECT_EQ(f_getright(u"r1"), 0) << login;
    }
    configure_all_rights("");
    gs_userid = rt::Value(rt::String(u""));
    EXPECT_EQ(f_getright(u"r1"), 0);
}

TEST_P(SystemTables, LogRowCommitsTheHostsWorkToo) {
    ASSERT_EQ(sqlca->execute("INSERT INTO T_Sys_Option VALUES ('pending', 'p', 'x')"), 0);
    ASSERT_EQ(f_log(rt::u8s("保存单据")), 1);
    ASSERT_EQ(sqlca->rollback(), 0);
    EXPECT_EQ(count("SELECT count(*) FROM T_Sys_Option WHERE IID = 'pending'"), 1);
    rt::String iid, user, log;
    rt::DateTime ndate;
    ASSERT_EQ(sqlca->select_into("SELECT IID, NDate, UserName, Log FROM T_Sys_Log", {&iid, &ndate, &user, &log}), 0);
    EXPECT_EQ(iid.size(), 14u);
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    EXPECT_EQ(iid.to_utf8(), std::to_string(ndate.date.year) + two(ndate.date.month) + two(ndate.date.day) +
                                 two(ndate.time.hour) + two(ndate.time.minute) + two(ndate.time.second));
    EXPECT_EQ(ndate.time.microsecond, 0);
    EXPECT_EQ(user.to_utf8(), "张三");
    EXPECT_EQ(log.to_utf8(), "保存单据");
    EXPECT_EQ(f_getuser().to_utf8(), "张三");
}

TEST_P(SystemTables, RefusedLogRowRollsBackAndShowsTheDatabaseText) {
    // rows for this second and the next ones hold the keys f_log will make
    const rt::DateTime now = rt::text::now();
    for (int s = 0; s < 3; ++s) {
        rt::DateTime t = now;
        t.time.microsecond = 0;
        const std::int64_t total = t.time.hour * 3600 + t.time.minute * 60 + t.time.second + s;
        if (total >= 86400) break;
        t.time.hour = static_cast<std::int8_t>(total / 3600);
        t.time.minute = static_cast<std::int8_t>(total / 60 % 60);
        t.time.second = static_cast<std::int8_t>(total % 60);
        ASSERT_EQ(sqlca->execute("INSERT INTO T_Sys_Log (IID, NDate, UserName, Log) VALUES (?, ?, 'x', 'x')",
                                 rt::text::to_text(t, u"yyyymmddhhmmss"), t),
                  0);
    }
    ASSERT_EQ(sqlca->commit(), 0);
    ASSERT_EQ(sqlca->execute("INSERT INTO T_Sys_Option VALUES ('pending', 'p', 'x')"), 0);
    driver.answer_message_box(u"", 1);
    EXPECT_EQ(f_log(u"again"), 0);
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes()[0].request.title.to_utf8(), "日志");
    EXPECT_FALSE(driver.boxes()[0].request.text.empty());
    EXPECT_EQ(count("SELECT count(*) FROM T_Sys_Option WHERE IID = 'pending'"), 0);  // rolled back
    EXPECT_EQ(count("SELECT count(*) FROM T_Sys_Log WHERE Log = 'again'"), 0);
}

TEST_P(SystemTables, LogWithoutAConnectionShowsTheFailure) {
    sqlca->disconnect();
    driver.answer_message_box(u"", 1);
    EXPECT_EQ(f_log(u"x"), 0);
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes()[0].request.text, sqlca->SQLErrText());
}

INSTANTIATE_TEST_SUITE_P(Databases, SystemTables, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& p) { return std::string(db::testing::backend_name(p.param)); });

}  // namespace
