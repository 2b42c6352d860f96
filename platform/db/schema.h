// The tables the system reads and writes: T_Bill_Style and the host's system tables.
#pragma once

#include "platform/db/transaction.h"

namespace db {

/// Auto takes the SQLite form for DBMS "SQLite" and the PostgreSQL form otherwise.
enum class SchemaDialect { Auto, SQLite, PostgreSQL };

struct SchemaOptions {
    SchemaDialect dialect = SchemaDialect::Auto;
    bool unique_reportdw = false;  // the host's table carries no unique key on reportdw
};

/// Creates T_Bill_Style, T_Sys_Option, T_Sys_User_Right and T_Sys_Log on a connected transaction, in the
/// form of its database; tables that exist are kept. Answers SQLCode: 0 when committed, -1 with
/// SQLErrText when a statement is refused (the caller rolls back).
int create_schema(Transaction& t, const SchemaOptions& options = {});

}  // namespace db
