// Test databases: one private set of tables per test on SQLite, on PostgreSQL and through ODBC to
// PostgreSQL. Server settings come from PLANDESK_PG_* variables with the defaults of scripts/services.sh.
#pragma once

#include <string>

#include "platform/db/transaction.h"

namespace db::testing {

enum class Backend { SQLite, PostgreSQL, Odbc };

const char* backend_name(Backend b);

/// A private database (SQLite file) or schema (PostgreSQL) holding the system's tables.
class TestDatabase {
public:
    explicit TestDatabase(Backend b);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    /// Fills the connection properties of `t` for this database (AutoCommit false).
    void fill(Transaction& t) const;
    /// Fills and connects `t`, pointing it at the private tables; the error text when that fails.
    std::string open(Transaction& t) const;
    /// Runs a statement on a fresh autocommitted connection (fixture setup); the error text or "".
    std::string admin(const std::string& sql) const;

    Backend backend() const { return backend_; }
    bool server() const { return backend_ != Backend::SQLite; }
    const std::string& schema() const { return schema_; }

private:
    Backend backend_;
    std::string sqlite_path_;
    std::string schema_;
};

/// The fixture procedure: answers "  " + str + "  ", or null for "null".
rt::Value pinyin_fixture(std::span<const rt::Value> args);

}  // namespace db::testing
