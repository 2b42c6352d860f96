// The host's globals, settings and database section; the demo database on SQLite and PostgreSQL.
#include "host/tests/work_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "host/base_objects.h"
#include "host/demo_database.h"
#include "host/globals.h"
#include "host/host_app.h"
#include "platform/db/tests/test_databases.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/serialise.h"
#include "platform/runtime/file/settings.h"

namespace {

// Runs the host's command entry in a work folder and inspects the results over separate
// connections, so the host's own messages are not the sole evidence. A typical test writes
// host.ini, calls run, checks the exit code and captured output, and reads the tables back with
// read_contents or read_sqlite. The PostgreSQL tests take their server from environment variables
// with local fallbacks. The globals test holds a HostApp directly, because it looks at runtime
// state that disappears with the host.
std::string env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset, so the fallback applies to it too.
    return v && *v ? v : fallback;
}

/// Runs the test inside its own folder: settings.ini and the demo file are looked for in the working directory.
class HostDatabase : public WorkFolderTest {
protected:
    HostDatabase() : WorkFolderTest("host_db") {}
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a following run reads it; an existing file is replaced, not extended.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Builds a host.ini from the library list and a ready-made section text and returns its path
    // for --ini. An empty text leaves out the database section. Each call overwrites the previous
    // host.ini, so a test can switch configurations between runs.
    std::string ini(const std::string& database_section, const std::string& libraries = "plandesk") {
        write("host.ini", "[host]\nlibraries=" + libraries + "\n" + database_section);
        return (dir_ / "host.ini").string();
    }
    int run(const std::vector<std::string>& args) {
        // Both streams are emptied first, so said and the checks on err_ see the latest run alone;
        // otherwise a line from the first run could satisfy a check meant for the second.
        out_.str("");
        err_.str("");
        return host::host_main(args, HOST_BIN_DIR, out_, err_);
    }
    bool said(const std::string& text) const { return out_.str().find(text) != std::string::npos; }

    std::ostringstream out_, err_;
};

/// What the demo database holds, read over a connection of its own.
struct Contents {
    // The counts start at -1, which no count(*) can return, so a failed select stays distinct from
    // an empty table.
    std::int32_t sales = -1, bills = -1, options = -1;
    std::vector<std::string> layouts;  // dwsyntax of each base object's bill, in base-object order
};

