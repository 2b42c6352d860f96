// The driver interface behind the transaction object, and the factories of the three drivers.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/db/transaction.h"
#include "platform/db/statement_text.h"

namespace db {

/// What a driver answers for one statement.
struct Outcome {
    int code = 0;             // 0 or -1 (drivers never answer 100; the transaction decides that)
    std::int32_t dbcode = 0;  // the driver's native code
    std::string message;      // the database's error text, UTF-8
    std::int64_t nrows = 0;   // rows changed
    std::vector<rt::String> columns;
    std::vector<Row> rows;

    static Outcome error(std::string msg, std::int32_t dbcode = -1) {
        Outcome o;
        o.code = -1;
        o.dbcode = dbcode;
        o.message = std::move(msg);
        return o;
    }
};

/// Isolation levels of the Lock property.
enum class Isolation { Default, ReadUncommitted, ReadCommitted, RepeatableRead, Serializable };

/// Everything CONNECT hands to a driver.
struct ConnectRequest {
    std::string server, database, user, password;
    std::vector<Parm> parms;  // DBParm pairs
    Isolation isolation = Isolation::Default;
    bool autocommit = false;
    struct Function {
        std::string name;
        int n_args;
        SqlFunction fn;
    };
    std::vector<Function> functions;  // embedded database only
};

class Connection {
public:
    virtual ~Connection() = default;
    /// Runs one statement written with `?` markers; keeps at most `max_rows` rows (all for 0).
    virtual Outcome run(const std::string& sql, std::span<const rt::Value> params, std::size_t max_rows) = 0;
    /// Runs a declared procedure; its outputs come back as one row.
    virtual Outcome call(const ProcedureText& proc, std::span<const rt::Value> params) = 0;
    virtual Outcome commit() = 0;
    virtual Outcome rollback() = 0;
    /// With AutoCommit false a transaction begins implicitly at the next statement.
    virtual Outcome set_autocommit(bool on) = 0;
    virtual MarkerStyle markers() const { return MarkerStyle::Question; }
    /// Adds an SQL function to an open connection (the embedded database only).
    virtual void add_function(const std::string& /*name*/, int /*n_args*/, const SqlFunction& /*fn*/) {}
};

/// Each factory answers a connection, or an error outcome in `fail`.
std::unique_ptr<Connection> connect_sqlite(const ConnectRequest& r, Outcome& fail);
std::unique_ptr<Connection> connect_postgres(const ConnectRequest& r, Outcome& fail);
std::unique_ptr<Connection> connect_odbc(const ConnectRequest& r, Outcome& fail);

}  // namespace db
