// CREATE statements of the system's tables, in the SQLite form and the PostgreSQL form.
#include "platform/db/schema.h"

#include <string>

#include "platform/runtime/value/ascii.h"

namespace db {

// Builds the CREATE statements for one dialect, runs them in order and commits once at the end.
// The first statement that fails ends the run with -1 and no commit, leaving the transaction to
// the caller. Existing tables are skipped as they are, so a changed option does not alter them.
int create_schema(Transaction& t, const SchemaOptions& options) {
    const std::string dbms = rt::ascii_folded(t.DBMS.to_utf8());
    const bool sqlite = options.dialect == SchemaDialect::SQLite ||
                        (options.dialect == SchemaDialect::Auto && dbms.find("sqlite") != std::string::npos);
    // The binary column type is the only part of the statements that depends on the dialect.
    const std::string blob = sqlite ? "BLOB" : "BYTEA";
    const std::string unique = options.unique_reportdw ? " UNIQUE" : "";
    const std::string statements[] = {
        "CREATE TABLE IF NOT EXISTS T_Bill_Style (reportdw VARCHAR(100)" + unique +
            ", basedw VARCHAR(100), memo1 VARCHAR(50), memo2 VARCHAR(50), memo3 VARCHAR(50), createtime TIMESTAMP, "
            "dwsyntax " +
            blob + ")",
        "CREATE TABLE IF NOT EXISTS T_Sys_Option (IID VARCHAR(50), KeyName VARCHAR(100), KeyData VARCHAR(1000))",
        "CREATE TABLE IF NOT EXISTS T_Sys_User_Right (LoginID VARCHAR(50), RightID VARCHAR(50))",
        "CREATE TABLE IF NOT EXISTS T_Sys_Log (IID VARCHAR(14) PRIMARY KEY, NDate TIMESTAMP, UserName VARCHAR(50), "
        "Log VARCHAR(4000))",
    };
    for (const auto& sql : statements)
        if (t.execute(sql) != 0) return -1;  // SQLErrText tells why; the caller rolls back
    return t.commit();
}

}  // namespace db
