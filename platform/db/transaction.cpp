// The transaction object: CONNECT by DBMS and the outcome rules of the embedded statements.
#include "platform/db/transaction.h"

#include <algorithm>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/secret_text.h"
#include "platform/db/statement_text.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/value/ascii.h"

namespace db {
namespace {

// Turns each embedded statement into a driver call and its result into the SQLCA-style fields.
// connect() checks the properties and picks a driver; after that, statements pass through
// prepared(), which requires a connection and a matching number of binds, then through
// conn_->run(), and end in set_outcome(). A code of 0 is success, 100 no row and -1 an error with
// text. Properties and registered functions live in the Transaction and not in the connection, so
// they can be set before connect() and are used again on a later one.
constexpr std::string_view kNotConnected = "数据库未连接";
constexpr std::string_view kManyRows = "查询返回了多行";

// Gives an empty string for blank input; otherwise " Oracle " becomes "oracle".
std::string lower_trimmed(const rt::String& s) {
    std::string t = s.to_utf8();
    const auto b = t.find_first_not_of(" \t\r\n");
    const auto e = t.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : rt::ascii_folded(std::string_view(t).substr(b, e - b + 1));
}

// A blank lock means the default level, while an unknown word gives nullopt, which connect()
// reports as an error.
std::optional<Isolation> parse_lock(const rt::String& lock) {
    const std::string l = lower_trimmed(lock);
    if (l.empty()) return Isolation::Default;
    if (l == "read uncommitted") return Isolation::ReadUncommitted;
    if (l == "read committed") return Isolation::ReadCommitted;
    if (l == "repeatable read") return Isolation::RepeatableRead;
    if (l == "serializable") return Isolation::Serializable;
    return std::nullopt;
}

}  // namespace

RT_CLASS_TABLE_NAMED(Transaction, u"transaction") { return table; }

AutoCommitProperty& AutoCommitProperty::operator=(bool on) {
    owner_.set_autocommit(on);
    return *this;
}

Transaction::Transaction() = default;
// A transaction dropped without DISCONNECT rolls its pending work back (the driver's close does).
Transaction::~Transaction() = default;

// Error text exists only for code -1; 0 and 100 clear it. The message is stripped of the passwords
// and DBParm secrets held in the properties at this moment, so database text should reach
// sqlerrtext_ only through here.
void Transaction::set_outcome(int code, std::int32_t dbcode, std::string_view message) {
    sqlcode_ = code;
    sqldbcode_ = dbcode;
    if (code != -1) sqlerrtext_ = rt::String();
    else {
        const auto secrets = connection_secrets(DBPass.to_utf8(), LogPass.to_utf8(), DBParm.to_utf8());
        sqlerrtext_ = rt::String::from_utf8(without_secrets(std::string(message), secrets));
    }
}

bool Transaction::ready() {
    // Reset even when there is no connection, so a failed statement never shows the row count of
    // the one before.
    sqlnrows_ = 0;
    if (conn_) return true;
    set_error(kNotConnected);
    return false;
}

void Transaction::set_autocommit(bool on) {
    const bool was = AutoCommit.on_;
    AutoCommit.on_ = on;
    // Without a connection the value is only stored, and connect() picks it up. Setting the same
    // value again must not reach the driver or disturb the last outcome.
    if (!conn_ || was == on) return;
    const Outcome o = conn_->set_autocommit(on);
    set_outcome(o.code, o.dbcode, o.message);
}

int Transaction::connect() {
    sqlnrows_ = 0;
    if (conn_) {
        set_error("事务已连接，请先断开连接");
        return sqlcode_;
    }
    const std::string dbms = lower_trimmed(DBMS);
    ConnectRequest r;
    r.server = ServerName.to_utf8();
    r.database = Database.to_utf8();
    // Login and password are chosen as a pair: with an empty LogID, UserID goes with DBPass,
    // otherwise LogID with LogPass.
    r.user = (LogID.empty() ? UserID : LogID).to_utf8();
    r.password = (LogID.empty() ? DBPass : LogPass).to_utf8();
    r.autocommit = AutoCommit;
    const auto iso = parse_lock(Lock);
    if (!iso) {
        set_error("不支持的隔离级别 (Lock): " + Lock.to_utf8());
        return sqlcode_;
    }
    r.isolation = *iso;
    std::string error;
    const auto parms = parse_dbparm(DBParm.to_utf8(), error);
    if (!parms) {
        set_error(error);
        return sqlcode_;
    }
    r.parms = *parms;
    // Functions registered earlier are handed over on each connect, so they survive a disconnect.
    for (const auto& [name, f] : functions_) r.functions.push_back({name, f.n_args, f.fn});
    Outcome fail;
    if (dbms == "sqlite") conn_ = connect_sqlite(r, fail);
    else if (dbms == "postgresql" || dbms == "pg") conn_ = connect_postgres(r, fail);
    else if (dbms == "odbc") conn_ = connect_odbc(r, fail);
    else fail = Outcome::error("不支持的数据库类型: " + DBMS.to_utf8());
    if (!conn_) {
        // A driver may fail without a message; the fallback keeps the error text from being empty.
        set_outcome(-1, fail.dbcode, fail.message.empty() ? std::string("连接失败") : fail.message);
        return sqlcode_;
    }
    set_outcome(0, 0, {});
    return sqlcode_;
}

int Transaction::disconnect() {
    if (!ready()) return sqlcode_;
    // Work still pending is committed, as DISCONNECT has always done.
    const Outcome o = AutoCommit ? Outcome{} : conn_->commit();
    // The connection is dropped even if the commit failed; its outcome was taken first and is
    // still reported.
    conn_.reset();
    set_outcome(o.code, o.dbcode, o.message);
    return sqlcode_;
}

int Transaction::commit() {
    if (!ready()) return sqlcode_;
    const Outcome o = conn_->commit();
    set_outcome(o.code, o.dbcode, o.message);
    return sqlcode_;
}

int Transaction::rollback() {
    if (!ready()) return sqlcode_;
    const Outcome o = conn_->rollback();
    set_outcome(o.code, o.dbcode, o.message);
    return sqlcode_;
}

namespace {

// Marks the binds for the connection's driver; an error text when their number does not match.
std::optional<std::string> prepare(Connection& c, std::string_view sql, std::size_t binds, std::string& error) {
    MarkedSql m = mark_binds(sql, c.markers());
    // For example, "WHERE reportdw = ?" with no value gives 1 against 0 and is refused before the
    // driver sees it.
    if (m.markers != binds) {
        error = "语句有 " + std::to_string(m.markers) + " 个参数，绑定了 " + std::to_string(binds) + " 个值";
        return std::nullopt;
    }
    return std::move(m.sql);
}

// A negative count becomes 0, and 3000000000 becomes 2147483647 instead of wrapping to a negative
// number.
std::int32_t clamp_rows(std::int64_t n) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::optional<std::string> Transaction::prepared(std::string_view sql, std::size_t binds) {
    if (!ready()) return std::nullopt;
    std::string error;
    auto text = prepare(*conn_, sql, binds, error);
    if (!text) set_error(error);
    return text;
}

int Transaction::select_into_values(std::string_view sql, std::span<const Into> into,
                                    std::span<const rt::Value> binds) {
    // INTO is removed first, or its variables would be counted as binds.
    const auto text = prepared(without_into(sql), binds.size());
    if (!text) return sqlcode_;
    // Two rows are enough to tell a unique match from an ambiguous one.
    const Outcome o = conn_->run(*text, binds, 2);
    if (o.code != 0) set_outcome(o.code, o.dbcode, o.message);
    else if (o.rows.empty()) set_outcome(100, 0, {});
    else if (o.rows.size() > 1) set_error(kManyRows);
    else if (std::string error; !assign_row(into, o.rows.front(), error)) set_error(error);
    else {
        sqlnrows_ = 1;
        set_outcome(0, 0, {});
    }
    return sqlcode_;
}

int Transaction::execute_values(std::string_view sql, std::span<const rt::Value> binds) {
    const auto text = prepared(sql, binds.size());
    if (!text) return sqlcode_;
    const Outcome o = conn_->run(*text, binds, 1);
    sqlnrows_ = o.code == 0 ? clamp_rows(o.nrows) : 0;
    set_outcome(o.code, o.dbcode, o.message);
    return sqlcode_;
}

int Transaction::select_blob_values(std::string_view sql, rt::Blob& target, std::span<const rt::Value> binds) {
    const auto text = prepared(plain_blob_statement(sql), binds.size());
    if (!text) return sqlcode_;
    const Outcome o = conn_->run(*text, binds, 2);
    if (o.code != 0) {
        set_outcome(o.code, o.dbcode, o.message);
    } else if (o.rows.empty()) {
        // Only a missing row sets the target to null; a database error or a second row leaves it
        // unchanged.
        target = rt::Blob::null();
        set_outcome(100, 0, {});
    } else if (o.rows.size() > 1) {
        set_error(kManyRows);
    } else {
        const Into into[] = {&target};
        if (std::string error; !assign_row(into, o.rows.front(), error)) {
            set_error(error);
        } else {
            sqlnrows_ = 1;
            set_outcome(0, 0, {});
        }
    }
    return sqlcode_;
}

int Transaction::update_blob_values(std::string_view sql, std::span<const rt::Value> binds) {
    return execute_values(plain_blob_statement(sql), binds);
}

int Transaction::retrieve_values(std::string_view sql, ResultSet& out, std::span<const rt::Value> binds) {
    const auto text = prepared(sql, binds.size());
    if (!text) return sqlcode_;
    Outcome o = conn_->run(*text, binds, 0);
    if (o.code != 0) {
        set_outcome(o.code, o.dbcode, o.message);
        return sqlcode_;
    }
    // Replaced only after success, so an error leaves the caller's previous result in place.
    out.columns = std::move(o.columns);
    out.rows = std::move(o.rows);
    sqlnrows_ = clamp_rows(static_cast<std::int64_t>(out.rows.size()));
    // An empty result counts as 100, yet the column names have been delivered.
    set_outcome(out.rows.empty() ? 100 : 0, 0, {});
    return sqlcode_;
}

void Transaction::register_function(const std::string& name, int n_args, SqlFunction fn) {
    // The live connection must be given the function before the next line moves it into the table.
    // Registering a name again replaces its stored entry.
    if (conn_) conn_->add_function(name, n_args, fn);
    functions_[name] = Registered{n_args, std::move(fn)};
}

}  // namespace db
