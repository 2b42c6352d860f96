// The database connection from an ini file section, and the catalog test whether a table exists.
#pragma once

#include <cstdint>

#include "platform/db/transaction.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"

namespace records {

/// A password as the connection uses it: the ini value without leading and trailing blanks, every
/// character's code lowered by `shift` (16-bit codes wrap). Empty and blank values give "".
rt::String unscramble_password(const rt::String& value, std::int32_t shift);

/// The text shown when the connection's ini file does not exist; it names the path and nothing else.
rt::String missing_ini_text(const rt::String& inifile_name);

/// Fills `ud_sqlca` from section `sect_name` of `inifile_name` and connects it, with `password_shift` as the
/// scrambler shift of "DbPass" and "LogPass". True when the connection stands. A missing ini file leaves the
/// transaction untouched and puts the user's message into `notice`; every other outcome leaves `notice`
/// empty (a refused CONNECT keeps its SQLCode and SQLErrText for the caller, and Database is emptied).
bool connect_from_ini(db::Transaction& ud_sqlca, const rt::String& inifile_name, const rt::String& sect_name,
                      std::int32_t password_shift, rt::String& notice);

}  // namespace records

/// Fills `ud_sqlca` from section `sect_name` of the ini file `inifile_name` and connects it; true when the
/// connection stands. The passwords' scrambler shift is the installation's setting ([db] password_shift). A
/// missing ini file is told in a message box that names the path.
bool f_db_connect(db::Transaction& ud_sqlca, const rt::String& inifile_name, const rt::String& sect_name);
/// The same for a transaction held by reference, as scripts and the host pass it; a null reference is the
/// runtime's null-object script error.
bool f_db_connect(rt::Ref<db::Transaction>& ud_sqlca, const rt::String& inifile_name, const rt::String& sect_name);

/// True when the catalog of the database that `uo_sqlca` is connected to holds an object named
/// `table_name`: `sourcetype` "WAT" asks sys.systable, "SQL" asks sysobjects (any letter case); any other
/// word, and a query that fails, give false.
bool f_db_tableexist(const rt::String& sourcetype, const rt::String& table_name, db::Transaction& uo_sqlca);
bool f_db_tableexist(const rt::String& sourcetype, const rt::String& table_name, rt::Ref<db::Transaction> uo_sqlca);
