// A declared stored procedure: EXECUTE over the transaction's connection, FETCH into host variables.
#include "platform/db/procedure.h"

#include <string>

#include "platform/db/connection.h"
#include "platform/db/statement_text.h"
#include "platform/db/transaction.h"

namespace db {

// Runs a declared procedure and hands out its result rows one at a time. execute_values parses the
// declaration afresh, checks the number of binds and calls through the transaction's connection,
// keeping the rows in pending_; fetch_into takes them from the front, and close drops the rest.
// Results are reported through the owning Transaction's SQL code, so that transaction must outlive
// the Procedure.
Procedure Transaction::declare_procedure(std::string_view declaration) {
    return Procedure(*this, std::string(declaration));
}

int Procedure::execute_values(std::span<const rt::Value> binds) {
    // Cleared before anything can fail, so a refused execute leaves no rows of an earlier call to
    // fetch.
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
    // The row is used up even when assign_row then refuses it.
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
