// The transaction object: connection properties, the outcome of the last statement, and embedded
// statements whose host values are always bound as parameters.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/db/into.h"
#include "platform/db/procedure.h"
#include "platform/runtime/object/nonvisualobject.h"
#include "platform/runtime/value/value.h"

namespace db {

class Connection;

/// Rows of a query with their column names.
struct ResultSet {
    std::vector<rt::String> columns;
    std::vector<Row> rows;
};

/// An SQL function for the embedded database: takes the call's arguments, answers its value.
using SqlFunction = std::function<rt::Value(std::span<const rt::Value>)>;

class Transaction;

/// The AutoCommit property: reads as a bool; switching it to true commits pending work.
class AutoCommitProperty {
public:
    explicit AutoCommitProperty(Transaction& owner) : owner_(owner) {}
    AutoCommitProperty(const AutoCommitProperty&) = delete;
    AutoCommitProperty& operator=(bool on);
    AutoCommitProperty& operator=(const AutoCommitProperty& o) { return *this = static_cast<bool>(o); }
    operator bool() const { return on_; }  // NOLINT: reads like the property

private:
    friend class Transaction;
    Transaction& owner_;
    bool on_ = false;
};

/// The runtime class `transaction` (sqlca and its kind): scripts and DataWindows hold it by reference,
/// C++ code may also keep one as a plain member or local.
class Transaction : public rt::NonVisualObject {
    RT_CLASS(Transaction, rt::NonVisualObject)

public:
    Transaction();
    ~Transaction() override;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Connection data, read by CONNECT.
    rt::String DBMS, ServerName, Database, UserID, DBPass, LogID, LogPass, Lock, DBParm;
    AutoCommitProperty AutoCommit{*this};

    // Outcome of the last statement.
    int SQLCode() const { return sqlcode_; }
    std::int32_t SQLDBCode() const { return sqldbcode_; }
    std::int32_t SQLNRows() const { return sqlnrows_; }
    const rt::String& SQLErrText() const { return sqlerrtext_; }

    /// CONNECT by DBMS ("SQLite", "PostgreSQL"/"PG", "ODBC"); answers SQLCode.
    int connect();
    /// DISCONNECT commits the work still pending, then closes the connection.
    int disconnect();
    int commit();
    int rollback();
    bool connected() const { return conn_ != nullptr; }

    /// Singleton SELECT into host variables; `?` or `:name` mark the bound values, in order, and an
    /// `INTO :a, :b` clause in the text is dropped (the list `into` takes its place).
    /// No row: 100; more than one row or an error: -1; the INTO variables change only on 0. A null
    /// column gives a null text, blob, date or any, and 0 to a number variable.
    template <class... B>
    int select_into(std::string_view sql, std::initializer_list<Into> into, const B&... binds) {
        const std::array<rt::Value, sizeof...(B)> v{rt::Value(binds)...};
        return select_into_values(sql, into, v);
    }
    /// INSERT, UPDATE, DELETE or any other statement without result; SQLNRows holds the rows it changed.
    template <class... B>
    int execute(std::string_view sql, const B&... binds) {
        const std::array<rt::Value, sizeof...(B)> v{rt::Value(binds)...};
        return execute_values(sql, v);
    }
    /// SELECTBLOB: the one column of the one row into `target` (null for a null column, or no row with 100).
    template <class... B>
    int select_blob(std::string_view sql, rt::Blob& target, const B&... binds) {
        const std::array<rt::Value, sizeof...(B)> v{rt::Value(binds)...};
        return select_blob_values(sql, target, v);
    }
    /// UPDATEBLOB: the statement's first marker takes `blob`, the others `binds` in order.
    template <class... B>
    int update_blob(std::string_view sql, const rt::Blob& blob, const B&... binds) {
        const std::array<rt::Value, sizeof...(B) + 1> v{rt::Value(blob), rt::Value(binds)...};
        return update_blob_values(sql, v);
    }
    /// Every row of a query (a report's retrieve); 100 when it has none.
    template <class... B>
    int retrieve(std::string_view sql, ResultSet& out, const B&... binds) {
        const std::array<rt::Value, sizeof...(B)> v{rt::Value(binds)...};
        return retrieve_values(sql, out, v);
    }

    int select_into_values(std::string_view sql, std::span<const Into> into, std::span<const rt::Value> binds);
    int execute_values(std::string_view sql, std::span<const rt::Value> binds);
    int select_blob_values(std::string_view sql, rt::Blob& target, std::span<const rt::Value> binds);
    int update_blob_values(std::string_view sql, std::span<const rt::Value> binds);
    int retrieve_values(std::string_view sql, ResultSet& out, std::span<const rt::Value> binds);

    /// DECLARE name PROCEDURE FOR "execute NAME @p1 = ' ', @p2 = ' ' OUTPUT".
    Procedure declare_procedure(std::string_view declaration);

    /// Registers an SQL function of the embedded database (used there for stored procedures), now and at
    /// every later CONNECT; other drivers keep the registration and ignore it.
    void register_function(const std::string& name, int n_args, SqlFunction fn);

private:
    friend class AutoCommitProperty;
    friend class Procedure;
    struct Registered {
        int n_args;
        SqlFunction fn;
    };

    bool ready();
    /// The statement marked for the driver; nothing, with the error set, when not connected or when the
    /// binds do not match its markers.
    std::optional<std::string> prepared(std::string_view sql, std::size_t binds);
    void set_outcome(int code, std::int32_t dbcode, std::string_view message);
    void set_error(std::string_view message) { set_outcome(-1, -1, message); }
    void set_autocommit(bool on);

    std::unique_ptr<Connection> conn_;
    std::map<std::string, Registered> functions_;
    int sqlcode_ = 0;
    std::int32_t sqldbcode_ = 0;
    std::int32_t sqlnrows_ = 0;
    rt::String sqlerrtext_;
};

}  // namespace db