// Failures are recorded with EXPECT, so reading goes on. A layout is added for each base object
// even when its blob could not be read, which keeps layouts[i] matched to base_objects()[i].
Contents read_contents(db::Transaction& t) {
    Contents c;
    EXPECT_EQ(t.select_into("SELECT count(*) FROM T_Sales", {&c.sales}), 0) << t.SQLErrText().to_utf8();
    EXPECT_EQ(t.select_into("SELECT count(*) FROM T_Bill_Style", {&c.bills}), 0) << t.SQLErrText().to_utf8();
    EXPECT_EQ(t.select_into("SELECT count(*) FROM T_Sys_Option", {&c.options}), 0) << t.SQLErrText().to_utf8();
    for (const auto& o : host::base_objects()) {
        rt::Blob b;
        EXPECT_EQ(t.select_blob("SELECT dwsyntax FROM T_Bill_Style WHERE reportdw = ?", b, o.report), 0);
        c.layouts.emplace_back(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return c;
}

Contents read_sqlite(const std::filesystem::path& file) {
    db::Transaction t;
    t.DBMS = u"SQLite";
    t.Database = rt::String::from_utf8(file.string());
    EXPECT_EQ(t.connect(), 0) << t.SQLErrText().to_utf8();
    Contents c = read_contents(t);
    t.disconnect();
    return c;
}

/// Runs a layout's own retrieve on `t`: its rows, and whether the result columns are the layout's table columns.
std::size_t retrieve_rows(db::Transaction& t, const std::string& layout) {
    const auto parsed = dw::parse_layout(rt::String::from_utf8(layout).str());
    EXPECT_TRUE(parsed.layout);
    // EXPECT_TRUE does not end the function, so this return keeps the lines below from using a
    // layout that does not exist.
    if (!parsed.layout) return 0;
    const auto sql = parsed.layout->table.get(u"retrieve");
    EXPECT_TRUE(sql);
    db::ResultSet rs;
    EXPECT_EQ(t.retrieve(sql->to_utf8(), rs), 0) << t.SQLErrText().to_utf8();
    EXPECT_EQ(rs.columns.size(), parsed.layout->table.columns.size());
    // Bounded by both sizes, so a differing column count, reported just above, does not lead to
    // reading past the end of the shorter list.
    for (std::size_t i = 0; i < rs.columns.size() && i < parsed.layout->table.columns.size(); ++i)
        EXPECT_EQ(dw::fold(rs.columns[i].str()), parsed.layout->table.columns[i].get(u"name")->str());
    return rs.rows.size();
}

// Parsing and then serialising must give back the same text, so a stored bill does not change just
// by passing through the engine. The order matters as well: index 0 is the ungrouped bill and
// index 1 the one grouped by dept, and other tests here address them by index.
TEST(HostBaseObjects, LayoutsAreInTheEnginesNormalFormAndOneIsGrouped) {
    const auto objects = host::base_objects();
    ASSERT_EQ(objects.size(), 2u);
    for (const auto& o : objects) {
        const auto parsed = dw::parse_layout(o.syntax.str());
        ASSERT_TRUE(parsed.layout) << o.name.to_utf8();
        EXPECT_EQ(dw::serialise(*parsed.layout).str(), o.syntax.str()) << o.name.to_utf8();
        EXPECT_NE(o.syntax.str().find(u"retrieve=\"SELECT"), std::u16string::npos);
    }
    EXPECT_EQ(objects[0].syntax.str().find(u"group("), std::u16string::npos);
    EXPECT_NE(objects[1].syntax.str().find(u"group(level=1 "), std::u16string::npos);
    EXPECT_NE(objects[1].syntax.str().find(u"by=(\"dept\" )"), std::u16string::npos);
}

// Three stages share one database file: a first run that seeds it, edits made over a separate
// connection, and a second run that must find them intact. One seeded row carries the deleted
// item, so the count drops from 12 to 11, while the layout that was not edited still equals its
// base object.
TEST_F(HostDatabase, FirstRunCreatesAndSeedsTheDemoDatabaseASecondRunKeepsIt) {
    // The shipped host.ini names the demo file in the working directory.
    std::filesystem::copy_file(std::filesystem::path(HOST_SOURCE_DIR) / "host.ini", dir_ / "host.ini");
    ASSERT_EQ(run({"--ini", "host.ini", "demo"}), host::kSuccess) << err_.str();
    EXPECT_TRUE(said("connected sqlca: SQLite database plandesk_demo.db")) << out_.str();
    EXPECT_TRUE(said("T_Sales: 12 sales rows added")) << out_.str();
    EXPECT_TRUE(said("T_Bill_Style: sales_bill (base d_sales_bill) stored")) << out_.str();
    EXPECT_TRUE(said("T_Bill_Style: sales_bill_by_dept (base d_sales_bill_dept) stored")) << out_.str();

    const Contents first = read_sqlite(dir_ / "plandesk_demo.db");
    EXPECT_EQ(first.sales, host::kDemoSalesRows);
    EXPECT_EQ(first.bills, 2);
    EXPECT_EQ(first.options, 0);
    const auto objects = host::base_objects();
    for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(first.layouts[i], objects[i].syntax.to_utf8());
    {
        db::Transaction t;
        t.DBMS = u"SQLite";
        t.Database = u"plandesk_demo.db";
        ASSERT_EQ(t.connect(), 0);
        // The stored text is run as it was read back, which shows that the seeded layouts and
        // tables fit each other. Grouping leaves the detail rows in the result, so the grouped
        // bill fetches just as many.
        for (const auto& layout : first.layouts)
            EXPECT_EQ(retrieve_rows(t, layout), static_cast<std::size_t>(host::kDemoSalesRows));
        t.disconnect();
    }

    // A user's edits stand: a saved layout and a deleted sale are not put back.
    {
        db::Transaction t;
        t.DBMS = u"SQLite";
        t.Database = u"plandesk_demo.db";
        ASSERT_EQ(t.connect(), 0);
        ASSERT_EQ(t.update_blob("UPDATE T_Bill_Style SET dwsyntax = ? WHERE reportdw = ?", rt::Blob("edited", 6),
                                rt::String(u"sales_bill")),
                  0);
        ASSERT_EQ(t.execute("DELETE FROM T_Sales WHERE item = ?", rt::String(u"茶叶")), 0);
        // The second run opens a connection of its own, so the edits are committed and this
        // connection is closed before it starts.
        ASSERT_EQ(t.commit(), 0);
        t.disconnect();
    }
    ASSERT_EQ(run({"--ini", "host.ini", "demo"}), host::kSuccess) << err_.str();
    EXPECT_TRUE(said("T_Sales: 11 rows kept")) << out_.str();
    EXPECT_TRUE(said("T_Bill_Style: sales_bill (base d_sales_bill) kept")) << out_.str();
    const Contents second = read_sqlite(dir_ / "plandesk_demo.db");
    EXPECT_EQ(second.sales, host::kDemoSalesRows - 1);
    EXPECT_EQ(second.bills, 2);
    EXPECT_EQ(second.layouts[0], "edited");
    EXPECT_EQ(second.layouts[1], objects[1].syntax.to_utf8());
}

// Different file names keep the two cases apart: the second run must open other.db, not the demo
// file left by the first. It also shows that DBMS may be written in lower case.
TEST_F(HostDatabase, WithoutADatabaseSectionTheDemoFileOfTheWorkingDirectoryIsUsed) {
    ASSERT_EQ(run({"--ini", ini(""), "demo"}), host::kSuccess) << err_.str();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "plandesk_demo.db"));
    EXPECT_EQ(read_sqlite(dir_ / "plandesk_demo.db").bills, 2);

    // A section names another file; the connection goes through f_db_connect.
    ASSERT_EQ(run({"--ini", ini("[database]\nDBMS=sqlite\nDataBase=other.db\n"), "demo"}), host::kSuccess)
        << err_.str();
    EXPECT_TRUE(said("connected sqlca: sqlite database other.db")) << out_.str();
    EXPECT_EQ(read_sqlite(dir_ / "other.db").sales, host::kDemoSalesRows);
}

