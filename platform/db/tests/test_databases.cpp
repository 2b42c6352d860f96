// Private test databases on the three drivers.
#include "platform/db/tests/test_databases.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/db/schema.h"

namespace db::testing {
namespace {

// Gives one test its own tables: a uniquely named temporary file on SQLite, or a uniquely named
// schema on the server that the PostgreSQL and ODBC backends both reach. The constructor picks the
// name and creates the schema, open() connects a transaction and builds the tables there, and the
// destructor removes the file or schema. open() and admin() both take their connection properties
// from fill(), so setup statements and the test reach the same database. An environment setting
// that is unset or empty falls back to its default.
std::string env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// The process id separates parallel test processes, the counter separates databases within one
// process, and the random part keeps clear of leftovers from an earlier process with the same id.
std::string unique_suffix() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    return std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(rd() % 100000);
}

}  // namespace

const char* backend_name(Backend b) {
    switch (b) {
        case Backend::SQLite: return "SQLite";
        case Backend::PostgreSQL: return "PostgreSQL";
        case Backend::Odbc: return "ODBC";
    }
    return "?";
}

TestDatabase::TestDatabase(Backend b) : backend_(b) {
    if (b == Backend::SQLite) {
        sqlite_path_ = "/tmp/plandesk_db_test_" + unique_suffix() + ".sqlite";
    } else {
        schema_ = "t_" + unique_suffix();
        admin("CREATE SCHEMA " + schema_);
    }
}

TestDatabase::~TestDatabase() {
    if (backend_ == Backend::SQLite) std::remove(sqlite_path_.c_str());
    else admin("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
}

void TestDatabase::fill(Transaction& t) const {
    const std::string host = env("PLANDESK_PG_HOST", "127.0.0.1");
    const std::string port = env("PLANDESK_PG_PORT", "55432");
    t.AutoCommit = false;
    t.LogID = rt::u8s(env("PLANDESK_PG_USER", "plandesk"));
    t.LogPass = rt::u8s(env("PLANDESK_PG_PASSWORD", "plandesk"));
    t.Database = rt::u8s(env("PLANDESK_PG_DATABASE", "plandesk_test"));
    switch (backend_) {
        case Backend::SQLite:
            t.DBMS = u"SQLite";
            t.Database = rt::u8s(sqlite_path_);
            // SQLite has no login, so the server credentials set above are cleared again.
            t.LogID = u"";
            t.LogPass = u"";
            break;
        case Backend::PostgreSQL:
            t.DBMS = u"PostgreSQL";
            t.ServerName = rt::u8s(host + ":" + port);
            break;
        case Backend::Odbc:
            t.DBMS = u"ODBC";
            t.DBParm = rt::u8s("Driver='" + env("PLANDESK_ODBC_DRIVER", "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so") +
                               "',ConnectString='Server=" + host + ";Port=" + port + ";'");
            break;
    }
}

std::string TestDatabase::open(Transaction& t) const {
    fill(t);
    // Registered before connect(), which passes the remembered functions to the driver with the
    // request.
    t.register_function("USP_GetPinYin", 1, pinyin_fixture);
    if (t.connect() != 0) return t.SQLErrText().to_utf8();
    if (server()) {
        // The commit makes the search path last: PostgreSQL undoes a SET when its transaction
        // rolls back, and tests do roll back.
        if (t.execute("SET search_path TO " + schema_ + ", public") != 0 || t.commit() != 0)
            return t.SQLErrText().to_utf8();
    }
    if (create_schema(t) != 0) return t.SQLErrText().to_utf8();
    return {};
}

std::string TestDatabase::admin(const std::string& sql) const {
    Transaction t;
    fill(t);
    t.AutoCommit = true;
    if (t.connect() != 0) return t.SQLErrText().to_utf8();
    // While the constructor runs, the schema does not exist yet; PostgreSQL accepts a search path
    // that names a missing schema.
    if (server() && t.execute("SET search_path TO " + schema_ + ", public") != 0) return t.SQLErrText().to_utf8();
    if (t.execute(sql) != 0) return t.SQLErrText().to_utf8();
    return {};
}

rt::Value pinyin_fixture(std::span<const rt::Value> args) {
    if (args.empty() || args[0].is_null()) return rt::Value::null_of(rt::Type::String);
    const rt::String s = args[0].get<rt::String>();
    if (s == u"null") return rt::Value::null_of(rt::Type::String);
    // The padding shows whether blanks survive the trip: "zg" comes back as "  zg  ".
    return rt::Value(rt::String(u"  ") + s + rt::String(u"  "));
}

}  // namespace db::testing

// The PostgreSQL ODBC driver keeps a few bytes of each refused statement until unload; that is its own.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:psqlodbcw.so\n"; }
