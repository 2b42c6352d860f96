// The statements of the designer and the print services, run on SQLite, PostgreSQL and ODBC alike.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/db/schema.h"
#include "platform/db/tests/test_databases.h"
#include "platform/db/transaction.h"

namespace db {
namespace {

using testing::Backend;
using testing::TestDatabase;

// Runs the embedded-statement calls of Transaction against real databases and checks return codes,
// error texts, row counts and what happens to the target variables. TransactionTest repeats its
// tests per backend on a new private database, with sqlca as the connection under test; some tests
// open a second transaction on the same tables to see what has really been committed. The
// TransactionConnect tests need no server, since they use SQLite or fail before connecting. The
// ODBC data source and lost-session tests at the end do need one. Throughout, 0 means success, 100
// no row and -1 an error.
rt::Blob bytes_of(std::string_view s) { return rt::Blob(s.data(), s.size()); }

// A fixed moment in whole seconds, so a value read back from the database can be compared for
// equality with the one written.
rt::DateTime moment() {
    rt::DateTime d;
    d.date = {2026, 12, 31};
    d.time.hour = 8;
    d.time.minute = 30;
    d.time.second = 15;
    return d;
}

class TransactionTest : public ::testing::TestWithParam<Backend> {
protected:
    // A fatal failure here keeps the test body from running, so no test works on an unconnected
    // sqlca.
    void SetUp() override {
        db_ = std::make_unique<TestDatabase>(GetParam());
        const std::string error = db_->open(sqlca);
        ASSERT_EQ(error, "");
    }
    void TearDown() override {
        // The rollback must come first, because disconnect() commits pending work. Both must
        // precede db_.reset(), which drops the schema from another connection and would wait for
        // locks still held by this one.
        sqlca.rollback();
        sqlca.disconnect();
        db_.reset();
    }
    // The seven-value insert of a new layout row.
    int insert_layout(const rt::String& name, const rt::Blob& syntax) {
        // Four markers take the four values in order of position; the three empty literals fill
        // the columns between them. The marker names play no part in the matching.
        return sqlca.execute("INSERT INTO T_Bill_Style VALUES ( :reportdw, :basedw, '', '', '', :now, :blob )", name,
                             rt::String(u"d_base"), moment(), syntax);
    }
    std::unique_ptr<TestDatabase> db_;
    Transaction sqlca;
};

TEST_P(TransactionTest, CountIntoLongCountsMatchingRows) {
    ASSERT_EQ(insert_layout(u"r1", bytes_of("a")), 0);
    ASSERT_EQ(insert_layout(u"r1", bytes_of("b")), 0);  // no unique key on reportdw
    ASSERT_EQ(insert_layout(u"r2", bytes_of("c")), 0);
    // Starts at -1, a value no count can give, so the check also proves that the variable was
    // written.
    std::int32_t ll_count = -1;
    EXPECT_EQ(sqlca.select_into("SELECT Count ( reportdw ) FROM T_Bill_Style WHERE reportdw = :as_reportdw",
                                {&ll_count}, rt::String(u"r1")),
              0);
    EXPECT_EQ(ll_count, 2);
    // An aggregate yields one row even when nothing matches, so the result is 0 with a count of 0,
    // not 100.
    EXPECT_EQ(sqlca.select_into("SELECT count(*) FROM T_Bill_Style WHERE reportdw = ?", {&ll_count},
                                rt::String(u"none")),
              0);
    EXPECT_EQ(ll_count, 0);
}

// Goes through the outcomes in turn: no row (100), two rows (-1), a database error (-1) and one
// row (0). Only the last may write to the variable.
TEST_P(TransactionTest, SelectIntoLeavesVariablesUnchangedUnlessOneRowIsFound) {
    ASSERT_EQ(insert_layout(u"dup", bytes_of("a")), 0);
    ASSERT_EQ(insert_layout(u"dup", bytes_of("b")), 0);
    ASSERT_EQ(insert_layout(u"one", bytes_of("c")), 0);
    rt::String base = u"before";
    const char* sql = "SELECT basedw INTO :base FROM T_Bill_Style WHERE reportdw = :id";
    EXPECT_EQ(sqlca.select_into("SELECT basedw FROM T_Bill_Style WHERE reportdw = :id", {&base}, rt::String(u"x")),
              100);
    EXPECT_TRUE(base.same_as(u"before"));
    EXPECT_EQ(sqlca.select_into("SELECT basedw FROM T_Bill_Style WHERE reportdw = :id", {&base}, rt::String(u"dup")),
              -1);
    // This text comes from Transaction itself and not from a database, so it is the same on all
    // three drivers.
    EXPECT_EQ(sqlca.SQLErrText().to_utf8(), "查询返回了多行");
    EXPECT_TRUE(base.same_as(u"before"));
    // The inserts above are still uncommitted here. The successful read at the end therefore also
    // shows that a failed statement neither loses them nor leaves the transaction unusable, as a
    // plain PostgreSQL transaction would be after an error.
    EXPECT_EQ(sqlca.select_into("SELECT basedw FROM T_No_Such_Table WHERE reportdw = :id", {&base}, rt::String(u"one")),
              -1);
    EXPECT_FALSE(sqlca.SQLErrText().empty());
    EXPECT_TRUE(base.same_as(u"before"));
    (void)sql;
    EXPECT_EQ(sqlca.select_into("SELECT basedw FROM T_Bill_Style WHERE reportdw = :id", {&base}, rt::String(u"one")),
              0);
    EXPECT_TRUE(base.same_as(u"d_base"));
}

// Keeps three cases apart that are easily merged: an empty blob (0, empty), a null column (0,
// null) and a missing row (100, null).
TEST_P(TransactionTest, SelectBlobGivesValueNullOrNoRow) {
    ASSERT_EQ(insert_layout(u"full", bytes_of("syntax")), 0);
    ASSERT_EQ(insert_layout(u"empty", rt::Blob()), 0);
    ASSERT_EQ(insert_layout(u"nul", rt::Blob::null()), 0);
    const char* sql = "SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :name";
    rt::Blob b;
    EXPECT_EQ(sqlca.select_blob(sql, b, rt::String(u"full")), 0);
    EXPECT_TRUE(b.same_as(bytes_of("syntax")));
    EXPECT_EQ(sqlca.select_blob(sql, b, rt::String(u"empty")), 0);
    EXPECT_TRUE(b.same_as(rt::Blob()));
    EXPECT_EQ(sqlca.select_blob(sql, b, rt::String(u"nul")), 0);
    EXPECT_TRUE(b.is_null());
    // Given a value first, so the null below proves that a missing row overwrites the target.
    // select_into differs here: it leaves its variables alone.
    b = bytes_of("x");
    EXPECT_EQ(sqlca.select_blob(sql, b, rt::String(u"missing")), 100);
    EXPECT_TRUE(b.is_null());
    // A second "full" row makes the name ambiguous. That is an error, and unlike a missing row it
    // leaves the target as it was.
    ASSERT_EQ(insert_layout(u"full", bytes_of("again")), 0);
    b = bytes_of("mine");
    EXPECT_EQ(sqlca.select_blob(sql, b, rt::String(u"full")), -1);
    EXPECT_EQ(sqlca.SQLErrText().to_utf8(), "查询返回了多行");
    EXPECT_TRUE(b.same_as(bytes_of("mine")));
    rt::Blob kept;
    EXPECT_EQ(sqlca.select_blob("SELECTBLOB dwsyntax FROM T_Missing WHERE reportdw = :name", kept, rt::String(u"full")),
              -1);
    EXPECT_TRUE(kept.same_as(rt::Blob()));
}

TEST_P(TransactionTest, UpdateBlobKeepsEveryByteOfALargeBlob) {
    ASSERT_EQ(insert_layout(u"big", rt::Blob()), 0);
    // The size is 3145745 bytes, an odd length, so a transfer in even-sized pieces has to handle a
    // short last one.
    std::vector<std::uint8_t> bytes(3 * 1024 * 1024 + 17);
    // The pattern moves on by one for each block of 256: byte 0 is 0, byte 256 is (1792 + 1) &
    // 0xFF = 1. Blocks that were lost, repeated or swapped would therefore show up in the
    // comparison. All byte values occur, zero included.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xFF);
    const rt::Blob blob(bytes);
    EXPECT_EQ(sqlca.update_blob("UPDATEBLOB T_Bill_Style SET dwsyntax = :blob WHERE reportdw = :name", blob,
                                rt::String(u"big")),
              0);
    EXPECT_EQ(sqlca.SQLNRows(), 1);
    ASSERT_EQ(sqlca.commit(), 0);
    rt::Blob back;
    ASSERT_EQ(sqlca.select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :name", back,
                                rt::String(u"big")),
              0);
    EXPECT_EQ(back.size(), blob.size());
    EXPECT_TRUE(back.same_as(blob));
}

TEST_P(TransactionTest, TextUpdateIsKeptByCommitAndUndoneByRollback) {
    ASSERT_EQ(insert_layout(u"r", bytes_of("old")), 0);
    // Commits the row itself, so the rollback below can undo only the update.
    ASSERT_EQ(sqlca.commit(), 0);
    const char* update = "UPDATE T_Bill_Style SET dwsyntax = :S WHERE reportdw = :id";
    // Line breaks, non-ASCII text and nested quotes must come back byte for byte.
    const std::string text = "release 10;\r\ntext(name=t_1 text=\"中文 ~\"x~\"\" )";
    ASSERT_EQ(sqlca.execute(update, bytes_of(text), rt::String(u"r")), 0);
    EXPECT_EQ(sqlca.SQLNRows(), 1);
    ASSERT_EQ(sqlca.rollback(), 0);

    // A second connection sees committed data only, which makes it the judge of what rollback and
    // commit did. open() runs create_schema() again on tables that already exist, so that call
    // must succeed when repeated.
    Transaction other;
    ASSERT_EQ(db_->open(other), "");
    rt::Blob seen;
    const char* read = "SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :name";
    ASSERT_EQ(other.select_blob(read, seen, rt::String(u"r")), 0);
    EXPECT_TRUE(seen.same_as(bytes_of("old")));
    // Ends whatever transaction the read may have left open, so the next read sees the newly
    // committed text.
    other.commit();

    ASSERT_EQ(sqlca.execute(update, bytes_of(text), rt::String(u"r")), 0);
    ASSERT_EQ(sqlca.commit(), 0);
    ASSERT_EQ(other.select_blob(read, seen, rt::String(u"r")), 0);
    EXPECT_TRUE(seen.same_as(bytes_of(text)));
    other.commit();

    // An UPDATE that matches no row succeeds and says so in SQLNRows.
    EXPECT_EQ(sqlca.execute(update, bytes_of(text), rt::String(u"gone")), 0);
    EXPECT_EQ(sqlca.SQLNRows(), 0);
}

TEST_P(TransactionTest, UpdateRefusedByATriggerChangesNothingAndGivesTheDatabaseText) {
    ASSERT_EQ(insert_layout(u"r", bytes_of("old")), 0);
    // Must be committed before the trigger is created: admin() uses another connection, and the
    // pending insert would hold a lock that CREATE TRIGGER conflicts with.
    ASSERT_EQ(sqlca.commit(), 0);
    if (GetParam() == Backend::SQLite) {
        ASSERT_EQ(db_->admin("CREATE TRIGGER refuse_update BEFORE UPDATE ON T_Bill_Style "
                             "BEGIN SELECT RAISE(ABORT, 'layout writes are refused'); END"),
                  "");
    } else {
        // PostgreSQL triggers call a function, so it has to exist first. admin() sets the search
        // path, which puts the function in the private schema, and it is dropped along with that.
        ASSERT_EQ(db_->admin("CREATE FUNCTION refuse_update() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                             "RAISE EXCEPTION 'layout writes are refused'; END $$"),
                  "");
        ASSERT_EQ(db_->admin("CREATE TRIGGER refuse_update BEFORE UPDATE ON T_Bill_Style FOR EACH ROW "
                             "EXECUTE FUNCTION refuse_update()"),
                  "");
    }
    // Left pending on purpose, to find out whether the refused update takes earlier work of the
    // same transaction down with it.
    ASSERT_EQ(insert_layout(u"pending", bytes_of("p")), 0);
    EXPECT_EQ(sqlca.execute("UPDATE T_Bill_Style SET dwsyntax = :S WHERE reportdw = :id", bytes_of("new"),
                            rt::String(u"r")),
              -1);
    EXPECT_NE(sqlca.SQLErrText().to_utf8().find("layout writes are refused"), std::string::npos)
        << sqlca.SQLErrText().to_utf8();
    EXPECT_EQ(sqlca.SQLNRows(), 0);
    // The refused statement is undone alone: the insert before it is still pending and commits.
    ASSERT_EQ(sqlca.commit(), 0);
    rt::Blob b;
    EXPECT_EQ(sqlca.select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :name", b, rt::String(u"r")),
              0);
    EXPECT_TRUE(b.same_as(bytes_of("old")));
    std::int32_t n = 0;
    EXPECT_EQ(sqlca.select_into("SELECT count(*) FROM T_Bill_Style", {&n}), 0);
    // Two rows: "r" from the start and "pending" from just before the refusal.
    EXPECT_EQ(n, 2);
}

TEST_P(TransactionTest, QuotesAndSemicolonsInHostValuesAreStoredAsData) {
    // Mixes quotes, a statement end, a comment start, both marker styles, a character outside the
    // 16-bit range and a backslash sequence. Only the statement text is searched for markers, so
    // ":name" and "?" inside a value must not count as binds.
    const rt::String nasty = rt::u8s("O'Brien\"; DROP TABLE T_Bill_Style; -- :name ? 中文 😀 \\x00");
    ASSERT_EQ(insert_layout(nasty, bytes_of("x")), 0);
    ASSERT_EQ(sqlca.commit(), 0);
    rt::String back;
    EXPECT_EQ(sqlca.select_into("SELECT reportdw FROM T_Bill_Style WHERE reportdw = :id", {&back}, nasty), 0);
    EXPECT_TRUE(back.same_as(nasty));
    // Counting also proves that the table still exists.
    std::int32_t n = 0;
    EXPECT_EQ(sqlca.select_into("SELECT count(*) FROM T_Bill_Style", {&n}), 0);
    EXPECT_EQ(n, 1);
}

TEST_P(TransactionTest, SystemTablesAnswerOptionsRightsAndLogRows) {
    ASSERT_EQ(sqlca.execute("INSERT INTO T_Sys_Option (IID, KeyName, KeyData) VALUES (?, ?, ?)", rt::String(u"01"),
                            rt::String(u"Paper"), rt::u8s("纸张 A4")),
              0);
    ASSERT_EQ(sqlca.execute("INSERT INTO T_Sys_User_Right (LoginID, RightID) VALUES (?, ?)", rt::String(u"u1"),
                            rt::String(u"R9")),
              0);
    rt::String ls;
    EXPECT_EQ(sqlca.select_into("SELECT KeyData INTO :ls FROM T_Sys_Option WHERE KeyName = :arg", {&ls},
                                rt::String(u"Paper")),
              0);
    EXPECT_EQ(ls.to_utf8(), "纸张 A4");
    std::int32_t ll = 0;
    // The INTO clause is removed before markers are counted. ":ll" therefore takes no bind, and
    // the two markers left match the two values.
    EXPECT_EQ(sqlca.select_into("SELECT count(*) INTO :ll FROM T_Sys_User_Right WHERE LoginID = :gs_userid AND "
                                "RightID = :ls_right",
                                {&ll}, rt::String(u"u1"), rt::String(u"R9")),
              0);
    EXPECT_EQ(ll, 1);
    const char* log = "INSERT INTO T_Sys_Log (IID, NDate, UserName, Log) VALUES (:key14, :ts, :gs_username, :ls_log)";
    ASSERT_EQ(sqlca.execute(log, rt::String(u"20261231083015"), moment(), rt::String(u"u1"), rt::String(u"one")), 0);
    // A second row in the same second is refused by the key and changes nothing; the first stays pending.
    EXPECT_EQ(sqlca.execute(log, rt::String(u"20261231083015"), moment(), rt::String(u"u1"), rt::String(u"two")), -1);
    EXPECT_FALSE(sqlca.SQLErrText().empty());
    ASSERT_EQ(sqlca.commit(), 0);
    rt::String text;
    rt::DateTime when;
    // Several targets are filled in column order, each converted to its own type.
    EXPECT_EQ(sqlca.select_into("SELECT Log, NDate FROM T_Sys_Log WHERE IID = ?", {&text, &when},
                                rt::String(u"20261231083015")),
              0);
    EXPECT_TRUE(text.same_as(u"one"));
    EXPECT_TRUE(when == moment());
}

// Follows the cycle of execute, fetch and close twice on one Procedure, first with a text result
// and then with a null one.
TEST_P(TransactionTest, ProcedureDeliversItsOutputParameterOnTheFirstFetch) {
    Procedure sp_getpinyin = sqlca.declare_procedure("execute USP_GetPinYin @str =' ' , @pinyin =' ' OutPut ");
    rt::String ls_getpinyin = u"";
    ASSERT_EQ(sp_getpinyin.execute(rt::u8s("中国"), ls_getpinyin), 0) << sqlca.SQLErrText().to_utf8();
    EXPECT_EQ(sp_getpinyin.fetch_into({&ls_getpinyin}), 0);
    EXPECT_EQ(ls_getpinyin.to_utf8(), "  中国  ");
    // The result is a single row, so the second fetch answers 100 and leaves the variable with the
    // value of the first.
    EXPECT_EQ(sp_getpinyin.fetch_into({&ls_getpinyin}), 100);
    EXPECT_EQ(ls_getpinyin.to_utf8(), "  中国  ");
    // Closed before the same object is executed again with another argument.
    sp_getpinyin.close();

    ASSERT_EQ(sp_getpinyin.execute(rt::String(u"null"), ls_getpinyin), 0);
    EXPECT_EQ(sp_getpinyin.fetch_into({&ls_getpinyin}), 0);
    EXPECT_TRUE(ls_getpinyin.is_null());
    sp_getpinyin.close();
}

TEST_P(TransactionTest, CatalogQueriesOfTheTableTestRun) {
    ASSERT_EQ(db_->admin("CREATE TABLE probe_table_x (a INTEGER)"), "");
    // A 16-bit target, so the database's wider count has to be narrowed on assignment.
    std::int16_t n = 0;
    EXPECT_EQ(sqlca.select_into("Select Count ( name ) From sysobjects Where name = :table_name", {&n},
                                rt::String(u"probe_table_x")),
              0)
        << sqlca.SQLErrText().to_utf8();
    // Accepts more than one match, so the check does not depend on the name being unique in the
    // catalog.
    EXPECT_GE(n, 1);
    // Reset before each lookup, or the previous count could satisfy the check without a write.
    n = 0;
    EXPECT_EQ(sqlca.select_into("Select Count ( table_name ) From sys.systable Where table_name = :table_name", {&n},
                                rt::String(u"probe_table_x")),
              0)
        << sqlca.SQLErrText().to_utf8();
    EXPECT_GE(n, 1);
    n = 0;
    // The table was created in lower case; the catalog lookup must find it whatever the case of
    // the name asked for.
    EXPECT_EQ(sqlca.select_into("Select Count ( name ) From sysobjects Where name = :table_name", {&n},
                                rt::String(u"Probe_Table_X")),
              0);
    EXPECT_GE(n, 1);
    n = 0;
    EXPECT_EQ(sqlca.select_into("Select Count ( table_name ) From sys.systable Where table_name = :table_name", {&n},
                                rt::String(u"PROBE_TABLE_X")),
              0);
    EXPECT_GE(n, 1);
    // Here n is not reset: it still holds at least 1, so reading 0 proves that the count was
    // written.
    EXPECT_EQ(sqlca.select_into("Select Count ( name ) From sysobjects Where name = :table_name", {&n},
                                rt::String(u"no_such_table_anywhere")),
              0);
    EXPECT_EQ(n, 0);
}

TEST_P(TransactionTest, SwitchingAutoCommitOnCommitsPendingWork) {
    ASSERT_EQ(insert_layout(u"pending", bytes_of("p")), 0);
    // This assignment runs AutoCommitProperty::operator=, which passes the switch on to the live
    // connection.
    sqlca.AutoCommit = true;
    EXPECT_TRUE(sqlca.AutoCommit);
    EXPECT_EQ(sqlca.SQLCode(), 0);
    // Would remove "pending" if switching had not committed it.
    ASSERT_EQ(sqlca.rollback(), 0);
    ASSERT_EQ(insert_layout(u"auto", bytes_of("a")), 0);
    sqlca.rollback();
    std::int32_t n = 0;
    EXPECT_EQ(sqlca.select_into("SELECT count(*) FROM T_Bill_Style", {&n}), 0);
    // Both rows survive their rollback: "pending" was committed by the switch, "auto" by its own
    // insert.
    EXPECT_EQ(n, 2);
}

TEST_P(TransactionTest, RefusedLoginGivesTheDatabaseTextWithoutThePassword) {
    Transaction t;
    db_->fill(t);
    if (GetParam() == Backend::SQLite) {
        // The directory does not exist, so the file can be neither opened nor created.
        t.Database = u"/nonexistent-dir/x.db";
        t.DBParm = u"mode='rw'";
    } else {
        t.LogID = u"no_such_login";
        // The quote in the password forces any quoting of connection values to deal with it, and
        // the text must still not appear in the error.
        t.LogPass = u"Secret'Pw";
    }
    EXPECT_EQ(t.connect(), -1);
    EXPECT_FALSE(t.connected());
    EXPECT_FALSE(t.SQLErrText().empty());
    EXPECT_EQ(t.SQLErrText().to_utf8().find("Secret'Pw"), std::string::npos);
    // After a failed connect() there is no connection, so a statement fails at once and leaves its
    // variable alone.
    std::int32_t n = 5;
    EXPECT_EQ(t.select_into("SELECT 1", {&n}), -1);
    EXPECT_EQ(n, 5);
}

TEST_P(TransactionTest, BindCountMismatchIsRefusedBeforeTheDatabase) {
    std::int32_t n = 3;
    // One marker but no value: the counts 1 and 0 differ, so nothing is sent.
    EXPECT_EQ(sqlca.select_into("SELECT count(*) FROM T_Bill_Style WHERE reportdw = ?", {&n}), -1);
    EXPECT_EQ(n, 3);
    // No marker but one value. The statement would be valid on its own and empty the table, which
    // is why the mismatch must stop it before it runs.
    EXPECT_EQ(sqlca.execute("DELETE FROM T_Bill_Style", rt::String(u"extra")), -1);
}

TEST_P(TransactionTest, RetrieveAnswersEveryRowWithColumnNames) {
    ASSERT_EQ(insert_layout(u"a", bytes_of("1")), 0);
    ASSERT_EQ(insert_layout(u"b", bytes_of("2")), 0);
    ResultSet rs;
    // The ORDER BY fixes which row comes second, so rows[1][1] below is the creation time of "b".
    ASSERT_EQ(sqlca.retrieve("SELECT reportdw, createtime FROM T_Bill_Style ORDER BY reportdw", rs), 0);
    ASSERT_EQ(rs.rows.size(), 2u);
    ASSERT_EQ(rs.columns.size(), 2u);
    EXPECT_EQ(rs.columns[0].to_utf8(), "reportdw");
    rt::DateTime when;
    EXPECT_TRUE(assign_into(&when, rs.rows[1][1]));
    EXPECT_TRUE(when == moment());
}

TEST_P(TransactionTest, AReaderThatStaysOpenNeverBlocksAWriter) {
    ASSERT_EQ(insert_layout(u"kept", bytes_of("k")), 0);
    ASSERT_EQ(sqlca.commit(), 0);
    Transaction writer;
    ASSERT_EQ(db_->open(writer), "");
    if (GetParam() == Backend::SQLite) {
        // A writer that finds the file locked fails at once instead of after the default wait.
        writer.disconnect();
        db_->fill(writer);
        writer.DBParm = u"busy_timeout='50'";
        ASSERT_EQ(writer.connect(), 0);
    }
    // Starts from -1, so a failed read cannot pass for an empty table.
    const auto count = [](Transaction& t) {
        std::int32_t n = -1;
        EXPECT_EQ(t.select_into("SELECT count(*) FROM T_Bill_Style", {&n}), 0) << t.SQLErrText().to_utf8();
        return n;
    };
    // The reader reads and commits nothing; the writer still writes, commits, and may lock the table.
    EXPECT_EQ(count(sqlca), 1);
    ASSERT_EQ(writer.execute("INSERT INTO T_Bill_Style (reportdw, basedw) VALUES ('w1', 'd')"), 0)
        << writer.SQLErrText().to_utf8();
    ASSERT_EQ(writer.commit(), 0) << writer.SQLErrText().to_utf8();
    if (db_->server()) {
        // This mode conflicts with every other table lock, even the one a plain SELECT holds until
        // its transaction ends. NOWAIT turns a conflict into an error instead of a hang, so
        // success means the reader holds no lock.
        EXPECT_EQ(writer.execute("LOCK TABLE T_Bill_Style IN ACCESS EXCLUSIVE MODE NOWAIT"), 0)
            << writer.SQLErrText().to_utf8();
        // Releases the table lock; otherwise the reader's next count would wait for it.
        ASSERT_EQ(writer.rollback(), 0);
    }
    EXPECT_EQ(count(sqlca), 2);
    // What two transactions count, in this order.
    using Counts = std::array<std::int32_t, 2>;
    // A braced list is evaluated from left to right, so the first transaction is certain to count
    // first.
    const auto counts = [&](Transaction& first, Transaction& second) { return Counts{count(first), count(second)}; };

    // An uncommitted write stays the writer's own and ROLLBACK undoes it.
    ASSERT_EQ(writer.execute("INSERT INTO T_Bill_Style (reportdw, basedw) VALUES ('w2', 'd')"), 0);
    // The writer sees "kept", "w1" and its own pending "w2", which makes 3; the reader sees the 2
    // committed rows.
    EXPECT_EQ(counts(writer, sqlca), (Counts{3, 2}));
    ASSERT_EQ(writer.rollback(), 0);
    EXPECT_EQ(counts(writer, sqlca), (Counts{2, 2}));

    // Writes keep their transaction open across reads until COMMIT.
    ASSERT_EQ(sqlca.execute("DELETE FROM T_Bill_Style WHERE reportdw = 'w1'"), 0);
    // The delete is pending on sqlca. Its own read must see 1 row without ending the transaction,
    // while the writer still sees 2.
    EXPECT_EQ(counts(sqlca, writer), (Counts{1, 2}));
    ASSERT_EQ(sqlca.commit(), 0);
    EXPECT_EQ(count(writer), 1);
}

// The backend's name becomes the last part of each test name, so a failure shows its driver. Tests
// of this suite defined further down are included too, since GoogleTest expands parameterized
// suites only when the program starts.
INSTANTIATE_TEST_SUITE_P(Drivers, TransactionTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL, Backend::Odbc),
                         [](const auto& p) { return std::string(testing::backend_name(p.param)); });

TEST_P(TransactionTest, LockAndDbparmReachTheServerSession) {
    if (GetParam() == Backend::SQLite) GTEST_SKIP() << "the embedded database has no session settings";
    Transaction t;
    db_->fill(t);
    t.Lock = u"Serializable";
    // A doubled quote inside a quoted value stands for one quote, so the server should report
    // plandesk 'designer'. The second entry shows that a value may also be given without quotes.
    if (GetParam() == Backend::PostgreSQL) t.DBParm = u"application_name='plandesk ''designer''', connect_timeout=5";
    ASSERT_EQ(t.connect(), 0) << t.SQLErrText().to_utf8();
    // Switched on after connecting, to show that the isolation level belongs to the session and
    // outlasts the change of commit mode.
    t.AutoCommit = true;
    rt::String level;
    EXPECT_EQ(t.select_into("SHOW transaction_isolation", {&level}), 0) << t.SQLErrText().to_utf8();
    EXPECT_EQ(level.to_utf8(), "serializable");
    if (GetParam() == Backend::PostgreSQL) {
        rt::String name;
        EXPECT_EQ(t.select_into("SHOW application_name", {&name}), 0);
        EXPECT_EQ(name.to_utf8(), "plandesk 'designer'");
        Transaction bad;
        db_->fill(bad);
        bad.DBParm = u"no_such_keyword='1'";
        // An unknown key must fail the connection and be named in the text, not be passed over in
        // silence.
        EXPECT_EQ(bad.connect(), -1);
        EXPECT_NE(bad.SQLErrText().to_utf8().find("no_such_keyword"), std::string::npos);
    }
}

// Creates the object through the runtime and checks that its class name and an ancestor's name are
// both recognised, then uses it as an ordinary transaction.
TEST(TransactionConnect, TheRuntimeKnowsTheTransactionClass) {
    rt::Ref<Transaction> sqlca = rt::create<Transaction>();
    ASSERT_TRUE(rt::is_valid(sqlca));
    EXPECT_TRUE(sqlca->is_kind_of(u"transaction"));
    EXPECT_TRUE(sqlca->is_kind_of(u"nonvisualobject"));
    sqlca->DBMS = u"SQLite";
    sqlca->Database = u":memory:";
    EXPECT_EQ(sqlca->connect(), 0);
    std::int32_t n = 0;
    EXPECT_EQ(sqlca->select_into("SELECT 2", {&n}), 0);
    EXPECT_EQ(n, 2);
}

TEST(TransactionConnect, UnknownDbmsWordIsRefused) {
    Transaction t;
    // The name is trimmed and lowercased for the comparison only. The error repeats it as given,
    // hence the two blanks after the colon in the expected text.
    t.DBMS = u" Oracle ";
    t.Database = u":memory:";
    EXPECT_EQ(t.connect(), -1);
    EXPECT_EQ(t.SQLErrText().to_utf8(), "不支持的数据库类型:  Oracle ");
}

TEST(TransactionConnect, BadLockAndUnknownDbparmKeyAreRefused) {
    // Each case pairs one bad setting with a word that the error must contain. The last one has a
    // quote that is never closed.
    struct Case {
        const char16_t* lock;
        const char16_t* parm;
        const char* text;
    } cases[] = {
        {u"sometimes", u"", "Lock"},
        {u"", u"colour='red'", "colour"},
        {u"", u"mode='ro", "DBParm"},
    };
    for (const auto& c : cases) {
        Transaction t;
        t.DBMS = u"SQLite";
        t.Database = u":memory:";
        t.Lock = c.lock;
        t.DBParm = c.parm;
        EXPECT_EQ(t.connect(), -1);
        EXPECT_NE(t.SQLErrText().to_utf8().find(c.text), std::string::npos) << t.SQLErrText().to_utf8();
    }
}

TEST(TransactionConnect, ReadOnlyEmbeddedDatabaseRefusesWritesWithItsOwnText) {
    const std::string path = "/tmp/plandesk_db_ro_" + std::to_string(getpid()) + ".sqlite";
    {
        Transaction t;
        t.DBMS = u"SQLite";
        t.Database = rt::u8s(path);
        ASSERT_EQ(t.connect(), 0);
        ASSERT_EQ(create_schema(t), 0);
        ASSERT_EQ(t.disconnect(), 0);
    }
    Transaction t;
    // Lower case, since the DBMS word is compared without regard to case.
    t.DBMS = u"sqlite";
    t.Database = rt::u8s(path);
    t.DBParm = u"mode='ro'";
    ASSERT_EQ(t.connect(), 0) << t.SQLErrText().to_utf8();
    EXPECT_EQ(t.execute("INSERT INTO T_Sys_Option (IID) VALUES (?)", rt::String(u"1")), -1);
    EXPECT_NE(t.SQLErrText().to_utf8().find("readonly"), std::string::npos) << t.SQLErrText().to_utf8();
    std::int32_t n = -1;
    // Reading still works after the refused write, and the count of 0 shows that nothing was
    // stored.
    EXPECT_EQ(t.select_into("SELECT count(*) FROM T_Sys_Option", {&n}), 0);
    EXPECT_EQ(n, 0);
    t.disconnect();
    std::remove(path.c_str());
}

TEST(TransactionConnect, FunctionRegisteredAfterConnectServesTheProcedure) {
    Transaction t;
    t.DBMS = u"SQLite";
    t.Database = u":memory:";
    ASSERT_EQ(t.connect(), 0);
    Procedure p = t.declare_procedure("execute USP_GetPinYin @str =' ' , @pinyin =' ' OutPut ");
    rt::String out = u"";
    EXPECT_EQ(p.execute(rt::String(u"zg"), out), -1);  // not registered yet: the database's refusal
    EXPECT_NE(t.SQLErrText().to_utf8().find("USP_GetPinYin"), std::string::npos) << t.SQLErrText().to_utf8();
    // A failed execute leaves no result, so a fetch answers 100 and does not touch the variable.
    EXPECT_EQ(p.fetch_into({&out}), 100);
    EXPECT_TRUE(out.same_as(u""));
    // With a connection open, the function goes straight to it. The Procedure declared earlier can
    // then run without being declared again.
    t.register_function("USP_GetPinYin", 1, testing::pinyin_fixture);
    EXPECT_EQ(p.execute(rt::String(u"zg"), out), 0);
    EXPECT_EQ(p.fetch_into({&out}), 0);
    EXPECT_TRUE(out.same_as(u"  zg  "));
}

TEST(TransactionConnect, StatementsWithoutConnectionFail) {
    Transaction t;
    // Holds one byte, so the check can tell an untouched blob from one that was cleared or set to
    // null.
    rt::Blob b = rt::Blob(std::vector<std::uint8_t>{1});
    EXPECT_EQ(t.select_blob("SELECTBLOB x FROM y", b), -1);
    EXPECT_TRUE(b.same_as(rt::Blob(std::vector<std::uint8_t>{1})));
    EXPECT_EQ(t.commit(), -1);
    EXPECT_FALSE(t.SQLErrText().empty());
}

// A data source named by ServerName, defined in private odbcinst.ini / odbc.ini files.
TEST(OdbcDataSource, ServerNameNamesTheDataSourceWhenDbparmNamesNone) {
    const std::string dir = "/tmp/plandesk_odbc_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const char* drv = std::getenv("PLANDESK_ODBC_DRIVER");
    const char* port = std::getenv("PLANDESK_PG_PORT");
    const char* host = std::getenv("PLANDESK_PG_HOST");
    {
        FILE* f = std::fopen((dir + "/odbcinst.ini").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "[PlandeskPostgreSQL]\nDriver=%s\n",
                     drv && *drv ? drv : "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so");
        std::fclose(f);
        f = std::fopen((dir + "/odbc.ini").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "[plandesk_dsn]\nDriver=PlandeskPostgreSQL\nServername=%s\nPort=%s\n",
                     host && *host ? host : "127.0.0.1", port && *port ? port : "55432");
        std::fclose(f);
    }
    // unixODBC takes a directory in ODBCSYSINI, where it looks for odbcinst.ini, but a file path
    // in ODBCINI. Both must be set before connect() looks up the data source.
    setenv("ODBCSYSINI", dir.c_str(), 1);
    setenv("ODBCINI", (dir + "/odbc.ini").c_str(), 1);
    Transaction t;
    // The temporary database only supplies the login and database name, and its schema is gone
    // again after this statement. That is enough, because the query below uses no table.
    TestDatabase(Backend::Odbc).fill(t);
    // Clears the driver and address from fill(), so the connection has only the data source name
    // to go by.
    t.DBParm = u"";
    t.ServerName = u"plandesk_dsn";
    EXPECT_EQ(t.connect(), 0) << t.SQLErrText().to_utf8();
    std::int32_t one = 0;
    EXPECT_EQ(t.select_into("SELECT 1", {&one}), 0);
    EXPECT_EQ(one, 1);
    t.disconnect();
    Transaction missing;
    TestDatabase(Backend::Odbc).fill(missing);
    missing.DBParm = u"DSN='no_such_dsn'";
    EXPECT_EQ(missing.connect(), -1);
    EXPECT_FALSE(missing.SQLErrText().empty());
    std::filesystem::remove_all(dir);
}

// Kept apart from TransactionTest because SQLite runs inside the process and has no server session
// that could be dropped.
class LostConnectionTest : public ::testing::TestWithParam<Backend> {};

TEST_P(LostConnectionTest, StatementsAfterTheServerDroppedTheSessionFailWithoutCrash) {
    TestDatabase d(GetParam());
    Transaction t;
    ASSERT_EQ(d.open(t), "");
    // Asks for the server process behind this very connection, so that exactly this session can be
    // ended.
    std::int32_t pid = 0;
    ASSERT_EQ(t.select_into("SELECT pg_backend_pid()", {&pid}), 0);
    t.commit();
    // Sent over a connection of its own. It uses the same login, and PostgreSQL lets a role end
    // its own sessions.
    ASSERT_EQ(d.admin("SELECT pg_terminate_backend(" + std::to_string(pid) + ")"), "");
    std::int32_t n = 9;
    // The first statement after the loss must report an error and leave n at 9.
    EXPECT_EQ(t.select_into("SELECT count(*) FROM T_Bill_Style", {&n}), -1);
    EXPECT_EQ(n, 9);
    EXPECT_FALSE(t.SQLErrText().empty());
    rt::Blob b;
    EXPECT_EQ(t.update_blob("UPDATEBLOB T_Bill_Style SET dwsyntax = ? WHERE reportdw = ?", b, rt::String(u"x")), -1);
    // The rollback result is checked for the native driver only; for ODBC nothing is asserted
    // about it.
    if (GetParam() == Backend::PostgreSQL) {
        EXPECT_EQ(t.rollback(), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, LostConnectionTest, ::testing::Values(Backend::PostgreSQL, Backend::Odbc),
                         [](const auto& p) { return std::string(testing::backend_name(p.param)); });

}  // namespace
}  // namespace db