TEST_F(HostDatabase, BadDatabaseSectionIsAClearErrorWithExitCodeTwo) {
    struct Case {
        std::string section, libraries, message;
    };
    // Each case stops the opening at a different point: a key left out, a value of blanks that
    // counts as missing, an unsupported type, a folder that does not exist, an unknown DBParm key,
    // and a library list without f_db_connect. The third also writes the section name with a
    // capital D, and the error still names [database].
    const std::vector<Case> cases = {
        {"[database]\nDataBase=x.db\n", "plandesk", "DBMS is missing"},
        {"[database]\nDBMS=SQLite\nDataBase=  \n", "plandesk", "DataBase is missing"},
        {"[Database]\nDBMS=Oracle\nDataBase=x\n", "plandesk", "不支持的数据库类型"},
        {"[database]\nDBMS=SQLite\nDataBase=no_such_folder/x.db\n", "plandesk", "cannot connect to SQLite"},
        {"[database]\nDBMS=SQLite\nDataBase=x.db\nDBParm=colour='red'\n", "plandesk", "colour"},
        {"[database]\nDBMS=SQLite\nDataBase=x.db\n", "kest_public", "f_db_connect is not registered"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run({"--ini", ini(c.section, c.libraries), "demo"}), host::kLoadOrUsageError) << c.message;
        EXPECT_NE(err_.str().find("database section [database] of"), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        EXPECT_FALSE(said("connected")) << c.message;
    }
    // Three of the cases name x.db, and its absence shows that each was refused before a database
    // file was created.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "x.db"));
    EXPECT_EQ(run({"--ini", ini(""), "demo", "extra"}), host::kLoadOrUsageError);
}

TEST_F(HostDatabase, PostgreSqlFromTheDatabaseSectionWithScrambledPassword) {
    db::testing::TestDatabase pg(db::testing::Backend::PostgreSQL);
    std::string scrambled;
    // Each character moves up by 2, so 'a' becomes 'c'; password_shift=2 in settings.ini gives the
    // host the same distance, and the successful login shows that it was undone.
    for (const char c : env("PLANDESK_PG_PASSWORD", "plandesk")) scrambled += static_cast<char>(c + 2);
    write("settings.ini", "[db]\npassword_shift=2\n");
    // The search_path option points the host's connection at the test database's own schema, so
    // the tables created by the runs are the ones read through pg.open below.
    const std::string section = "[database]\nDBMS=PostgreSQL\nServerName=" + env("PLANDESK_PG_HOST", "127.0.0.1") +
                                ":" + env("PLANDESK_PG_PORT", "55432") +
                                "\nDataBase=" + env("PLANDESK_PG_DATABASE", "plandesk_test") +
                                "\nLogId=" + env("PLANDESK_PG_USER", "plandesk") + "\nLogPass=" + scrambled +
                                "\nDBParm=options='-c search_path=" + pg.schema() + "'\n";
    const std::string file = ini(section);
    ASSERT_EQ(run({"--ini", file, "demo"}), host::kSuccess) << err_.str();
    EXPECT_TRUE(said("T_Sales: 12 sales rows added")) << out_.str();
    ASSERT_EQ(run({"--ini", file, "demo"}), host::kSuccess) << err_.str();
    EXPECT_TRUE(said("T_Sales: 12 rows kept")) << out_.str();
    EXPECT_TRUE(said("T_Bill_Style: sales_bill_by_dept (base d_sales_bill_dept) kept")) << out_.str();

    db::Transaction t;
    ASSERT_EQ(pg.open(t), "");
    const Contents c = read_contents(t);
    EXPECT_EQ(c.sales, host::kDemoSalesRows);
    EXPECT_EQ(c.bills, 2);
    EXPECT_EQ(c.layouts[1], host::base_objects()[1].syntax.to_utf8());
    EXPECT_EQ(retrieve_rows(t, c.layouts[1]), static_cast<std::size_t>(host::kDemoSalesRows));
    t.disconnect();

    // A login the server refuses is a clear error that never shows the password.
    const std::string refused =
        section.substr(0, section.find("LogId=")) + "LogId=plandesk_no_such_role\nLogPass=" + scrambled + "\n";
    // The section was cut before LogId=, which keeps the server and database but drops the old
    // login and DBParm, so the unknown role is what makes this connection fail.
    EXPECT_EQ(run({"--ini", ini(refused), "demo"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("cannot connect to PostgreSQL database"), std::string::npos) << err_.str();
    EXPECT_EQ(err_.str().find(scrambled), std::string::npos) << err_.str();
}

TEST_F(HostDatabase, GlobalsArePublishedByNameAndTheRuntimeTakesTheSettings) {
    write("settings.ini", "[text]\ncode_page=UTF-8\n[rights]\nAllRightsLoginID=admin\n");
    {
        // The enclosing scope ends the host's life before the check that follows it, which expects
        // the published name to be gone again.
        host::HostApp app(HOST_BIN_DIR);
        ASSERT_EQ(app.load(ini("")), "");
        rt::Runtime& runtime = rt::runtime();
        EXPECT_EQ(runtime.settings().code_page(), rt::text::Encoding::Utf8);
        EXPECT_EQ(runtime.settings().all_rights_login_id().str(), u"admin");
        EXPECT_EQ(runtime.files().ansi_encoding(), rt::text::Encoding::Utf8);

        // kNames ends with a null entry, which stops the loop.
        for (std::size_t i = 0; host::HostGlobals::kNames[i]; ++i)
            EXPECT_NE(runtime.global(host::HostGlobals::kNames[i]), nullptr) << i;
        const rt::Value* sqlca = runtime.global(u"SQLCA");
        ASSERT_TRUE(sqlca && sqlca->holds<std::shared_ptr<rt::Object>>());
        // Compared by address: the published value must hold the very object that globals() hands
        // out, since a copy would let libraries and host work on different connections.
        EXPECT_EQ(sqlca->get<std::shared_ptr<rt::Object>>().get(), &app.globals().sqlca());
        EXPECT_EQ(runtime.global(u"gv_lang")->get<rt::String>().str(), u"1");
        EXPECT_TRUE(runtime.global(u"gs_paper")->get<rt::String>().empty());

        // The application object's switch, by name as a library reaches it.
        const rt::Value app_object = *runtime.global(u"application");
        std::vector<rt::Value> off{rt::Value(false)};
        runtime.call_function(app_object.get<std::shared_ptr<rt::Object>>().get(), u"of_settoolbarusercontrol", off);
        EXPECT_FALSE(app.globals().app().ToolbarUserControl);

        std::ostringstream out, err;
        ASSERT_EQ(app.open_database(out, err, false), host::kSuccess) << err.str();
        EXPECT_TRUE(out.str().empty());
        EXPECT_TRUE(app.globals().sqlca().connected());
        EXPECT_FALSE(app.globals().sqlca().AutoCommit);
    }
    EXPECT_EQ(rt::runtime().global(u"sqlca"), nullptr);  // withdrawn with the host

    // A value that cannot be used is told, and the host goes on with the default.
    write("settings.ini", "[text]\ncode_page=EBCDIC\n");
    ASSERT_EQ(run({"--ini", ini(""), "list"}), host::kSuccess) << err_.str();
    EXPECT_NE(err_.str().find("warning: settings.ini: [text] code_page"), std::string::npos) << err_.str();
    EXPECT_TRUE(said("host: 3 entries")) << out_.str();
    EXPECT_TRUE(said("function f_sys_chineseamount")) << out_.str();
    EXPECT_TRUE(said("dataobject d_sales_bill_dept")) << out_.str();
}

// The server's log, from `from` on (empty when it cannot be read).
std::string server_log_since(std::uintmax_t from) {
    const std::filesystem::path log = std::filesystem::path(env("PLANDESK_PG_DIR", "/tmp/plandesk-pg")) / "server.log";
    std::ifstream in(log, std::ios::binary);
    if (!in) return {};
    in.seekg(static_cast<std::streamoff>(from));
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::uintmax_t server_log_size() {
    std::error_code ec;
    const auto n =
        std::filesystem::file_size(std::filesystem::path(env("PLANDESK_PG_DIR", "/tmp/plandesk-pg")) / "server.log",
                                   ec);
    return ec ? 0 : n;
}

TEST_F(HostDatabase, FailingConnectsNeverShowThePasswordWhateverKeyCarriesIt) {
    // A shift of 0 leaves a password as written, so the text searched for below is the one the
    // host works with.
    write("settings.ini", "[db]\npassword_shift=0\n");
    const std::string server = env("PLANDESK_PG_HOST", "127.0.0.1") + ":" + env("PLANDESK_PG_PORT", "55432");
    const std::string pg = "[database]\nDBMS=PostgreSQL\nServerName=" + server +
                           "\nDataBase=" + env("PLANDESK_PG_DATABASE", "plandesk_test") + "\n";
    // The quote that opens ConnectString is left open here; each ODBC case adds its PWD entry and
    // then the closing quote.
    const std::string odbc = "[database]\nDBMS=ODBC\nDataBase=plandesk_test\nDBParm=Driver='" +
                             env("PLANDESK_ODBC_DRIVER", "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so") +
                             "',ConnectString='Server=127.0.0.1;Port=1;UID=plandesk;";
    struct Case {
        std::string section;
        std::string secret;
    } cases[] = {
        {pg + "LogId=plandesk\nDBParm=sslmode='require' password='ParmS3cret'\n", "ParmS3cret"},
        {pg + "LogId=plandesk_no_such_role\nDBParm=password='ParmS3cret2'\n", "ParmS3cret2"},
        {pg + "LogId=plandesk\nDBParm=nosuchkey='1', password='ParmS3cret3'\n", "ParmS3cret3"},
        {pg + "UserId=plandesk_no_such_role\nDbPass=DbS3cret\n", "DbS3cret"},
        {pg + "LogId=plandesk_no_such_role\nLogPass=LogS3cret\n", "LogS3cret"},
        {odbc + "PWD=OdbcS3cret;'\n", "OdbcS3cret"},
        {odbc + "PWD={Odbc;S3cret};'\n", "Odbc;S3cret"},
    };
    for (const Case& c : cases) {
        // Taken before the run, so that the search starts at what the server logs from here on. If
        // the log cannot be read, that third text is empty and the search covers the host's own
        // two streams.
        const std::uintmax_t log_from = server_log_size();
        EXPECT_EQ(run({"--ini", ini(c.section), "demo"}), host::kLoadOrUsageError) << c.section;
        EXPECT_NE(err_.str().find("database section [database] of"), std::string::npos) << err_.str();
        for (const std::string& text : {out_.str(), err_.str(), server_log_since(log_from)})
            EXPECT_EQ(text.find(c.secret), std::string::npos) << c.section << "\n" << text;
    }
}

TEST(HostShippedSettings, AllRightsLoginComesFromTheFileNotTheCode) {
    const auto shipped = rt::Settings::load(rt::String::from_utf8(HOST_SOURCE_DIR "/settings.ini"));
    EXPECT_TRUE(shipped.problems().empty());
    EXPECT_EQ(shipped.all_rights_login_id().str(), u"qelvo");
    // A default-constructed Settings has no such login, so the value read above comes from the
    // shipped file.
    EXPECT_TRUE(rt::Settings().all_rights_login_id().empty());
}

}  // namespace
