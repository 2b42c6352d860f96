// The ODBC driver over unixODBC's wide-character API: texts travel as UTF-16, blobs as binary, and the
// connection string is assembled with every value quoted so no value can add a keyword.
#include <sql.h>
#include <sqlext.h>

#include <cstring>

#include "platform/db/connection.h"
#include "platform/runtime/value/machine_text.h"

namespace db {
namespace {

// Opens an ODBC connection and runs statements and procedure calls on it, copying results into an
// Outcome. connect_odbc builds the connection string, opens the handles and passes them to an
// OdbcConnection, which frees them. Both run and call go through run_with, which prepares, binds,
// executes and fetches, and then through ended_unless_written, which decides whether the implicit
// transaction stays open. That decision rests on autocommit_ and pending_, so commits and
// rollbacks asked for by the caller have to pass through end. Failures are turned into outcomes by
// diagnostics while the failing handle is still alive.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use 16-bit wide characters");

std::u16string wide(std::string_view utf8) { return rt::String::from_utf8(utf8).str(); }
// The cast relies on the size assertion above. The pointer aims into the string's own buffer, so
// the string must outlive the call that uses it and must not be changed meanwhile.
SQLWCHAR* wptr(std::u16string& s) { return reinterpret_cast<SQLWCHAR*>(s.data()); }

// SQL_SUCCESS_WITH_INFO counts as success because it also reports harmless events such as a partly
// read long column. SQL_NO_DATA does not count, so callers that expect it test for it first.
bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// Walks the handle's diagnostic records from number 1 until none is left, joining their messages
// with line breaks and keeping the native code of the first. It must run before the handle is
// freed or used for another ODBC call, since either discards the records. Without any record the
// code is -1 and a fixed text stands in.
Outcome diagnostics(SQLSMALLINT type, SQLHANDLE h) {
    std::u16string text;
    SQLINTEGER native = -1;
    bool first = true;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR state[6] = {};
        SQLWCHAR msg[1024] = {};
        SQLINTEGER code = 0;
        SQLSMALLINT len = 0;
        const SQLRETURN rc = SQLGetDiagRecW(type, h, i, state, &code, msg, 1024, &len);
        if (!ok(rc)) break;
        if (first) native = code;
        if (!first) text += u"\n";
        text += reinterpret_cast<const char16_t*>(msg);
        first = false;
    }
    if (text.empty()) text = u"ODBC 调用失败";
    return Outcome::error(rt::String(text).to_utf8(), native);
}

// Quotes a connection string value with braces ('}' doubled), the ODBC rule, when it holds a character
// that could end the value or start another keyword; plain values stay plain for drivers that read them so.
std::string braced(const std::string& v) {
    // The emptiness test guards front() and back(). Blanks at either end also call for braces.
    // Example: a;b} becomes {a;b}}}, where the first two closing braces stand for the one in the
    // value and the last ends it.
    if (v.find_first_of(";{}=") == std::string::npos && (v.empty() || (v.front() != ' ' && v.back() != ' '))) return v;
    std::string out = "{";
    for (char c : v) {
        out += c;
        if (c == '}') out += '}';
    }
    return out + "}";
}

// Frees the statement on every way out of run_with, early error returns included. The handle
// starts as null, so a failed allocation frees nothing.
struct Stmt {
    SQLHSTMT h = SQL_NULL_HSTMT;
    ~Stmt() {
        if (h) SQLFreeHandle(SQL_HANDLE_STMT, h);
    }
};

// The buffers of one bound parameter, alive until the statement has run.
struct Param {
    std::u16string text;
    std::vector<std::uint8_t> bytes;
    SQLBIGINT integer = 0;
    double real = 0;
    SQL_TIMESTAMP_STRUCT ts{};
    // Length in bytes, or SQL_NULL_DATA or SQL_NTS. The driver reads it when the statement
    // executes, and for an output place writes the resulting length back into it.
    SQLLEN indicator = 0;
    std::vector<char16_t> out;  // buffer of an output place
};

enum class Chunks { Read, Null, Failed };

// Reads a long column chunk by chunk through `buf` onto the end of `out`. A character chunk ends in a
// terminator the driver writes, which is not kept.
template <class Unit, std::size_t N, class Out>
Chunks get_chunks(SQLHSTMT h, SQLUSMALLINT col, SQLSMALLINT c_type, Unit (&buf)[N], Out& out) {
    // Payload bytes that one chunk can carry. For the 8192-unit text buffer that is 16384 - 2 =
    // 16382 bytes, or 8191 units; a binary chunk fills its buffer completely.
    const std::size_t room = c_type == SQL_C_BINARY ? sizeof buf : sizeof buf - sizeof(Unit);
    SQLLEN ind = 0;
    for (;;) {
        // Repeated calls for the same column continue where the previous one stopped.
        const SQLRETURN rc = SQLGetData(h, col, c_type, buf, sizeof buf, &ind);
        if (rc == SQL_NO_DATA) return Chunks::Read;
        if (!ok(rc)) return Chunks::Failed;
        if (ind == SQL_NULL_DATA) return Chunks::Null;
        // The indicator tells what was left before this call, not what was delivered, so it is
        // capped at the room. A text of 20000 units reports 40000, 23618 and 7236 bytes in turn,
        // which yields 8191, 8191 and 3618 units.
        const std::size_t got =
            ind == SQL_NO_TOTAL || ind > static_cast<SQLLEN>(room) ? room : static_cast<std::size_t>(ind);
        out.insert(out.end(), buf, buf + got / sizeof(Unit));
        // Plain success means the remainder fitted. Success with info leads to another round,
        // which ends with SQL_NO_DATA if nothing is left.
        if (rc == SQL_SUCCESS) return Chunks::Read;
    }
}

// Reads one column of the current row, choosing the C type by the described SQL type. A failed
// read leaves the switch by break and sets `failed`, because the empty value returned with it
// could not be told from data. Nulls come back typed by the column's family.
rt::Value column_value(SQLHSTMT h, SQLUSMALLINT col, SQLSMALLINT type, bool& failed) {
    SQLLEN ind = 0;
    failed = false;
    switch (type) {
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_TINYINT:
        case SQL_BIGINT:
        case SQL_BIT: {
            // All integer widths, and bits, are read into 64 bits, so one buffer serves them all.
            SQLBIGINT v = 0;
            if (!ok(SQLGetData(h, col, SQL_C_SBIGINT, &v, 0, &ind))) break;
            if (ind == SQL_NULL_DATA) return rt::Value::null_of(rt::Type::Long);
            return integer_value(v);
        }
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE: {
            double v = 0;
            if (!ok(SQLGetData(h, col, SQL_C_DOUBLE, &v, 0, &ind))) break;
            if (ind == SQL_NULL_DATA) return rt::Value::null_of(rt::Type::Real);
            return rt::Value(v);
        }
        case SQL_TYPE_TIMESTAMP:
        case SQL_TYPE_DATE: {
            SQL_TIMESTAMP_STRUCT v{};
            if (!ok(SQLGetData(h, col, SQL_C_TYPE_TIMESTAMP, &v, sizeof v, &ind))) break;
            if (ind == SQL_NULL_DATA) return rt::Value::null_of(rt::Type::DateTime);
            rt::DateTime d;
            d.date.year = static_cast<std::int16_t>(v.year);
            d.date.month = static_cast<std::int8_t>(v.month);
            d.date.day = static_cast<std::int8_t>(v.day);
            d.time.hour = static_cast<std::int8_t>(v.hour);
            d.time.minute = static_cast<std::int8_t>(v.minute);
            d.time.second = static_cast<std::int8_t>(v.second);
            // ODBC gives the fraction in billionths of a second: 123456789 becomes 123456
            // microseconds.
            d.time.microsecond = static_cast<std::int32_t>(v.fraction / 1000);
            // Dates are fetched through the timestamp structure as well; only the date part is
            // handed on.
            if (type == SQL_TYPE_DATE) return rt::Value(d.date);
            return rt::Value(d);
        }
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY: {
            std::vector<std::uint8_t> out;
            std::uint8_t buf[65536];
            const Chunks chunks = get_chunks(h, col, SQL_C_BINARY, buf, out);
            if (chunks == Chunks::Failed) break;
            if (chunks == Chunks::Null) return rt::Value::null_of(rt::Type::Blob);
            return rt::Value(rt::Blob(std::move(out)));
        }
        default: {  // texts, numerics and anything else as text
            std::u16string out;
            char16_t buf[8192];
            const Chunks chunks = get_chunks(h, col, SQL_C_WCHAR, buf, out);
            if (chunks == Chunks::Failed) break;
            if (chunks == Chunks::Null) return rt::Value::null_of(rt::Type::String);
            // Numerics travel as text so that no digit is lost in a double. If parse_decimal
            // cannot read the text, it is returned as a string.
            if (type == SQL_NUMERIC || type == SQL_DECIMAL)
                if (auto d = parse_decimal(rt::String(out).to_utf8())) return rt::Value(*d);
            return rt::Value(rt::String(std::move(out)));
        }
    }
    failed = true;
    return {};
}

// Owns an environment handle and an already connected connection handle until destruction.
class OdbcConnection final : public Connection {
public:
    OdbcConnection(SQLHENV env, SQLHDBC dbc) : env_(env), dbc_(dbc) {
        SQLWCHAR name[128] = {};
        SQLSMALLINT len = 0;
        // The connection must be open by now, since the driver is asked for the product name. This
        // call takes the buffer size in bytes, unlike SQLDescribeColW below, which takes
        // characters. If it fails the name stays empty and the PostgreSQL branches are not taken.
        if (ok(SQLGetInfoW(dbc_, SQL_DBMS_NAME, name, sizeof name, &len)))
            dbms_name_ = rt::String(reinterpret_cast<const char16_t*>(name)).to_utf8();
        // The PostgreSQL driver maps the long binary type onto large objects, not bytea.
        long_types_ = dbms_name_ != "PostgreSQL";
    }
    ~OdbcConnection() override {
        // The order matters: a driver refuses to disconnect while a transaction is open, and a
        // connection handle has to be freed before its environment. Work that was not committed is
        // therefore rolled back here.
        SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }
    // A copy would free the same handles a second time.
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    Outcome run(const std::string& sql, std::span<const rt::Value> params, std::size_t max_rows) override {
        // run_with looks up an output flag for each parameter, so a plain statement passes one
        // false per parameter.
        std::vector<bool> outputs(params.size(), false);
        return ended_unless_written(sql, run_with(sql, params, outputs, max_rows, nullptr));
    }

