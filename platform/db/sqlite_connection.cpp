// The embedded driver over SQLite: a file created on first use, the catalog names the other databases
// answer (sysobjects, sys.systable), and SQL functions registered by the host.
#include <sqlite3.h>

#include <cstring>

#include "platform/db/connection.h"
#include "platform/runtime/value/machine_text.h"

namespace db {
namespace {

// A read-only virtual table listing main's tables and views as `table_name`.
struct CatalogTable {
    // Must stay the first member: SQLite hands back a pointer to this base, and the callbacks cast
    // it to CatalogTable.
    sqlite3_vtab base{};
    sqlite3* db = nullptr;
};
struct CatalogCursor {
    // First member for the same reason as in CatalogTable.
    sqlite3_vtab_cursor base{};
    sqlite3_stmt* stmt = nullptr;
    // True until catalog_filter has found a row, so an unopened scan reads as finished.
    bool eof = true;
    sqlite3_int64 row = 0;
};

// Declares the single column with NOCASE, so a test for 'T_BILL_STYLE' finds T_Bill_Style. SQLite
// keeps the new object and gives it back through catalog_disconnect.
int catalog_connect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** out, char**) {
    const int rc = sqlite3_declare_vtab(db, "CREATE TABLE x(table_name TEXT COLLATE NOCASE)");
    if (rc != SQLITE_OK) return rc;
    auto* t = new CatalogTable;
    t->db = db;
    *out = &t->base;
    return SQLITE_OK;
}
int catalog_disconnect(sqlite3_vtab* v) {
    delete reinterpret_cast<CatalogTable*>(v);
    return SQLITE_OK;
}
// Claims no constraint, so SQLite scans all rows and applies the WHERE conditions itself. The cost
// is a fixed estimate.
int catalog_best_index(sqlite3_vtab*, sqlite3_index_info* info) {
    info->estimatedCost = 1000;
    return SQLITE_OK;
}
int catalog_open(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
    auto* c = new CatalogCursor;
    *out = &c->base;
    return SQLITE_OK;
}
// A cursor may be closed before any scan began; sqlite3_finalize accepts the null statement.
int catalog_close(sqlite3_vtab_cursor* cur) {
    auto* c = reinterpret_cast<CatalogCursor*>(cur);
    sqlite3_finalize(c->stmt);
    delete c;
    return SQLITE_OK;
}
// Any result but a row ends the scan. SQLITE_DONE is the normal end and is reported as success;
// other codes pass through as errors.
int catalog_next(sqlite3_vtab_cursor* cur) {
    auto* c = reinterpret_cast<CatalogCursor*>(cur);
    const int rc = sqlite3_step(c->stmt);
    c->eof = rc != SQLITE_ROW;
    ++c->row;
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}
// SQLite may restart a scan on the same cursor, as in the inner loop of a join, so the previous
// statement is dropped and the numbering starts again.
int catalog_filter(sqlite3_vtab_cursor* cur, int, const char*, int, sqlite3_value**) {
    auto* c = reinterpret_cast<CatalogCursor*>(cur);
    auto* t = reinterpret_cast<CatalogTable*>(cur->pVtab);
    sqlite3_finalize(c->stmt);
    c->stmt = nullptr;
    c->row = 0;
    // The main prefix keeps temporary objects and those of the attached sys database out of the
    // list.
    const int rc = sqlite3_prepare_v2(t->db, "SELECT name FROM main.sqlite_schema WHERE type IN ('table','view')", -1,
                                      &c->stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    // xFilter has to leave the cursor on the first row or at the end, so the first step is taken
    // here.
    return catalog_next(cur);
}
int catalog_eof(sqlite3_vtab_cursor* cur) { return reinterpret_cast<CatalogCursor*>(cur)->eof ? 1 : 0; }
// The column index is ignored because the table has just one column.
int catalog_column(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int) {
    auto* c = reinterpret_cast<CatalogCursor*>(cur);
    sqlite3_result_value(ctx, sqlite3_column_value(c->stmt, 0));
    return SQLITE_OK;
}
// A running number within one scan, starting at 1; it does not identify a table from one scan to
// the next.
int catalog_rowid(sqlite3_vtab_cursor* cur, sqlite3_int64* id) {
    *id = reinterpret_cast<CatalogCursor*>(cur)->row;
    return SQLITE_OK;
}

// Creating and connecting share one function because the table stores nothing of its own.
// Callbacks left null are not supported; without xUpdate the table is read-only.
sqlite3_module catalog_module() {
    sqlite3_module m{};
    m.xConnect = catalog_connect;
    m.xCreate = catalog_connect;
    m.xBestIndex = catalog_best_index;
    m.xDisconnect = catalog_disconnect;
    m.xDestroy = catalog_disconnect;
    m.xOpen = catalog_open;
    m.xClose = catalog_close;
    m.xFilter = catalog_filter;
    m.xNext = catalog_next;
    m.xEof = catalog_eof;
    m.xColumn = catalog_column;
    m.xRowid = catalog_rowid;
    return m;
}
// SQLite keeps the pointer to the module, so it needs static lifetime.
const sqlite3_module kCatalogModule = catalog_module();

// The stored class of the value decides the result type, because SQLite columns do not enforce
// their declared type. The declaration only types nulls and marks text to be read as a date and
// time. It is null for expressions and function arguments.
rt::Value from_sqlite(sqlite3_value* v, const char* decl) {
    std::string type = decl ? decl : "";
    for (char& ch : type) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Matches parts of the name, so VARBINARY(20) counts as a blob type too.
    const bool is_blob = type.find("BLOB") != std::string::npos || type.find("BINARY") != std::string::npos;
    const bool is_time = type.find("TIMESTAMP") != std::string::npos || type.find("DATETIME") != std::string::npos;
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return rt::Value::null_of(is_blob ? rt::Type::Blob : is_time ? rt::Type::DateTime : rt::Type::String);
        case SQLITE_INTEGER: return integer_value(sqlite3_value_int64(v));
        case SQLITE_FLOAT: return rt::Value(sqlite3_value_double(v));
        case SQLITE_BLOB: {
            const auto n = static_cast<std::size_t>(sqlite3_value_bytes(v));
            const void* p = sqlite3_value_blob(v);
            return rt::Value(n == 0 ? rt::Blob() : rt::Blob(p, n));
        }
        default: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            // The length is asked for after sqlite3_value_text, since that call may convert the
            // value and change its byte count.
            const std::string_view text(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
            if (is_time)
                if (auto dt = parse_datetime(text)) return rt::Value(*dt);
            return rt::Value(rt::String::from_utf8(text));
        }
    }
}

// SQLite takes a null blob pointer as SQL NULL. The static byte only supplies a valid address;
// with length 0 it is not read.
const void* blob_bytes(const rt::Blob& b) {
    static const std::uint8_t kNone = 0;
    return b.size() ? static_cast<const void*>(b.data()) : &kNone;  // an empty blob is not a null one
}

// Places are counted from 1. Integers are widened to 64 bits, so an unsigned 4000000000 keeps its
// value, and a bool becomes 1 or 0. Types without a branch of their own are bound as text.
int bind(sqlite3_stmt* st, int i, const rt::Value& v) {
    if (v.is_null()) return sqlite3_bind_null(st, i);
    if (v.holds<rt::Blob>()) {
        const auto& b = v.get<rt::Blob>();
        return sqlite3_bind_blob64(st, i, blob_bytes(b), b.size(), SQLITE_TRANSIENT);
    }
    if (v.holds<double>()) return sqlite3_bind_double(st, i, v.get<double>());
    if (v.holds<std::int16_t>()) return sqlite3_bind_int64(st, i, v.get<std::int16_t>());
    if (v.holds<std::int32_t>()) return sqlite3_bind_int64(st, i, v.get<std::int32_t>());
    if (v.holds<std::uint16_t>()) return sqlite3_bind_int64(st, i, v.get<std::uint16_t>());
    if (v.holds<std::uint32_t>()) return sqlite3_bind_int64(st, i, v.get<std::uint32_t>());
    if (v.holds<bool>()) return sqlite3_bind_int64(st, i, v.get<bool>() ? 1 : 0);
    const std::string t = value_text(v);
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because t ends with this
    // function while the statement runs later.
    return sqlite3_bind_text64(st, i, t.data(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Doubles and 32-bit integers go back as numbers and blobs as blobs; other values that are not
// null go back as the text value_text gives.
void result_of(sqlite3_context* ctx, const rt::Value& v) {
    if (v.is_null()) return sqlite3_result_null(ctx);
    if (v.holds<rt::Blob>()) {
        const auto& b = v.get<rt::Blob>();
        return sqlite3_result_blob64(ctx, blob_bytes(b), b.size(), SQLITE_TRANSIENT);
    }
    if (v.holds<double>()) return sqlite3_result_double(ctx, v.get<double>());
    if (v.holds<std::int32_t>()) return sqlite3_result_int64(ctx, v.get<std::int32_t>());
    const std::string t = value_text(v);
    sqlite3_result_text64(ctx, t.data(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Entry point SQLite calls for all registered functions; the user data tells which SqlFunction is
// meant. Arguments carry no declared type, so a null one arrives as a string null.
void call_function(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const auto* fn = static_cast<const SqlFunction*>(sqlite3_user_data(ctx));
    std::vector<rt::Value> args;
    if (argc > 0) args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) args.push_back(from_sqlite(argv[i], nullptr));
    // An exception must not unwind through SQLite's C frames, so it is turned into an error of the
    // running statement.
    try {
        result_of(ctx, (*fn)(args));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

class SqliteConnection final : public Connection {
public:
    SqliteConnection(sqlite3* db, const ConnectRequest& r) : db_(db), autocommit_(r.autocommit) {
        if (r.isolation == Isolation::ReadUncommitted) exec("PRAGMA read_uncommitted = 1");
    }
    // Ends an open transaction before closing. functions_ is destroyed after this body, so the
    // pointers SQLite holds are still valid during the close.
    ~SqliteConnection() override {
        if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
        sqlite3_close_v2(db_);
    }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void add_function(const std::string& name, int n_args, const SqlFunction& fn) override {
        // SQLite keeps the raw pointer, so each function lives in its own allocation and does not
        // move when the vector grows.
        functions_.push_back(std::make_unique<SqlFunction>(fn));
        sqlite3_create_function_v2(db_, name.c_str(), n_args, SQLITE_UTF8, functions_.back().get(), call_function,
                                   nullptr, nullptr, nullptr);
    }

    // Runs once after opening. The order matters: the module must exist before a table uses it,
    // and sys must be attached before sys.systable is created.
    Outcome install(const ConnectRequest& r) {
        for (const auto& f : r.functions) add_function(f.name, f.n_args, f.fn);
        // The catalog names that table tests ask for, compared without regard to case as those servers do;
        // a read-only database cannot hold them.
        if (sqlite3_db_readonly(db_, "main") == 1) return {};
        if (sqlite3_create_module(db_, "plandesk_catalog", &kCatalogModule, nullptr) != SQLITE_OK) return error();
        // The view is temporary and sys lives in memory, so none of this is written to the opened
        // database file.
        for (const char* sql :
             {"CREATE TEMP VIEW IF NOT EXISTS sysobjects AS SELECT name COLLATE NOCASE AS name FROM main.sqlite_schema",
              "ATTACH DATABASE ':memory:' AS sys", "CREATE VIRTUAL TABLE sys.systable USING plandesk_catalog"}) {
            Outcome o = exec(sql);
            if (o.code != 0) return o;
        }
        return {};
    }

    Outcome run(const std::string& sql, std::span<const rt::Value> params, std::size_t max_rows) override {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        // On success tail points just past the first statement, which is how a second one is
        // noticed below.
        if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &st, &tail) != SQLITE_OK) return error();
        Statement guard{st};
        // Text holding only blanks or comments prepares without error but yields no statement.
        if (st == nullptr) return Outcome::error("语句为空");
        if (tail && std::string_view(tail).find_first_not_of(" \t\r\n;") != std::string_view::npos)
            return Outcome::error("一次只能执行一条语句");
        // A read with nothing pending runs in its own implicit transaction, ended with the statement; the
        // first write opens the one that COMMIT and ROLLBACK end.
        const bool began = !autocommit_ && sqlite3_get_autocommit(db_) && !sqlite3_stmt_readonly(st);
        if (began)
            if (Outcome o = exec("BEGIN"); o.code != 0) return o;
        Outcome o = step(st, params, max_rows);
        // Only a transaction opened for this very statement is rolled back, so earlier pending
        // work stays. Some errors make SQLite roll back by itself, hence the second look at the
        // autocommit state. The error text is already in o and cannot be overwritten by the
        // ROLLBACK.
        if (o.code != 0 && began && !sqlite3_get_autocommit(db_)) exec("ROLLBACK");
        return o;
    }

    Outcome step(sqlite3_stmt* st, std::span<const rt::Value> params, std::size_t max_rows) {
        for (std::size_t i = 0; i < params.size(); ++i)
            if (bind(st, static_cast<int>(i + 1), params[i]) != SQLITE_OK) return error();
        Outcome o;
        const int ncol = sqlite3_column_count(st);
        for (int c = 0; c < ncol; ++c) o.columns.push_back(rt::String::from_utf8(sqlite3_column_name(st, c)));
        // The counter runs over the life of the connection, so the statement's share is the
        // difference; it includes rows changed by triggers.
        const auto before = sqlite3_total_changes64(db_);
        for (;;) {
            const int rc = sqlite3_step(st);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) return error();
            // Rows past the limit are stepped over, not stored, so the statement still runs to its
            // end and a late error is still reported. With max_rows 1 and three rows, only the
            // first is kept; 0 means no limit.
            if (max_rows != 0 && o.rows.size() >= max_rows) continue;
            Row row;
            row.reserve(static_cast<std::size_t>(ncol));
            for (int c = 0; c < ncol; ++c)
                row.push_back(from_sqlite(sqlite3_column_value(st, c), sqlite3_column_decltype(st, c)));
            o.rows.push_back(std::move(row));
        }
        if (ncol == 0) o.nrows = sqlite3_total_changes64(db_) - before;
        return o;
    }

    // Output places are left out of the call: with two parameters of which the second is output,
    // the text is SELECT name(?). proc.output must have an entry for each parameter;
    // Procedure::execute_values checks the number of binds beforehand.
    Outcome call(const ProcedureText& proc, std::span<const rt::Value> params) override {
        // The procedure is a registered function of its input places; its result is the output.
        std::string sql = "SELECT " + proc.name + "(";
        std::vector<rt::Value> inputs;
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (proc.output[i]) continue;
            sql += inputs.empty() ? "?" : ", ?";
            inputs.push_back(params[i]);
        }
        sql += ")";
        return run(sql, inputs, 1);
    }

    // SQLite refuses COMMIT and ROLLBACK when no transaction is open, so both succeed here without
    // sending anything.
    Outcome commit() override { return sqlite3_get_autocommit(db_) ? Outcome{} : exec("COMMIT"); }
    Outcome rollback() override { return sqlite3_get_autocommit(db_) ? Outcome{} : exec("ROLLBACK"); }
    Outcome set_autocommit(bool on) override {
        autocommit_ = on;
        return on ? commit() : Outcome{};
    }

private:
    struct Statement {
        sqlite3_stmt* st;
        ~Statement() { sqlite3_finalize(st); }
    };
    // Reads the connection's latest error, so it must be called before another SQLite call on db_
    // replaces it.
    Outcome error() const { return Outcome::error(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_)); }
    Outcome exec(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? Outcome{} : error();
    }

    sqlite3* db_;
    bool autocommit_;
    // Holds the functions SQLite points to. Entries are not removed, even when a name is
    // registered again.
    std::vector<std::unique_ptr<SqlFunction>> functions_;
};

}  // namespace

// Reads the parameters, opens the file and installs the functions and catalog names. A failure at
// any stage fills fail and returns null.
std::unique_ptr<Connection> connect_sqlite(const ConnectRequest& r, Outcome& fail) {
    // Without a mode parameter a missing file is created; with rw it must exist already. If mode
    // is repeated, the last one counts.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int busy_ms = 5000;
    for (const auto& p : r.parms) {
        if (p.key == "mode") {
            if (p.value == "ro") flags = SQLITE_OPEN_READONLY;
            else if (p.value == "rw") flags = SQLITE_OPEN_READWRITE;
            else if (p.value == "rwc") flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            else {
                fail = Outcome::error("DBParm mode 的值无效: " + p.value);
                return nullptr;
            }
        } else if (p.key == "busy_timeout") {
            std::size_t used = 0;
            const auto ms = rt::read_whole(p.value, &used);
            // The whole text must be a number that fits an int, so 500ms is refused although it
            // starts with one.
            if (!ms || used != p.value.size() || *ms < INT32_MIN || *ms > INT32_MAX) {
                fail = Outcome::error("DBParm busy_timeout 的值无效: " + p.value);
                return nullptr;
            }
            busy_ms = static_cast<int>(*ms);
        } else {
            fail = Outcome::error("不支持的 DBParm 参数: " + p.key);
            return nullptr;
        }
    }
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX leaves out the connection's own locking, so two threads must not use it
    // at the same time.
    const int rc = sqlite3_open_v2(r.database.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The handle is null only when SQLite could not allocate it; the message is then taken
        // from the code alone.
        fail = Outcome::error(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
        // A failed open usually still returns a handle that has to be closed, after its message
        // has been read.
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Errors then carry the detailed code: a unique violation gives 2067, which is 19 + 8 * 256,
    // in place of the general constraint code 19.
    sqlite3_extended_result_codes(db, 1);
    // A statement that meets another connection's lock retries for up to this many milliseconds
    // before it fails as busy.
    sqlite3_busy_timeout(db, busy_ms);
    // From here the object owns the handle, so a failed install closes it through the destructor.
    auto c = std::make_unique<SqliteConnection>(db, r);
    if (Outcome o = c->install(r); o.code != 0) {
        fail = o;
        return nullptr;
    }
    return c;
}

}  // namespace db
