// The PostgreSQL driver over libpq: parameters sent apart from the statement text, blobs as binary bytea,
// and a savepoint around each statement so a refused one leaves the pending work as it was.
#include <libpq-fe.h>

#include <cstring>

#include "platform/db/connection.h"
#include "platform/runtime/value/machine_text.h"

namespace db {
namespace {

// Opens a libpq session, runs statements on it and turns text-form results into typed rows.
// connect_postgres builds the keyword list, sets the session's date style and isolation, then
// hands the PGconn to a PgConnection, which owns it from there. With autocommit off, run puts
// run_plain inside a transaction it opens itself or behind a savepoint, choosing by the
// transaction state libpq reports, so no separate flag for pending work has to be kept in step.
// from_pg picks the value type by the column's type OID.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
              kDate = 1082, kTime = 1083, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;

// Takes both letter cases, so 'c' and 'C' give 12; a character that is not a hex digit gives -1.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes the two text forms the server can send for bytea: hex with a leading \x, and the older
// escape form, which is left to libpq.
rt::Blob bytea_of(const char* text, std::size_t n) {
    if (n >= 2 && text[0] == '\\' && text[1] == 'x') {
        // Two characters make one byte after the two-character prefix: \x4142 has n = 6, so 2
        // bytes, the first being 4 * 16 + 1 = 65.
        std::vector<std::uint8_t> out((n - 2) / 2);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<std::uint8_t>(hex_digit(text[2 + 2 * i]) * 16 + hex_digit(text[3 + 2 * i]));
        return rt::Blob(std::move(out));
    }
    std::size_t len = 0;
    unsigned char* p = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &len);
    rt::Blob b(p, len);
    // libpq allocated this buffer, so it goes back through PQfreemem, and only after the blob has
    // been built from it.
    PQfreemem(p);
    return b;
}

// Converts one field by its column type. A text that the decimal, date or time parser refuses
// leaves the switch and is returned as a string, so the caller still sees what the server sent.
rt::Value from_pg(const PGresult* res, int row, int col) {
    const Oid type = PQftype(res, col);
    // PQgetvalue gives an empty string for a null field, so nulls must be sorted out first. They
    // keep a type taken from the column; types not listed here become string nulls.
    if (PQgetisnull(res, row, col)) {
        switch (type) {
            case kBytea: return rt::Value::null_of(rt::Type::Blob);
            case kInt2:
            case kInt4:
            case kInt8: return rt::Value::null_of(rt::Type::Long);
            case kTimestamp:
            case kTimestampTz: return rt::Value::null_of(rt::Type::DateTime);
            default: return rt::Value::null_of(rt::Type::String);
        }
    }
    const char* text = PQgetvalue(res, row, col);
    const auto n = static_cast<std::size_t>(PQgetlength(res, row, col));
    const std::string_view s(text, n);
    switch (type) {
        case kBool: return rt::Value(s == "t");
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid: return integer_value(rt::read_whole(s).value_or(0));
        case kFloat4:
        case kFloat8: return rt::Value(rt::read_real(s).value_or(0.0));
        case kNumeric:
            if (auto d = parse_decimal(s)) return rt::Value(*d);
            break;
        case kBytea: return rt::Value(bytea_of(text, n));
        case kDate:
            if (auto d = parse_date(s)) return rt::Value(*d);
            break;
        case kTime:
            if (auto t = parse_time(s)) return rt::Value(*t);
            break;
        case kTimestamp:
        case kTimestampTz:
            if (auto t = parse_datetime(s)) return rt::Value(*t);
            break;
        default: break;
    }
    return rt::Value(rt::String::from_utf8(s));
}

// The session's isolation level, so that autocommitted statements follow Lock too.
std::string isolation_statement(Isolation i) {
    // Stays null only for Default, which returns an empty string; connect_postgres skips that and
    // leaves the server's own setting in force.
    const char* level = nullptr;
    switch (i) {
        case Isolation::ReadUncommitted: level = "READ UNCOMMITTED"; break;
        case Isolation::ReadCommitted: level = "READ COMMITTED"; break;
        case Isolation::RepeatableRead: level = "REPEATABLE READ"; break;
        case Isolation::Serializable: level = "SERIALIZABLE"; break;
        case Isolation::Default: return {};
    }
    return std::string("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL ") + level;
}

// Releases a result on each way out of the scope that holds it. PQclear accepts null, which PQexec
// can return when memory runs out.
struct Result {
    PGresult* r;
    ~Result() { PQclear(r); }
};

class PgConnection final : public Connection {
public:
    PgConnection(PGconn* c, const ConnectRequest& r) : c_(c), autocommit_(r.autocommit) {}
    // Closing the session makes the server roll back whatever was still uncommitted.
    ~PgConnection() override { PQfinish(c_); }
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    MarkerStyle markers() const override { return MarkerStyle::Dollar; }