    Outcome call(const ProcedureText& proc, std::span<const rt::Value> params) override {
        if (dbms_name_ == "PostgreSQL") {
            // Its driver maps the call escape onto functions; a procedure answers its outputs as one row.
            std::string sql = "CALL " + proc.name + "(";
            for (std::size_t i = 0; i < params.size(); ++i) sql += i ? ", ?" : "?";
            return run(sql + ")", params, 1);
        }
        // Builds the ODBC call escape; two parameters give {call name(?, ?)}. proc.output must
        // hold a flag for each parameter, because run_with indexes it by parameter position.
        std::string sql = "{call " + proc.name + "(";
        for (std::size_t i = 0; i < params.size(); ++i) sql += i ? ", ?" : "?";
        sql += ")}";
        Row outs;
        Outcome o = ended_unless_written(sql, run_with(sql, params, proc.output, 1, &outs));
        // A driver that answers with a result row gives the outputs there; others in the parameters.
        if (o.code == 0 && o.rows.empty() && !outs.empty()) o.rows.push_back(std::move(outs));
        return o;
    }

    Outcome commit() override { return end(SQL_COMMIT); }
    Outcome rollback() override { return end(SQL_ROLLBACK); }
    Outcome set_autocommit(bool on) override {
        if (on) {
            // Work still open is committed before the mode changes. If that commit fails, the
            // connection stays in its present mode and the error is returned.
            if (Outcome o = commit(); o.code != 0) return o;
        }
        const SQLRETURN rc = SQLSetConnectAttrW(dbc_, SQL_ATTR_AUTOCOMMIT,
                                                reinterpret_cast<SQLPOINTER>(
                                                    static_cast<SQLULEN>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)),
                                                0);
        if (!ok(rc)) return diagnostics(SQL_HANDLE_DBC, dbc_);
        // Updated only once the driver has accepted the change, since ended_unless_written relies
        // on it.
        autocommit_ = on;
        return {};
    }

private:
    // COMMIT and ROLLBACK share this path, so pending_ starts again at false for the next
    // transaction.
    Outcome end(SQLSMALLINT how) {
        pending_ = false;
        return ok(SQLEndTran(SQL_HANDLE_DBC, dbc_, how)) ? Outcome{} : diagnostics(SQL_HANDLE_DBC, dbc_);
    }

