// A stored procedure declared on a transaction.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/into.h"

namespace db {

class Transaction;

/// A declared stored procedure: EXECUTE binds its places in order, FETCH delivers the output value.
class Procedure {
public:
    template <class... B>
    int execute(const B&... binds) {
        const std::array<rt::Value, sizeof...(B)> v{rt::Value(binds)...};
        return execute_values(v);
    }
    int execute_values(std::span<const rt::Value> binds);
    /// The first fetch delivers the output parameters (or the procedure's result); none left: 100.
    int fetch_into(std::initializer_list<Into> into);
    int close();

private:
    friend class Transaction;
    Procedure(Transaction& t, std::string declaration) : t_(&t), declaration_(std::move(declaration)) {}
    Transaction* t_;
    std::string declaration_;
    std::vector<Row> pending_;
};

}  // namespace db