    // Example with autocommit off: a plain SELECT gets BEGIN, the query and COMMIT; a following
    // UPDATE gets BEGIN and stays open because it wrote; the statement after that finds the
    // transaction open and runs behind a savepoint.
    Outcome run(const std::string& sql, std::span<const rt::Value> params, std::size_t max_rows) override {
        if (autocommit_) return run_plain(sql, params, max_rows);
        if (PQtransactionStatus(c_) == PQTRANS_IDLE) {
            // Nothing pending: the statement's transaction stays open only when it wrote or locked.
            if (Outcome o = exec("BEGIN"); o.code != 0) return o;
            Outcome o = run_plain(sql, params, max_rows);
            if (o.code != 0) exec("ROLLBACK");
            else if (!holds_work(sql))
                if (Outcome e = exec("COMMIT"); e.code != 0) return e;
            return o;
        }
        bool savepoint = false;
        // An aborted transaction or a broken connection is in neither state tested here, so no
        // savepoint is tried and the statement itself reports the failure.
        if (PQtransactionStatus(c_) == PQTRANS_INTRANS) {
            if (Outcome o = exec("SAVEPOINT plandesk_statement"); o.code != 0) return o;
            savepoint = true;
        }
        Outcome o = run_plain(sql, params, max_rows);
        if (savepoint) {
            // A refused statement is undone alone; the work before it stays pending.
            if (o.code != 0) exec("ROLLBACK TO SAVEPOINT plandesk_statement");
            // Rolling back to a savepoint keeps it defined, so it is released on both paths;
            // otherwise one would pile up per statement.
            exec("RELEASE SAVEPOINT plandesk_statement");
        }
        return o;
    }

    // Output places get a marker as well, so two parameters give CALL name($1, $2). The server
    // answers CALL with a row of the output values, hence the limit of one row.
    Outcome call(const ProcedureText& proc, std::span<const rt::Value> params) override {
        std::string sql = "CALL " + proc.name + "(";
        for (std::size_t i = 0; i < params.size(); ++i) sql += (i ? ", $" : "$") + std::to_string(i + 1);
        sql += ")";
        Outcome o = run(sql, params, 1);
        return o;
    }