    // With nothing pending before it, a statement that wrote nothing ends its implicit transaction.
    Outcome ended_unless_written(const std::string& sql, Outcome o) {
        // Once a write is pending the transaction belongs to the caller: neither a later read nor
        // a failing statement may end it here.
        if (autocommit_ || pending_) return o;
        if (o.code != 0) {
            // The error text is already copied into `o`, so this rollback cannot disturb it. Its
            // own result is not looked at, and the caller sees the statement's error.
            SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
        } else if (wrote(sql)) {
            // From here the transaction stays open until the caller commits or rolls back.
            pending_ = true;
        } else if (Outcome e = end(SQL_COMMIT); e.code != 0) {
            // The rows were copied and the statement handle freed before this commit, so no open
            // cursor is affected. Should the commit fail, its error replaces the statement's
            // result.
            return e;
        }
        return o;
    }
    bool wrote(const std::string& sql) {
        // Statements that locks_tables picks out count as writes, because ending their transaction
        // would release the locks at once.
        if (locks_tables(sql)) return true;
        // For other databases the decision rests on the statement's text alone.
        if (dbms_name_ != "PostgreSQL") return !reads_only(sql);
        // The server gives a transaction its id at its first write (row locks included).
        const std::vector<bool> none;
        // Calls run_with and not run, which would come back here through ended_unless_written and
        // never finish.
        const Outcome q = run_with("SELECT 1 WHERE txid_current_if_assigned() IS NOT NULL", {}, none, 1, nullptr);
        // A row means the transaction has an id and so has written. If the question itself fails,
        // the statement counts as a write, which leaves the ending to the caller instead of
        // committing unasked.
        return q.code != 0 || !q.rows.empty();
    }

