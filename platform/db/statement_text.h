// Reading statement texts: bind markers, DBParm pairs, procedure declarations, and the text forms of
// values that travel to and from the drivers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value/value.h"

namespace db {

enum class MarkerStyle { Question, Dollar };  // `?` (SQLite, ODBC) or `$1` (PostgreSQL)

/// A statement rewritten for a driver, and the number of markers it holds.
struct MarkedSql {
    std::string sql;
    std::size_t markers = 0;
};

/// Rewrites every marker that bind_markers finds into the driver's marker.
MarkedSql mark_binds(std::string_view sql, MarkerStyle style);

/// Drops the INTO clause (`INTO :a, :b`) of a singleton SELECT: its host variables are the INTO list.
std::string without_into(std::string_view sql);

/// Drops a leading SELECTBLOB / UPDATEBLOB keyword in favour of SELECT / UPDATE.
std::string plain_blob_statement(std::string_view sql);

/// True when the statement's own words show it only reads: a SELECT, VALUES or SHOW without a row lock
/// (FOR UPDATE / FOR SHARE) and without INTO.
bool reads_only(std::string_view sql);

/// True when the statement starts with the word LOCK (a table lock held to the transaction's end).
bool locks_tables(std::string_view sql);

/// One `key='value'` pair of DBParm.
struct Parm {
    std::string key;  // lower case
    std::string value;
};
/// Parses DBParm; an error text when it is malformed.
std::optional<std::vector<Parm>> parse_dbparm(std::string_view text, std::string& error);

/// "execute NAME @p1 = ' ', @p2 = ' ' OUTPUT": the procedure name and which places are outputs.
struct ProcedureText {
    std::string name;
    std::vector<std::string> params;  // names without '@'
    std::vector<bool> output;
};
std::optional<ProcedureText> parse_procedure(std::string_view text, std::string& error);

/// "yyyy-mm-dd hh:mm:ss" (seconds resolution) and its reading (a 'T', a fraction and a zone are accepted).
std::string datetime_text(const rt::DateTime& v);
std::string date_text(const rt::Date& v);
std::string time_text(const rt::Time& v);
std::optional<rt::DateTime> parse_datetime(std::string_view s);
std::optional<rt::Date> parse_date(std::string_view s);
std::optional<rt::Time> parse_time(std::string_view s);

/// Decimal text without exponent ("-12.50"), and its reading.
std::string decimal_text(const rt::Decimal& d);
std::optional<rt::Decimal> parse_decimal(std::string_view s);

/// A whole number as the smallest fitting runtime value (long, else decimal).
rt::Value integer_value(long long v);

/// The text a value binds as, for drivers that send text (null has none).
std::string value_text(const rt::Value& v);

}  // namespace db