    Outcome commit() override { return end("COMMIT"); }
    Outcome rollback() override { return end("ROLLBACK"); }
    Outcome set_autocommit(bool on) override {
        autocommit_ = on;
        // Turning autocommit on commits pending work, since later statements no longer go through
        // the branch that looks after an open transaction.
        return on ? commit() : Outcome{};
    }

private:
    // With no transaction open there is nothing to end and success is returned without asking the
    // server. The connection is tested first, so a lost one is reported as an error.
    Outcome end(const char* word) {
        if (PQstatus(c_) != CONNECTION_OK) return lost();
        if (PQtransactionStatus(c_) == PQTRANS_IDLE) return {};
        return exec(word);
    }
    // The server gives a transaction its id at its first write (row locks included).
    bool holds_work(const std::string& sql) {
        if (locks_tables(sql)) return true;
        // The function yields null while no id is assigned, so no row comes back after a pure read
        // and run may commit. If this query itself fails, the answer is true and the transaction
        // is left open.
        Result r{PQexec(c_, "SELECT 1 WHERE txid_current_if_assigned() IS NOT NULL")};
        return PQresultStatus(r.r) != PGRES_TUPLES_OK || PQntuples(r.r) != 0;
    }
    Outcome lost() const {
        std::string msg = PQerrorMessage(c_);
        return Outcome::error(msg.empty() ? "与数据库的连接已断开" : msg);
    }
    static Outcome failure(const PGresult* r, PGconn* c) {
        const char* msg = r ? PQresultErrorMessage(r) : PQerrorMessage(c);
        // A result can be missing or carry no message, for instance when sending failed; the
        // connection's own message is used then.
        std::string text = msg && *msg ? msg : PQerrorMessage(c);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        // The server has no numeric code for an error.
        return Outcome::error(text.empty() ? "与数据库的连接已断开" : text);
    }
    // For fixed statements without parameters, whose rows, if any, are dropped.
    Outcome exec(const char* sql) {
        Result r{PQexec(c_, sql)};
        const auto st = PQresultStatus(r.r);
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return {};
        return failure(r.r, c_);
    }
    Outcome run_plain(const std::string& sql, std::span<const rt::Value> params, std::size_t max_rows) {
        const auto n = params.size();
        // Sized up front and not grown later, because values keeps c_str pointers into these
        // strings until PQexecParams returns.
        std::vector<std::string> texts(n);
        std::vector<const char*> values(n);
        std::vector<int> lengths(n), formats(n);
        // Entries start as 0, which lets the server infer the parameter's type from the statement.
        // Only blobs name their type.
        std::vector<Oid> types(n);
        for (std::size_t i = 0; i < n; ++i) {
            const rt::Value& v = params[i];
            if (v.is_null()) {
                values[i] = nullptr;
                if (v.holds<rt::Blob>()) types[i] = kBytea;
                continue;
            }
            if (v.holds<rt::Blob>()) {
                const auto& b = v.get<rt::Blob>();
                // A null pointer would be sent as SQL NULL, so an empty blob points at an empty
                // string with length 0.
                values[i] = b.size() ? reinterpret_cast<const char*>(b.data()) : "";
                // libpq needs the length for binary parameters only; text ones are read up to
                // their terminating zero.
                lengths[i] = static_cast<int>(b.size());
                formats[i] = 1;
                types[i] = kBytea;
                continue;
            }
            texts[i] = value_text(v);
            values[i] = texts[i].c_str();
        }
        // The last argument, 0, asks for results in text form, which from_pg relies on.
        Result r{PQexecParams(c_, sql.c_str(), static_cast<int>(n), types.data(), values.data(), lengths.data(),
                              formats.data(), 0)};
        const auto st = PQresultStatus(r.r);
        Outcome o;
        if (st == PGRES_COMMAND_OK) {
            // The count arrives as text and is empty for commands that affect no rows, such as
            // CREATE TABLE; a text that is not a number counts as 0.
            const char* t = PQcmdTuples(r.r);
            o.nrows = t ? rt::read_whole(t).value_or(0) : 0;
            return o;
        }
        if (st != PGRES_TUPLES_OK) return failure(r.r, c_);
        const int ncol = PQnfields(r.r);
        for (int c = 0; c < ncol; ++c) o.columns.push_back(rt::String::from_utf8(PQfname(r.r, c)));
        int nrow = PQntuples(r.r);
        // libpq already holds the whole result here, so the limit saves conversion, not transfer.
        // A max_rows of 0 means no limit.
        if (max_rows != 0 && static_cast<std::size_t>(nrow) > max_rows) nrow = static_cast<int>(max_rows);
        for (int row = 0; row < nrow; ++row) {
            Row values_row;
            values_row.reserve(static_cast<std::size_t>(ncol));
            for (int c = 0; c < ncol; ++c) values_row.push_back(from_pg(r.r, row, c));
            o.rows.push_back(std::move(values_row));
        }
        return o;
    }