    Outcome run_with(const std::string& sql, std::span<const rt::Value> params, const std::vector<bool>& outputs,
                     std::size_t max_rows, Row* outs) {
        // Everything returned is copied out before `st` goes out of scope. Error returns read the
        // diagnostics first, because the return value is built before the handle is freed.
        Stmt st;
        if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &st.h))) return diagnostics(SQL_HANDLE_DBC, dbc_);
        std::u16string text = wide(sql);
        // The length is given in characters, not bytes.
        if (!ok(SQLPrepareW(st.h, wptr(text), static_cast<SQLINTEGER>(text.size()))))
            return diagnostics(SQL_HANDLE_STMT, st.h);
        // Sized once and never grown: ODBC keeps the addresses of these buffers and reads them
        // only at SQLExecute, so moving a Param would leave it with dangling pointers.
        std::vector<Param> bufs(params.size());
        for (std::size_t i = 0; i < params.size(); ++i)
            if (!bind(st.h, static_cast<SQLUSMALLINT>(i + 1), params[i], outputs[i], bufs[i], long_types_))
                return diagnostics(SQL_HANDLE_STMT, st.h);
        SQLRETURN rc = SQLExecute(st.h);
        Outcome o;
        if (rc == SQL_NO_DATA) return o;  // a searched UPDATE or DELETE that found no row
        if (!ok(rc)) return diagnostics(SQL_HANDLE_STMT, st.h);
        SQLLEN count = 0;
        // Drivers answer -1 when the count is unknown; nrows then stays 0.
        if (ok(SQLRowCount(st.h, &count)) && count > 0) o.nrows = count;
        SQLSMALLINT ncol = 0;
        SQLNumResultCols(st.h, &ncol);
        // Statements that give no result set have no columns, and fetching from them would be an
        // error.
        if (ncol > 0) {
            std::vector<SQLSMALLINT> types(static_cast<std::size_t>(ncol));
            for (SQLSMALLINT c = 1; c <= ncol; ++c) {
                SQLWCHAR name[256] = {};
                SQLSMALLINT len = 0, type = 0, digits = 0, nullable = 0;
                SQLULEN size = 0;
                SQLDescribeColW(st.h, static_cast<SQLUSMALLINT>(c), name, 256, &len, &type, &size, &digits, &nullable);
                // Kept for the fetch loop, where column_value picks its conversion by this type.
                // Columns count from 1, the vector from 0.
                types[static_cast<std::size_t>(c - 1)] = type;
                o.columns.emplace_back(std::u16string(reinterpret_cast<const char16_t*>(name)));
            }
            for (;;) {
                rc = SQLFetch(st.h);
                if (rc == SQL_NO_DATA) break;
                if (!ok(rc)) return diagnostics(SQL_HANDLE_STMT, st.h);
                // The limit is tested after the fetch, so one row more may be fetched but is not
                // read. With max_rows 1 and two rows found, the second fetch succeeds and the loop
                // ends with one row kept.
                if (max_rows != 0 && o.rows.size() >= max_rows) break;
                Row row;
                // Columns are read from left to right, the order SQLGetData can rely on with every
                // driver.
                for (SQLSMALLINT c = 1; c <= ncol; ++c) {
                    bool failed = false;
                    row.push_back(column_value(st.h, static_cast<SQLUSMALLINT>(c),
                                               types[static_cast<std::size_t>(c - 1)], failed));
                    if (failed) return diagnostics(SQL_HANDLE_STMT, st.h);
                }
                o.rows.push_back(std::move(row));
            }
        }
        // Only call passes `outs`. Output parameters are dependable only once the results of the
        // call are used up, so what remains is closed and walked through before the buffers are
        // read.
        if (outs) {
            SQLCloseCursor(st.h);
            while (ok(SQLMoreResults(st.h))) {
            }
            for (std::size_t i = 0; i < params.size(); ++i) {
                if (!outputs[i]) continue;
                const Param& p = bufs[i];
                if (p.indicator == SQL_NULL_DATA) outs->push_back(rt::Value::null_of(rt::Type::String));
                else {
                    // The indicator counts bytes, so "hello" reports 10 and gives 5 units. The cap
                    // keeps a longer reported length inside the buffer: 9000 bytes would be 4500
                    // units but gives 4000.
                    const std::size_t units = std::min(static_cast<std::size_t>(p.indicator) / 2, p.out.size() - 1);
                    outs->push_back(rt::Value(rt::String(p.out.data(), units)));
                }
            }
        }
        return o;
    }

    // `long_types`: values past the plain types' limits go as the long types (SQL Server, SQL Anywhere).
    static bool bind(SQLHSTMT h, SQLUSMALLINT i, const rt::Value& v, bool output, Param& p, bool long_types) {
        if (output) {  // an input-output text place
            const std::u16string cur = v.is_null() ? std::u16string() : rt::String::from_utf8(value_text(v)).str();
            // Holds 4000 units and a terminator. A longer current value is cut to 4000, and the
            // zero fill guarantees the terminator that SQL_NTS below depends on.
            p.out.assign(4001, u'\0');
            std::copy(cur.begin(), cur.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(cur.size(), 4000)),
                      p.out.begin());
            p.indicator = v.is_null() ? SQL_NULL_DATA : SQL_NTS;
            return ok(SQLBindParameter(h, i, SQL_PARAM_INPUT_OUTPUT, SQL_C_WCHAR, SQL_WVARCHAR, 4000, 0, p.out.data(),
                                       static_cast<SQLLEN>(p.out.size() * sizeof(char16_t)), &p.indicator));
        }
        if (v.is_null()) {
            p.indicator = SQL_NULL_DATA;
            // A null still needs a type: SQL Server, for one, does not turn character data into
            // varbinary implicitly, so a null blob is declared as binary. No data pointer is
            // needed because the indicator already says null.
            const bool blob = v.holds<rt::Blob>();
            return ok(SQLBindParameter(h, i, SQL_PARAM_INPUT, blob ? SQL_C_BINARY : SQL_C_WCHAR,
                                       blob ? SQL_VARBINARY : SQL_WVARCHAR, 1, 0, nullptr, 0, &p.indicator));
        }
        if (v.holds<rt::Blob>()) {
            p.bytes = v.get<rt::Blob>().bytes();
            p.indicator = static_cast<SQLLEN>(p.bytes.size());
            // An empty blob gets one filler byte so that data() points at real storage. The
            // indicator was taken before and stays 0, so the byte is not sent.
            if (p.bytes.empty()) p.bytes.push_back(0);
            // The limit is inclusive: 8000 bytes still go as SQL_VARBINARY, 8001 as
            // SQL_LONGVARBINARY.
            const SQLSMALLINT type = long_types && p.indicator > 8000 ? SQL_LONGVARBINARY : SQL_VARBINARY;
            return ok(SQLBindParameter(h, i, SQL_PARAM_INPUT, SQL_C_BINARY, type,
                                       std::max<SQLULEN>(1, static_cast<SQLULEN>(p.indicator)), 0, p.bytes.data(),
                                       p.indicator, &p.indicator));
        }
        if (v.holds<std::int16_t>() || v.holds<std::int32_t>() || v.holds<std::uint16_t>() ||
            v.holds<std::uint32_t>() || v.holds<bool>()) {
            p.integer = rt::read_whole(value_text(v)).value_or(0);
            // A fixed-size value that is not null needs no indicator, so none is passed here or
            // for doubles and datetimes below.
            return ok(
                SQLBindParameter(h, i, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_INTEGER, 0, 0, &p.integer, 0, nullptr));
        }
        if (v.holds<double>()) {
            p.real = v.get<double>();
            return ok(SQLBindParameter(h, i, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &p.real, 0, nullptr));
        }
        if (v.holds<rt::DateTime>()) {
            const auto& d = v.get<rt::DateTime>();
            p.ts.year = d.date.year;
            p.ts.month = static_cast<SQLUSMALLINT>(d.date.month);
            p.ts.day = static_cast<SQLUSMALLINT>(d.date.day);
            p.ts.hour = static_cast<SQLUSMALLINT>(d.time.hour);
            p.ts.minute = static_cast<SQLUSMALLINT>(d.time.minute);
            p.ts.second = static_cast<SQLUSMALLINT>(d.time.second);
            return ok(SQLBindParameter(h, i, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 19, 0, &p.ts,
                                       sizeof p.ts, nullptr));
        }
        // Strings, and the types without a branch above such as decimals, are sent as text for the
        // database to convert.
        p.text = v.holds<rt::String>() ? v.get<rt::String>().str() : rt::String::from_utf8(value_text(v)).str();
        // Taken before the terminator is added, so it covers the characters alone; an explicit
        // length also keeps a zero character inside the text from ending it.
        p.indicator = static_cast<SQLLEN>(p.text.size() * sizeof(char16_t));
        p.text.push_back(u'\0');
        // The size now includes the terminator, so 4001 means 4000 characters, which still fit
        // SQL_WVARCHAR; one more switches to the long type.
        const SQLSMALLINT type = long_types && p.text.size() > 4001 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        return ok(SQLBindParameter(h, i, SQL_PARAM_INPUT, SQL_C_WCHAR, type, std::max<SQLULEN>(1, p.text.size() - 1), 0,
                                   p.text.data(), p.indicator, &p.indicator));
    }

    SQLHENV env_;
    SQLHDBC dbc_;
    // As reported by the driver; selects the procedure call syntax and the way writes are
    // detected.
    std::string dbms_name_;
    bool autocommit_ = true;  // the ODBC default until CONNECT sets it
    bool pending_ = false;    // writes since the last COMMIT or ROLLBACK
    bool long_types_ = true;
};

}  // namespace

