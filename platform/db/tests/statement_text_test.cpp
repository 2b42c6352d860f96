// Bind markers, DBParm and procedure declarations as the drivers receive them.
#include <gtest/gtest.h>

#include "platform/db/bind_markers.h"
#include "platform/db/statement_text.h"

namespace db {
namespace {

// Exercises the statement readers and value conversions with tables of inputs and expected
// results. Most tests loop over such a table and stream the input into the assertion, so a failure
// names its case. Refused inputs are listed next to accepted ones, which pins down where each
// parser stops being lenient. The date and decimal cases also go back through the text functions
// to check the round trip.
TEST(MarkBinds, NamedAndQuestionMarkersBecomeTheDriversMarkersOutsideQuotesAndComments) {
    struct Case {
        const char* in;
        const char* question;
        const char* dollar;
        std::size_t markers;
    } cases[] = {
        {"SELECT a FROM t WHERE b = :id AND c = ?", "SELECT a FROM t WHERE b = ? AND c = ?",
         "SELECT a FROM t WHERE b = $1 AND c = $2", 2},
        {"SELECT ':x ?' , \"q:y\" FROM t WHERE a = :a", "SELECT ':x ?' , \"q:y\" FROM t WHERE a = ?",
         "SELECT ':x ?' , \"q:y\" FROM t WHERE a = $1", 1},
        {"SELECT 'it''s :no' FROM t -- :c ?\nWHERE x = :v", "SELECT 'it''s :no' FROM t -- :c ?\nWHERE x = ?",
         "SELECT 'it''s :no' FROM t -- :c ?\nWHERE x = $1", 1},
        {"SELECT a::text /* :z */ FROM t", "SELECT a::text /* :z */ FROM t", "SELECT a::text /* :z */ FROM t", 0},
        {"INSERT INTO T VALUES ( :reportdw, :basedw, '', '', '', :now, :blob )",
         "INSERT INTO T VALUES ( ?, ?, '', '', '', ?, ? )", "INSERT INTO T VALUES ( $1, $2, '', '', '', $3, $4 )", 4},
        {"SELECT 'unterminated :x", "SELECT 'unterminated :x", "SELECT 'unterminated :x", 0},
    };
    for (const auto& c : cases) {
        const MarkedSql q = mark_binds(c.in, MarkerStyle::Question);
        const MarkedSql d = mark_binds(c.in, MarkerStyle::Dollar);
        EXPECT_EQ(q.sql, c.question) << c.in;
        EXPECT_EQ(d.sql, c.dollar) << c.in;
        // The count is compared for the Question form; the Dollar form shows its count through the
        // numbers in the expected text.
        EXPECT_EQ(q.markers, c.markers) << c.in;
    }
}

// Besides quotes and comments, the cases cover bracketed names, the "::" cast, a colon followed by
// a blank or a digit, and a name outside ASCII. A repeated name is reported each time it occurs.
TEST(BindMarkers, OnlyMarkersOutsideTextsNamesAndCommentsAreFound) {
    struct Case {
        const char* sql;
        std::vector<std::string> names;  // "?" for a positional marker
    } cases[] = {
        {"SELECT a FROM t /* :x */ WHERE a = :a", {"a"}},
        {"SELECT [a:b], [c?] FROM t WHERE d = ?", {"?"}},
        {"SELECT 'x'':y', \"q:z\" FROM t -- :c\nWHERE e = :e_1 AND f = :名", {"e_1", "名"}},
        {"SELECT a::text, :b::int FROM t", {"b"}},
        {"SELECT /* open :x", {}},
        {"SELECT ':' || :a || '?' FROM t WHERE b IN (:a, ?)", {"a", "a", "?"}},
        {"SELECT 1 : 2, :9 FROM t", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const BindMarker& m : bind_markers(c.sql)) {
            names.push_back(m.name.empty() ? "?" : m.name);
            // The range from begin to end must cover the marker including its colon, because
            // mark_binds cuts out exactly that range.
            EXPECT_EQ(std::string_view(c.sql).substr(m.begin, m.end - m.begin), m.name.empty() ? "?" : ":" + m.name);
        }
        EXPECT_EQ(names, c.names) << c.sql;
    }
    // Ties both functions together: what bind_markers skips must pass through mark_binds unchanged
    // and use up no number.
    EXPECT_EQ(mark_binds("SELECT [a:b] /* :x */ FROM t WHERE a = :a", MarkerStyle::Dollar).sql,
              "SELECT [a:b] /* :x */ FROM t WHERE a = $1");
}

TEST(MarkBinds, BlobKeywordsBecomePlainStatements) {
    EXPECT_EQ(plain_blob_statement("  SELECTBLOB dwsyntax FROM T"), "SELECT dwsyntax FROM T");
    EXPECT_EQ(plain_blob_statement("updateblob T SET d = ?"), "UPDATE T SET d = ?");
    // The keyword counts just at the start of the statement; as a column name it stays.
    EXPECT_EQ(plain_blob_statement("SELECT selectblob FROM t"), "SELECT selectblob FROM t");
}

TEST(MarkBinds, TheIntoClauseOfASingletonSelectIsDropped) {
    // Both blanks around the removed clause remain, hence the two blanks before FROM. The later
    // :arg is a real bind marker and must survive.
    EXPECT_EQ(without_into("SELECT KeyData INTO :ls FROM T_Sys_Option WHERE IID = :arg"),
              "SELECT KeyData  FROM T_Sys_Option WHERE IID = :arg");
    EXPECT_EQ(without_into("select a, b into :x , :y from t"), "select a, b  from t");
    // INTO inside a quoted text, and INTO followed by a table name, leave the statement as it was.
    EXPECT_EQ(without_into("SELECT 'into :x' FROM t"), "SELECT 'into :x' FROM t");
    EXPECT_EQ(without_into("INSERT INTO t VALUES (:a)"), "INSERT INTO t VALUES (:a)");
}

// The WITH case hides a DELETE behind a final SELECT, so the first word alone must not pass it as
// a read. "selected" checks the word boundary, and the line break in "for\n  share" checks the
// folding of white space.
TEST(ReadsOnly, PlainQueriesReadAndLocksIntoAndWritesDoNot) {
    const std::pair<const char*, bool> cases[] = {
        {"  SELECT count(*) FROM t", true},
        {"(select a from t) union (select b from u)", true},
        {"SHOW transaction_isolation", true},
        {"SELECT a FROM t WHERE k = 1 FOR UPDATE", false},
        {"select a from t for\n  share", false},
        {"SELECT a INTO new_t FROM t", false},
        {"INSERT INTO t VALUES (1)", false},
        {"WITH d AS (DELETE FROM t RETURNING *) SELECT * FROM d", false},
        {"selected", false},
    };
    for (const auto& [sql, reads] : cases) EXPECT_EQ(reads_only(sql), reads) << sql;
    EXPECT_TRUE(locks_tables(" lock TABLE t IN SHARE MODE"));
    // LOCK has to be the first word; a column of that name does not count.
    EXPECT_FALSE(locks_tables("SELECT lock FROM t"));
}

TEST(DbParm, PairsAreReadWithQuotedValuesAndMalformedTextIsRefused) {
    std::string error;
    // Mixes quoted and unquoted values, doubled quotes, and semicolons that belong to the value
    // and do not separate pairs.
    auto p = parse_dbparm("Driver='/usr/lib/x.so', ConnectString='a=b;c=''d'';',mode=ro", error);
    ASSERT_TRUE(p) << error;
    ASSERT_EQ(p->size(), 3u);
    EXPECT_EQ((*p)[0].key, "driver");
    EXPECT_EQ((*p)[0].value, "/usr/lib/x.so");
    EXPECT_EQ((*p)[1].value, "a=b;c='d';");
    EXPECT_EQ((*p)[2].value, "ro");
    // Empty text is a valid, empty list and not an error.
    EXPECT_TRUE(parse_dbparm("", error)->empty());
    // In order: no '=', an unclosed quote, an empty key, and two pairs without a comma.
    for (const char* bad : {"mode", "mode='ro", "='x'", "a='1' b='2'"}) EXPECT_FALSE(parse_dbparm(bad, error)) << bad;
}

TEST(ProcedureText, TheDeclaredStatementNamesTheProcedureAndItsOutputPlace) {
    const std::string text = "execute USP_GetPinYin @str =' ' , @pinyin =' ' OutPut ";
    // The trailing blank is part of the 54 characters, so the parser is tested with text it has to
    // trim.
    ASSERT_EQ(rt::u8s(text).size(), 54u);
    std::string error;
    auto p = parse_procedure(text, error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->name, "USP_GetPinYin");
    EXPECT_EQ(p->params, (std::vector<std::string>{"str", "pinyin"}));
    // The second place is an output although the keyword is written "OutPut".
    EXPECT_EQ(p->output, (std::vector<bool>{false, true}));
    // The refused texts include a parameter without a value, a trailing comma, an unknown word
    // after the value, a name without '@' and an unclosed quote.
    for (const char* bad : {"", "select 1", "execute", "execute p @a", "execute p @a = ' ' ,", "execute p @a = ' ' x",
                            "execute p a = ' '", "execute p @a = 'open"})
        EXPECT_FALSE(parse_procedure(bad, error)) << bad;
}

TEST(ValueText, DateTimesAndDecimalsReadBackTheirText) {
    auto dt = parse_datetime("2026-02-28 23:59:07.250");
    ASSERT_TRUE(dt);
    // The fraction is kept in the value, as the next check shows, but the text form ends at whole
    // seconds.
    EXPECT_EQ(datetime_text(*dt), "2026-02-28 23:59:07");
    EXPECT_EQ(dt->time.microsecond, 250000);
    // Covers the 'T' separator and a zone suffix together.
    EXPECT_TRUE(parse_datetime("2026-12-31T08:30:00+08"));
    // 2026 is not a leap year, so February 29 fails; "2026-1" lacks the day, and hour 25 spoils an
    // otherwise good date.
    for (const char* bad : {"2026-02-29 00:00:00", "2026-13-01", "2026-1", "x", "2026-01-01 25:00:00", ""})
        EXPECT_FALSE(parse_datetime(bad)) << bad;
    // The texts must come back unchanged: "-12.50" keeps its last zero, "0.001" its leading ones,
    // and the long number has 28 digits, more than a 64-bit integer can hold.
    for (const char* d : {"0", "-12.50", "123456789012345678901234.5678", "0.001"}) {
        auto v = parse_decimal(d);
        ASSERT_TRUE(v) << d;
        EXPECT_EQ(decimal_text(*v), d);
    }
    EXPECT_FALSE(parse_decimal("1.2.3"));
    EXPECT_FALSE(parse_decimal("-"));
}

}  // namespace
}  // namespace db
