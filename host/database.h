// The host's database connection: `sqlca` from the database section of host.ini.
#pragma once

#include <string>

#include "platform/db/transaction.h"
#include "platform/runtime/value/value.h"

namespace host {

/// The section of host.ini that holds the connection (keys DBMS, ServerName, DataBase, UserId, DbPass,
/// LogId, LogPass, Lock, DBParm).
inline constexpr const char16_t* kDatabaseSection = u"database";
/// The embedded demo database used when host.ini has no database section, in the working directory.
inline constexpr const char16_t* kDemoDatabaseFile = u"plandesk_demo.db";

/// True when the ini file holds none of the section's keys.
bool database_section_absent(const rt::String& ini);

/// Connects `sqlca` (whose object `sqlca_value` holds): through f_db_connect called by name on the database
/// section of `ini`, or to the demo file when the ini has no such section. Answers "" when connected, else a
/// message naming the file, the section and what is wrong (never a password).
std::string connect_sqlca(const rt::Value& sqlca_value, db::Transaction& sqlca, const rt::String& ini);

/// Answers "" when T_Bill_Style holds the report NAME, else why not.
std::string stored_report_problem(db::Transaction& sqlca, const std::string& report);

}  // namespace host
