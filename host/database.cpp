// Connecting `sqlca` from host.ini through the designer library's f_db_connect, called by name.
#include "host/database.h"

#include <vector>

#include "platform/runtime/value/utf8.h"
#include "platform/runtime/file/ini.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"

namespace host {

namespace {

// Connects `sqlca` in one of two ways, chosen by whether the ini yields a value for at least one
// of these keys. With none, the demo file is opened directly on the transaction; otherwise the ini
// path and section name go to a global script function found by name. Each outcome comes back as a
// string that is empty on success, so callers test for emptiness. The report lookup runs a query,
// so it needs a transaction that is already connected.
constexpr const char16_t* kKeys[] = {u"DBMS",  u"ServerName", u"DataBase", u"UserId", u"DbPass",
                                     u"LogId", u"LogPass",    u"Lock",     u"DBParm"};

// Folds a null read into an empty string, so the empty() tests below treat both alike.
rt::String key(const rt::String& ini, const char16_t* name) {
    const rt::String v = rt::ini_read(ini, kDatabaseSection, name, u"");
    return v.is_null() ? rt::String() : v;
}

}  // namespace

bool database_section_absent(const rt::String& ini) {
    // Null is the default passed in, so a null answer means the key was not found. One key found
    // is enough to rule out the demo database.
    for (const char16_t* k : kKeys)
        if (!rt::ini_read(ini, kDatabaseSection, k, rt::String::null()).is_null()) return false;
    return true;
}

std::string connect_sqlca(const rt::Value& sqlca_value, db::Transaction& sqlca, const rt::String& ini) {
    const std::string where = "database section [" + rt::String(kDatabaseSection).to_utf8() + "] of " + ini.to_utf8();
    if (database_section_absent(ini)) {
        // With autocommit off, statements wait for an explicit commit or rollback.
        sqlca.AutoCommit = false;
        sqlca.DBMS = u"SQLite";
        sqlca.Database = kDemoDatabaseFile;
        if (sqlca.connect() == 0) return {};
        return "cannot open the demo database " + rt::String(kDemoDatabaseFile).to_utf8() + ": " +
               rt::excerpt(sqlca.SQLErrText().to_utf8());
    }
    const rt::Registry* registry = rt::runtime().registry();
    if (!registry || registry->functions(u"f_db_connect").empty())
        return where + ": f_db_connect is not registered (the library list must name plandesk)";
    std::vector<rt::Value> args{sqlca_value, rt::Value(ini), rt::Value(rt::String(kDatabaseSection))};
    bool connected = false;
    try {
        const rt::Value result = rt::call_global(u"f_db_connect", args);
        // The type is tested before the value is taken; a result that is not a boolean counts as
        // not connected.
        connected = result.holds<bool>() && result.get<bool>();
    } catch (const rt::ScriptError& e) {
        return where + ": f_db_connect failed: " + rt::excerpt(e.text.to_utf8());
    }
    if (connected) return {};
    // The keys are examined only after the call has failed: they explain the failure and do not
    // prevent the attempt.
    if (key(ini, u"DBMS").empty()) return where + ": DBMS is missing or empty";
    if (key(ini, u"DataBase").empty()) return where + ": DataBase is missing or empty";
    return where + ": cannot connect to " + rt::excerpt(key(ini, u"DBMS").to_utf8()) + " database " +
           rt::excerpt(key(ini, u"DataBase").to_utf8()) + ": " + rt::excerpt(sqlca.SQLErrText().to_utf8());
}

std::string stored_report_problem(db::Transaction& sqlca, const std::string& report) {
    std::int32_t stored = 0;
    // Count yields one row even without a match, so a nonzero return means the query failed, while
    // an unknown report shows as a zero count.
    if (sqlca.select_into("SELECT Count ( reportdw ) FROM T_Bill_Style WHERE reportdw = ?", {&stored},
                          rt::String::from_utf8(report)) != 0)
        return "cannot look up report " + report + ": " + sqlca.SQLErrText().to_utf8();
    if (stored == 0) return "no report named " + report + " is stored in T_Bill_Style";
    return {};
}

}  // namespace host