    PGconn* c_;
    bool autocommit_;
};

// True when libpq knows `key` as a connection keyword.
bool known_keyword(const std::string& key) {
    // The array ends with an entry whose keyword is null. The array itself is null when memory
    // runs out, and the key then counts as unknown.
    PQconninfoOption* opts = PQconndefaults();
    bool found = false;
    for (PQconninfoOption* o = opts; o && o->keyword; ++o)
        if (key == o->keyword) found = true;
    PQconninfoFree(opts);
    return found;
}

}  // namespace

// On failure fills fail and returns null. Until the PgConnection is made at the end, the raw
// handle belongs to this function, so the early exits must close it.
std::unique_ptr<Connection> connect_postgres(const ConnectRequest& r, Outcome& fail) {
    std::vector<std::pair<std::string, std::string>> kv;
    if (!r.server.empty()) {
        // host[:port]; a socket directory starts with '/'.
        const auto colon = r.server.rfind(':');
        // Only a single colon splits off a port: db1:5433 gives host db1 and port 5433, while an
        // IPv6 address such as ::1 has several and stays whole.
        if (r.server[0] != '/' && colon != std::string::npos && r.server.find(':') == colon) {
            kv.emplace_back("host", r.server.substr(0, colon));
            kv.emplace_back("port", r.server.substr(colon + 1));
        } else {
            kv.emplace_back("host", r.server);
        }
    }
    kv.emplace_back("dbname", r.database);
    if (!r.user.empty()) kv.emplace_back("user", r.user);
    if (!r.password.empty()) kv.emplace_back("password", r.password);
    for (const auto& p : r.parms) {
        // When a keyword is repeated libpq uses the later value, so a parameter may replace host
        // or user from above. The database name and the encoding are refused because the code sets
        // them itself.
        if (!known_keyword(p.key) || p.key == "dbname" || p.key == "client_encoding") {
            fail = Outcome::error("不支持的 DBParm 参数: " + p.key);
            return nullptr;
        }
        kv.emplace_back(p.key, p.value);
    }
    // Column names and text fields are decoded as UTF-8, so the session has to deliver that
    // encoding.
    kv.emplace_back("client_encoding", "UTF8");
    // Filled only after kv is complete, since growing kv could move the strings these pointers
    // refer to. Both lists end with a null.
    std::vector<const char*> keys, values;
    for (const auto& [k, v] : kv) {
        keys.push_back(k.c_str());
        values.push_back(v.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // The 0 makes libpq take dbname as a plain name and not expand it as a connection string.
    PGconn* c = PQconnectdbParams(keys.data(), values.data(), 0);
    if (!c || PQstatus(c) != CONNECTION_OK) {
        std::string msg = c ? PQerrorMessage(c) : "无法连接数据库";
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        fail = Outcome::error(msg);
        // A failed attempt still leaves a PGconn to free, and its message must be read before
        // that; PQfinish accepts null.
        PQfinish(c);
        return nullptr;
    }
    PQsetNoticeProcessor(
        c, [](void*, const char*) {}, nullptr);  // notices are not errors
    // ISO date style gives the parsers in from_pg a fixed field order whatever the server's
    // default is.
    for (const std::string& sql : {std::string("SET DateStyle TO ISO"), isolation_statement(r.isolation)}) {
        if (sql.empty()) continue;
        PGresult* res = PQexec(c, sql.c_str());
        const bool done = PQresultStatus(res) == PGRES_COMMAND_OK;
        if (!done) fail = Outcome::error(PQresultErrorMessage(res));
        PQclear(res);
        if (!done) {
            PQfinish(c);
            return nullptr;
        }
    }
    return std::make_unique<PgConnection>(c, r);
}

}  // namespace db
