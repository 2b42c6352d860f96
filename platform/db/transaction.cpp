// The transaction object: CONNECT by DBMS, the outcome rules of the embedded statements, and the
// conversion of fetched values into host variables.
#include "platform/db/transaction.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/secret_text.h"
#include "platform/db/statement_text.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/value/machine_text.h"

namespace db {
namespace {

constexpr std::string_view kNotConnected = "数据库未连接";
constexpr std::string_view kManyRows = "查询返回了多行";

std::string lower_trimmed(const rt::String& s) {
    std::string t = s.to_utf8();
    const auto b = t.find_first_not_of(" \t\r\n");
    const auto e = t.find_last_not_of(" \t\r\n");
    t = b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

struct WholeNumber {
    std::optional<long long> operator()(std::int16_t x) const { return x; }
    std::optional<long long> operator()(std::int32_t x) const { return x; }
    std::optional<long long> operator()(std::uint16_t x) const { return x; }
    std::optional<long long> operator()(std::uint32_t x) const { return x; }
    std::optional<long long> operator()(bool x) const { return x ? 1 : 0; }
    std::optional<long long> operator()(double x) const {
        if (!std::isfinite(x) || std::fabs(x) > 9.2e18) return std::nullopt;
        return static_cast<long long>(x);
    }
    std::optional<long long> operator()(const rt::Decimal& x) const {
        auto c = x.coefficient();
        for (int i = 0; i < x.scale(); ++i) c /= 10;
        if (c > std::numeric_limits<long long>::max() || c < std::numeric_limits<long long>::min())
            return std::nullopt;
        return static_cast<long long>(c);
    }
    std::optional<long long> operator()(const rt::String& x) const {
        const std::string t = x.to_utf8();
        long long out = 0;
        const char* b = t.data();
        const char* e = t.data() + t.size();
        while (b < e && *b == ' ') ++b;
        while (e > b && e[-1] == ' ') --e;
        if (b < e && *b == '+') ++b;
        const auto r = std::from_chars(b, e, out);
        if (r.ec != std::errc() || r.ptr != e) return std::nullopt;
        return out;
    }
    template <class T> std::optional<long long> operator()(const T&) const { return std::nullopt; }
};

std::optional<long long> whole_number(const rt::Value& v) {
    return std::visit(WholeNumber{}, v.storage());
}

template <class T> std::optional<T> as_integer(const rt::Value& v) {
    if (v.is_null()) return T{0};
    auto n = whole_number(v);
    if (!n) return std::nullopt;
    return static_cast<T>(*n);  // stores wrap like the runtime's integer types
}

std::optional<double> as_double(const rt::Value& v) {
    if (v.is_null()) return 0.0;
    if (v.holds<double>()) return v.get<double>();
    if (v.holds<rt::Decimal>()) {
        const auto d = v.get<rt::Decimal>();
        return rt::read_real(decimal_text(d)).value_or(0.0);
    }
    if (v.holds<rt::String>()) {
        const std::string t = v.get<rt::String>().to_utf8();
        std::size_t used = 0;
        const auto d = rt::read_real(t, &used);
        if (!d || used != t.size()) return std::nullopt;
        return *d;
    }
    auto n = whole_number(v);
    if (!n) return std::nullopt;
    return static_cast<double>(*n);
}

std::optional<rt::Decimal> as_decimal(const rt::Value& v) {
    if (v.is_null()) return rt::Decimal::null();
    if (v.holds<rt::Decimal>()) return v.get<rt::Decimal>();
    if (v.holds<double>()) {
        return parse_decimal(rt::real_text(v.get<double>(), 15));
    }
    if (v.holds<rt::String>()) return parse_decimal(v.get<rt::String>().to_utf8());
    auto n = whole_number(v);
    if (!n) return std::nullopt;
    return rt::Decimal(static_cast<std::int64_t>(*n));
}

std::optional<rt::String> as_string(const rt::Value& v) {
    if (v.is_null()) return rt::String::null();
    if (v.holds<rt::String>()) return v.get<rt::String>();
    if (v.holds<rt::Blob>()) {
        const auto& b = v.get<rt::Blob>();
        return rt::String::from_utf8(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    }
    if (v.holds<std::shared_ptr<rt::Object>>() || v.holds<std::shared_ptr<rt::ValueArray>>()) return std::nullopt;
    return rt::String::from_utf8(value_text(v));
}

std::optional<rt::Blob> as_blob(const rt::Value& v) {
    if (v.is_null()) return rt::Blob::null();
    if (v.holds<rt::Blob>()) return v.get<rt::Blob>();
    if (v.holds<rt::String>()) {
        const std::string t = v.get<rt::String>().to_utf8();
        return rt::Blob(t.data(), t.size());
    }
    return std::nullopt;
}

std::optional<rt::DateTime> as_datetime(const rt::Value& v) {
    if (v.is_null()) return rt::DateTime::null_datetime();
    if (v.holds<rt::DateTime>()) return v.get<rt::DateTime>();
    if (v.holds<rt::Date>()) {
        rt::DateTime d;
        d.date = v.get<rt::Date>();
        return d;
    }
    if (v.holds<rt::String>()) return parse_datetime(v.get<rt::String>().to_utf8());
    return std::nullopt;
}

std::optional<rt::Time> as_time(const rt::Value& v) {
    if (v.is_null()) return rt::Time::null_time();
    if (v.holds<rt::Time>()) return v.get<rt::Time>();
    if (v.holds<rt::DateTime>()) return v.get<rt::DateTime>().time;
    if (v.holds<rt::String>()) return parse_time(v.get<rt::String>().to_utf8());
    return std::nullopt;
}

// Converts `v` for `target`; `write` false only checks.
bool convert(const Into& target, const rt::Value& v, bool write) {
    return std::visit(
        [&](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, rt::Value>) {
                if (p && write) *p = v;
                return p != nullptr;
            }
            std::optional<T> out;
            if constexpr (std::is_same_v<T, bool>) {
                auto n = as_integer<long long>(v);
                if (n) out = *n != 0;
            } else if constexpr (std::is_integral_v<T>) out = as_integer<T>(v);
            else if constexpr (std::is_same_v<T, double>) out = as_double(v);
            else if constexpr (std::is_same_v<T, rt::Decimal>) out = as_decimal(v);
            else if constexpr (std::is_same_v<T, rt::String>) out = as_string(v);
            else if constexpr (std::is_same_v<T, rt::Blob>) out = as_blob(v);
            else if constexpr (std::is_same_v<T, rt::DateTime>) out = as_datetime(v);
            else if constexpr (std::is_same_v<T, rt::Date>) {
                auto d = as_datetime(v);
                if (d) out = d->is_null() ? rt::Date::null_date() : d->date;
            } else if constexpr (std::is_same_v<T, rt::Time>) out = as_time(v);
            if (!out || p == nullptr) return false;
            if (write) *p = std::move(*out);
            return true;
        },
        target);
}

// Writes a row into the INTO list when every value converts; otherwise nothing is written.
bool assign_row(std::span<const Into> into, const Row& row, std::string& error) {
    if (row.size() < into.size()) {
        error = "INTO 变量个数多于查询的列数";
        return false;
    }
    for (std::size_t i = 0; i < into.size(); ++i)
        if (!convert(into[i], row[i], false)) {
            error = "第 " + std::to_string(i + 1) + " 列的值无法转换为 INTO 变量的类型";
            return false;
        }
    for (std::size_t i = 0; i < into.size(); ++i) convert(into[i], row[i], true);
    return true;
}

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

bool assign_into(const Into& target, const rt::Value& v) {
    if (!convert(target, v, false)) return false;
    return convert(target, v, true);
}

RT_CLASS_TABLE_NAMED(Transaction, u"transaction") { return table; }

AutoCommitProperty& AutoCommitProperty::operator=(bool on) {
    owner_.set_autocommit(on);
    return *this;
}

Transaction::Transaction() = default;
// A transaction dropped without DISCONNECT rolls its pending work back (the driver's close does).
Transaction::~Transaction() = default;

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
    sqlnrows_ = 0;
    if (conn_) return true;
    set_error(kNotConnected);
    return false;
}

void Transaction::set_autocommit(bool on) {
    const bool was = AutoCommit.on_;
    AutoCommit.on_ = on;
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
    for (const auto& [name, f] : functions_) r.functions.push_back({name, f.n_args, f.fn});
    Outcome fail;
    if (dbms == "sqlite") conn_ = connect_sqlite(r, fail);
    else if (dbms == "postgresql" || dbms == "pg") conn_ = connect_postgres(r, fail);
    else if (dbms == "odbc") conn_ = connect_odbc(r, fail);
    else fail = Outcome::error("不支持的数据库类型: " + DBMS.to_utf8());
    if (!conn_) {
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
    if (m.markers != binds) {
        error = "语句有 " + std::to_string(m.markers) + " 个参数，绑定了 " + std::to_string(binds) +
                " 个值";
        return std::nullopt;
    }
    return std::move(m.sql);
}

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
    const auto text = prepared(without_into(sql), binds.size());
    if (!text) return sqlcode_;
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
    out.columns = std::move(o.columns);
    out.rows = std::move(o.rows);
    sqlnrows_ = clamp_rows(static_cast<std::int64_t>(out.rows.size()));
    set_outcome(out.rows.empty() ? 100 : 0, 0, {});
    return sqlcode_;
}

Procedure Transaction::declare_procedure(std::string_view declaration) {
    return Procedure(*this, std::string(declaration));
}

void Transaction::register_function(const std::string& name, int n_args, SqlFunction fn) {
    if (conn_) conn_->add_function(name, n_args, fn);
    functions_[name] = Registered{n_args, std::move(fn)};
}

int Procedure::execute_values(std::span<const rt::Value> binds) {
    pending_.clear();
    Transaction& t = *t_;
    if (!t.ready()) return t.sqlcode_;
    std::string error;
    const auto proc = parse_procedure(declaration_, error);
    if (!proc) {
        t.set_error(error);
        return t.sqlcode_;
    }
    if (proc->params.size() != binds.size()) {
        t.set_error("存储过程有 " + std::to_string(proc->params.size()) + " 个参数，绑定了 " +
                    std::to_string(binds.size()) + " 个值");
        return t.sqlcode_;
    }
    Outcome o = t.conn_->call(*proc, binds);
    if (o.code == 0) pending_ = std::move(o.rows);
    t.set_outcome(o.code, o.dbcode, o.message);
    return t.sqlcode_;
}

int Procedure::fetch_into(std::initializer_list<Into> into) {
    Transaction& t = *t_;
    if (pending_.empty()) {
        t.set_outcome(100, 0, {});
        return t.sqlcode_;
    }
    const Row row = std::move(pending_.front());
    pending_.erase(pending_.begin());
    std::string error;
    if (!assign_row(std::span<const Into>(into.begin(), into.size()), row, error)) t.set_error(error);
    else t.set_outcome(0, 0, {});
    return t.sqlcode_;
}

int Procedure::close() {
    pending_.clear();
    t_->set_outcome(0, 0, {});
    return 0;
}

}  // namespace db
