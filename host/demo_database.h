// The demo database: the system tables, a sales table with rows and the two stored bills.
#pragma once

#include <string>
#include <vector>

#include "platform/db/transaction.h"

namespace host {

/// What preparing the demo database did, one line a step. `error` is set when a statement was refused;
/// the work of this run is rolled back then.
struct DemoOutcome {
    std::vector<std::string> lines;
    std::string error;
};

/// The rows the sales table is seeded with.
inline constexpr int kDemoSalesRows = 12;

/// On a connected transaction: creates the tables that are missing, seeds an empty sales table, and stores
/// each base object's bill in T_Bill_Style unless a bill of that name is there (a stored layout is never
/// overwritten). Commits at the end.
DemoOutcome prepare_demo_database(db::Transaction& sqlca);

}  // namespace host