// Answers an open connection with its isolation level and autocommit mode set, or null with the
// reason in `fail`.
std::unique_ptr<Connection> connect_odbc(const ConnectRequest& r, Outcome& fail) {
    std::string dsn, driver, extra;
    for (const auto& p : r.parms) {
        if (p.key == "dsn") dsn = p.value;
        else if (p.key == "driver") driver = p.value;
        else if (p.key == "connectstring") extra = p.value;
        else {
            // An unknown key is an error and not skipped, so a misspelt parameter does not go
            // unnoticed.
            fail = Outcome::error("不支持的 DBParm 参数: " + p.key);
            return nullptr;
        }
    }
    // With neither a DSN nor a driver among the parameters, the server name serves as the DSN.
    if (dsn.empty() && driver.empty()) dsn = r.server;
    std::string cs;
    // A driver takes precedence over a DSN. Server hr and database pay;x, with no parameters, give
    // DSN=hr;DATABASE={pay;x};
    if (!driver.empty()) cs += "DRIVER=" + braced(driver) + ";";
    else cs += "DSN=" + braced(dsn) + ";";
    if (!r.database.empty()) cs += "DATABASE=" + braced(r.database) + ";";
    if (!r.user.empty()) cs += "UID=" + braced(r.user) + ";";
    if (!r.password.empty()) cs += "PWD=" + braced(r.password) + ";";
    cs += extra;  // the extra pairs are the administrator's own text, passed as written

    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
        // Without an environment handle there is nothing to read diagnostics from, hence the fixed
        // text.
        fail = Outcome::error("无法初始化 ODBC 环境");
        return nullptr;
    }
    // The version has to be declared before a connection handle can be allocated from the
    // environment.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(SQL_OV_ODBC3)), 0);
    if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) {
        fail = diagnostics(SQL_HANDLE_ENV, env);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        return nullptr;
    }
    std::u16string wcs = wide(cs);
    SQLWCHAR outbuf[1024];
    SQLSMALLINT outlen = 0;
    // SQL_DRIVER_NOPROMPT makes missing details an error where a driver might otherwise open a
    // dialog. The completed connection string in `outbuf` is not used.
    const SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, wptr(wcs), static_cast<SQLSMALLINT>(wcs.size()), outbuf, 1024,
                                           &outlen, SQL_DRIVER_NOPROMPT);
    if (!ok(rc)) {
        // Diagnostics come first, since they vanish with the handle. No OdbcConnection exists yet,
        // so both handles are freed by hand.
        fail = diagnostics(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        return nullptr;
    }
    // From here on `c` owns both handles; the later error returns rely on its destructor to
    // disconnect and free them.
    auto c = std::make_unique<OdbcConnection>(env, dbc);
    SQLULEN iso = 0;
    switch (r.isolation) {
        case Isolation::ReadUncommitted: iso = SQL_TXN_READ_UNCOMMITTED; break;
        case Isolation::ReadCommitted: iso = SQL_TXN_READ_COMMITTED; break;
        case Isolation::RepeatableRead: iso = SQL_TXN_REPEATABLE_READ; break;
        case Isolation::Serializable: iso = SQL_TXN_SERIALIZABLE; break;
        // Leaves `iso` at 0, which means the level is not set and the database's own default
        // applies.
        case Isolation::Default: break;
    }
    // Set before autocommit is switched off, because ODBC does not allow the level to change while
    // a transaction is open.
    if (iso != 0 && !ok(SQLSetConnectAttrW(dbc, SQL_ATTR_TXN_ISOLATION, reinterpret_cast<SQLPOINTER>(iso), 0))) {
        fail = diagnostics(SQL_HANDLE_DBC, dbc);
        return nullptr;
    }
    if (Outcome o = c->set_autocommit(r.autocommit); o.code != 0) {
        fail = o;
        return nullptr;
    }
    return c;
}

}  // namespace db
