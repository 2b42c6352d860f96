// Connection from an ini section against SQLite and PostgreSQL, password unscrambling, and the catalog test.
#include "designer/records/db_connect.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/db/tests/test_databases.h"

namespace {

using db::testing::Backend;
using db::testing::TestDatabase;

// Checks the connection code against real databases: SQLite files in a temporary directory and a
// PostgreSQL server described by environment variables. The DbConnect fixture writes ini files,
// the helpers build their sections with passwords scrambled by this shift, and the tests then
// inspect the transaction's fields after success, refusal or an early stop. DbConnectSettings adds
// a working directory of its own, because f_db_connect takes the shift from the settings file
// instead of a parameter.
constexpr std::int32_t kShift = 3;

// A variable that is set but empty counts as absent and gives the fallback.
std::string env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

/// The ini form of a password: every code raised by the shift.
std::string scrambled(const std::string& plain) {
    // The inverse of unscramble_password for plain ASCII text: with a shift of 3, "pass" becomes
    // "sdvv".
    std::string s;
    for (const char c : plain) s += static_cast<char>(c + kShift);
    return s;
}

// Gives each test a directory named after the process and the test, so parallel runs don't share
// files. SetUp removes the directory first in case an earlier process with the same id left one
// behind.
class DbConnect : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("records_db_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Each call overwrites the same db.ini, so a path returned earlier then refers to the new
    // text.
    rt::String ini(const std::string& text) const {
        const auto p = dir_ / "db.ini";
        std::ofstream(p, std::ios::binary) << text;
        return rt::String::from_utf8(p.string());
    }
    std::string sqlite_file() const { return (dir_ / "data.sqlite").string(); }
    // The login goes into LogId and LogPass; UserId and DbPass are left out of the section.
    std::string pg_section(const std::string& password,
                           const std::string& user = env("PLANDESK_PG_USER", "plandesk")) const {
        // The blanks written after LogPass are deliberate input: the login works only if they are
        // gone before the codes are shifted.
        return "[database]\nDBMS=PostgreSQL\nServerName=" + env("PLANDESK_PG_HOST", "127.0.0.1") + ":" +
               env("PLANDESK_PG_PORT", "55432") + "\nDataBase=" + env("PLANDESK_PG_DATABASE", "plandesk_test") +
               "\nLogId=" + user + "\nLogPass=" + scrambled(password) + "  \n";
    }

    std::filesystem::path dir_;
};

TEST(UnscramblePassword, LowersEveryCodeAfterTrimmingBlanks) {
    struct Case {
        rt::String value, expected;
    };
    // The inner blank in "s dv" is not trimmed, so it is shifted like any other character: 0x20 -
    // 3 gives 0x1D.
    const std::vector<Case> cases = {
        {u"", u""},
        {rt::String::null(), u""},
        {u"   ", u""},
        {u"sdvv", u"pass"},
        {u"  sdvv  ", u"pass"},
        {u"s dv", u"p\u001das"},
        {u"\u0001", u"\uFFFE"},  // codes wrap at 16 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(records::unscramble_password(c.value, kShift).str(), c.expected.str()) << c.value.to_utf8();
    // Subtracting the smallest 32-bit number adds 2^31, whose low 16 bits are zero, so "a" comes
    // back unchanged. The value is written as a difference because 2147483648 does not fit a
    // 32-bit int.
    EXPECT_EQ(records::unscramble_password(u"a", -2147483647 - 1).str(), u"a");  // any shift setting wraps
}

TEST_F(DbConnect, MissingIniFileNamesThePathAndLeavesTransactionAlone) {
    db::Transaction t;
    // Both values differ from what a connect attempt would store, so any write to the transaction
    // shows up below.
    t.AutoCommit = true;
    t.DBMS = u"keep";
    rt::String notice;
    const rt::String path = rt::String::from_utf8((dir_ / "nope.ini").string());
    EXPECT_FALSE(records::connect_from_ini(t, path, u"database", kShift, notice));
    EXPECT_EQ(notice.str(), (u"无法确定系统配置文件" + path.str() + u"，原因可能是路径错误或没有正确安装。"));
    EXPECT_TRUE(t.AutoCommit);
    EXPECT_EQ(t.DBMS.str(), u"keep");
}

TEST_F(DbConnect, RequiredKeysMissingStopBeforeConnect) {
    struct Case {
        const char* what;
        std::string section;
        const char16_t* dbms;
        const char16_t* server;
    };
    // The expected server tells how far the copying got: without DBMS it stops before ServerName
    // is read, while an empty DataBase is noticed only after ServerName was replaced.
    const std::vector<Case> cases = {
        {"no DBMS", "[database]\nDataBase=x\nServerName=s\n", u"", u"old server"},
        {"empty DataBase", "[database]\nDBMS=SQLite\nServerName=s\nDataBase=\n", u"SQLite", u"s"},
        {"no such section", "[other]\nDBMS=SQLite\nDataBase=x\n", u"", u"old server"},
    };
    for (const auto& c : cases) {
        db::Transaction t;
        t.AutoCommit = true;
        t.ServerName = u"old server";
        t.Database = u"old";
        rt::String notice;
        EXPECT_FALSE(records::connect_from_ini(t, ini(c.section), u"database", kShift, notice)) << c.what;
        EXPECT_TRUE(notice.empty()) << c.what;
        // AutoCommit is switched off before the keys are checked, so it changes even when no
        // connect is tried.
        EXPECT_FALSE(t.AutoCommit) << c.what;
        EXPECT_FALSE(t.connected()) << c.what;
        EXPECT_EQ(t.DBMS.str(), c.dbms) << c.what;
        EXPECT_EQ(t.ServerName.str(), c.server) << c.what;
    }
}

TEST_F(DbConnect, SqliteSectionConnectsAndAbsentKeysEmptyLockAndDbParm) {
    db::Transaction t;
    // Leftovers from an earlier use of the transaction; the section has neither key, so both must
    // end up empty.
    t.Lock = u"serializable";
    t.DBParm = u"mode='ro'";
    rt::String notice;
    // The section and the first key differ in letter case from the names asked for, and a comment
    // line stands in front, so the ini reader's tolerance is covered too.
    const rt::String file = ini("; connection\n[Database]\ndbms=SQLite\nDataBase=" + sqlite_file() +
                                "\nDbPass=  " + scrambled("secret") + " \n");
    ASSERT_TRUE(records::connect_from_ini(t, file, u"database", kShift, notice)) << t.SQLErrText().to_utf8();
    EXPECT_TRUE(t.connected());
    EXPECT_FALSE(t.AutoCommit);
    EXPECT_TRUE(t.Lock.empty());
    EXPECT_TRUE(t.DBParm.empty());
    EXPECT_EQ(t.DBPass.str(), u"secret");
    EXPECT_TRUE(t.LogPass.empty());

    EXPECT_EQ(t.execute("CREATE TABLE probe_table (a INTEGER)"), 0) << t.SQLErrText().to_utf8();
    EXPECT_EQ(t.commit(), 0);
    // Both catalog queries are put to the same SQLite database, and the source type is given once
    // in small letters and once in capitals.
    EXPECT_TRUE(f_db_tableexist(u"wat", u"probe_table", t));
    EXPECT_TRUE(f_db_tableexist(u"SQL", u"probe_table", t));
    EXPECT_FALSE(f_db_tableexist(u"WAT", u"no_such_table", t));
    // The source type has to match as a whole word: one that merely begins with "SQL" runs no
    // query and gives false.
    EXPECT_FALSE(f_db_tableexist(u"SQL_SERVER", u"probe_table", t));
    EXPECT_FALSE(f_db_tableexist(u"", u"probe_table", t));
    t.disconnect();
}

TEST_F(DbConnect, RefusedConnectEmptiesDatabaseAndKeepsTheAnswer) {
    db::Transaction t;
    rt::String notice;
    // The folder "none" is not created, so there is no database file that the read-only mode could
    // open.
    const rt::String file =
        ini("[database]\nDBMS=SQLite\nDataBase=" + (dir_ / "none" / "x.sqlite").string() + "\nDBParm=mode='ro'\n");
    EXPECT_FALSE(records::connect_from_ini(t, file, u"database", kShift, notice));
    EXPECT_NE(t.SQLCode(), 0);
    EXPECT_TRUE(t.Database.empty());
    // Only Database is emptied after a refusal; the other fields still show what was tried.
    EXPECT_EQ(t.DBMS.str(), u"SQLite");
    EXPECT_EQ(t.DBParm.str(), u"mode='ro'");
}

TEST_F(DbConnect, PostgresSectionConnectsWithUnscrambledPassword) {
    // Declared before the transaction, so it is destroyed after it, also when an assertion leaves
    // the test early.
    TestDatabase d(Backend::PostgreSQL);  // a private schema for the probe table
    db::Transaction t;
    rt::String notice;
    ASSERT_TRUE(records::connect_from_ini(t, ini(pg_section(env("PLANDESK_PG_PASSWORD", "plandesk"))), u"database",
                                          kShift, notice))
        << t.SQLErrText().to_utf8();
    EXPECT_FALSE(t.AutoCommit);
    // The schema name serves as a prefix of the table name here, not as a qualifier, because the
    // catalog test compares bare names.
    const std::string table = d.schema() + "_probe";
    ASSERT_EQ(d.admin("CREATE TABLE " + table + " (a integer)"), "");
    EXPECT_TRUE(f_db_tableexist(u"WAT", rt::String::from_utf8(table), t));
    EXPECT_TRUE(f_db_tableexist(u"sql", rt::String::from_utf8(table), t));
    EXPECT_FALSE(f_db_tableexist(u"WAT", rt::String::from_utf8(table + "_missing"), t));
    EXPECT_FALSE(f_db_tableexist(u"other", rt::String::from_utf8(table), t));
    t.disconnect();
}

TEST_F(DbConnect, PostgresRefusedLoginEmptiesDatabase) {
    db::Transaction t;
    rt::String notice;
    // The role does not exist, so the login must fail whatever password is sent.
    EXPECT_FALSE(records::connect_from_ini(t, ini(pg_section("wrong password", "no_such_login_role")), u"database",
                                           kShift, notice));
    EXPECT_NE(t.SQLCode(), 0);
    EXPECT_TRUE(t.Database.empty());
    // The error text may be shown to users, so it must not repeat the password.
    EXPECT_EQ(t.SQLErrText().to_utf8().find("wrong password"), std::string::npos);
}

}  // namespace

namespace {

/// Runs in a working directory of its own, where the installation's settings file lives.
class DbConnectSettings : public DbConnect {
protected:
    void SetUp() override {
        // The base part must run first, because it creates the directory that becomes the working
        // directory.
        DbConnect::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        // The old working directory is restored before the base part removes the one the test ran
        // in.
        std::filesystem::current_path(previous_);
        DbConnect::TearDown();
    }
    std::filesystem::path previous_;
};

TEST_F(DbConnectSettings, PasswordShiftComesFromTheSettingsFile) {
    // The relative name puts the settings file into the test's own directory.
    std::ofstream("settings.ini") << "[db]\npassword_shift=" << kShift << "\n";
    db::Transaction t;
    const rt::String file =
        ini("[database]\nDBMS=SQLite\nDataBase=" + sqlite_file() + "\nLogPass=" + scrambled("pw") + "\n");
    // "pw" stands in the ini file as "sz", and the shift of 3 from the settings turns it back.
    ASSERT_TRUE(f_db_connect(t, file, u"database")) << t.SQLErrText().to_utf8();
    EXPECT_EQ(t.LogPass.str(), u"pw");
    t.disconnect();

    std::filesystem::remove("settings.ini");  // no setting: the shift is 0 and the value is used as stored
    db::Transaction u;
    // The settings are loaded on each call, so removing the file takes effect at once and LogPass
    // stays "sz".
    ASSERT_TRUE(f_db_connect(u, file, u"database")) << u.SQLErrText().to_utf8();
    EXPECT_EQ(u.LogPass.to_utf8(), scrambled("pw"));
    u.disconnect();
}

TEST_F(DbConnectSettings, WrongPasswordForTheTestRoleIsRefusedWithoutShowingIt) {
    std::ofstream("settings.ini") << "[db]\npassword_shift=" << kShift << "\n";
    // Putting text in front of the configured password guarantees that the two differ.
    const std::string wrong = "Wr0ng-" + env("PLANDESK_PG_PASSWORD", "plandesk");
    db::Transaction t;
    const bool connected = f_db_connect(t, ini(pg_section(wrong)), u"database");
    // A server that accepts logins without checking passwords cannot show a refusal, so the test
    // is skipped instead of failing.
    if (connected) {
        t.disconnect();
        GTEST_SKIP()
            << "the server at PLANDESK_PG_PORT trusts TCP logins (scripts/services.sh starts one that does not)";
    }
    EXPECT_EQ(t.SQLCode(), -1);
    EXPECT_TRUE(t.Database.empty());
    const std::string text = t.SQLErrText().to_utf8();
    EXPECT_NE(text.find("password authentication failed"), std::string::npos) << text;
    EXPECT_EQ(text.find(wrong), std::string::npos) << text;
    // The stored form is checked as well, since anyone who knows the shift could turn it back into
    // the password.
    EXPECT_EQ(text.find(scrambled(wrong)), std::string::npos) << text;
}

}  // namespace
