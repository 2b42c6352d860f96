// Save as and export of the stored layout on the embedded database: the copy, its refusals, and the export file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/window/stored_layout.h"
#include "platform/db/schema.h"
#include "platform/db/tests/test_databases.h"
#include "platform/runtime/file/tests/temp_dir.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/date_text.h"

namespace {

using rt::text::Encoding;

// Runs the copy and the export of a stored layout against a real SQLite table and a temporary
// folder. SetUp opens the database, creates the schema and stores one report, so each test starts
// from the same single row. Message boxes and the save dialog are answered through the driver, and
// an answer has to be given before the call that asks for it. Results are read back from the table
// or from the bytes of the written file, and runtime failures collected on the way fail the test
// in TearDown.
class StoredLayout : public rt::testing::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        ASSERT_EQ(database.open(sqlca), "");
        ASSERT_EQ(db::create_schema(sqlca), 0);
        store(u"销售单", u"d_sale", u"release 9;\r\ndatawindow(units=0 )");
    }
    void TearDown() override {
        EXPECT_TRUE(failures.empty()) << failures.front();
        sqlca.disconnect();
        TempDirTest::TearDown();
    }
    // Returns void because the ASSERT macros leave the function with a plain return. The three
    // memo texts are set to 'a', 'b' and 'c' so that a copy with empty ones can be told from a
    // copy of the whole row. The layout goes in as UTF-16LE bytes, the form the export is expected
    // to write.
    void store(const rt::String& name, const rt::String& basedw, const rt::String& syntax) {
        ASSERT_EQ(sqlca.execute("INSERT INTO T_Bill_Style VALUES (?, ?, 'a', 'b', 'c', ?, ?)", name, basedw,
                                rt::text::now(), rt::text::blob_of(syntax, Encoding::Utf16le)),
                  0)
            << sqlca.SQLErrText().to_utf8();
        // Commits so that the row stands on its own and is not part of a transaction the tested
        // call may end.
        ASSERT_EQ(sqlca.commit(), 0);
    }
    std::int32_t rows(const rt::String& name) {
        // Starts at -1, so a query that fails is not mistaken for a count of 0.
        std::int32_t n = -1;
        sqlca.select_into("SELECT count(*) FROM T_Bill_Style WHERE reportdw = ?", {&n}, name);
        return n;
    }

    rt::testing::Driver driver;
    std::vector<std::string> failures;
    // Declared before the transaction, so the transaction is destroyed first and the database
    // outlives it.
    db::testing::TestDatabase database{db::testing::Backend::SQLite};
    db::Transaction sqlca;
};

TEST_F(StoredLayout, CopyHoldsTheStoredLayoutTheBaseObjectAndEmptyTexts) {
    EXPECT_EQ(window::copy_stored_layout(sqlca, u"销售单", u"销售单二"), window::CopyResult::copied);
    rt::String basedw, m1, m2, m3;
    rt::Blob syntax;
    ASSERT_EQ(sqlca.select_into("SELECT basedw, memo1, memo2, memo3 FROM T_Bill_Style WHERE reportdw = ?",
                                {&basedw, &m1, &m2, &m3}, rt::String(u"销售单二")),
              0);
    EXPECT_EQ(basedw.to_utf8(), "d_sale");
    // The source row holds 'a', 'b' and 'c' here, so these texts were not taken over.
    EXPECT_TRUE(m1.empty() && m2.empty() && m3.empty());
    ASSERT_EQ(sqlca.select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = ?", syntax,
                                rt::String(u"销售单二")),
              0);
    EXPECT_EQ(rt::text::text_of(syntax, Encoding::Utf16le).to_utf8(), "release 9;\r\ndatawindow(units=0 )");
    EXPECT_FALSE(sqlca.AutoCommit);  // given back as it was
}

TEST_F(StoredLayout, CopyRefusesATakenNameAnEmptyNameAndAMissingSource) {
    driver.answer_message_box(u"另存为报表名称重复！", 1);
    EXPECT_EQ(window::copy_stored_layout(sqlca, u"销售单", u"销售单"), window::CopyResult::name_taken);
    // Still one row: the refusal came before anything was inserted or replaced.
    EXPECT_EQ(rows(u"销售单"), 1);
    // An empty name is refused silently. No answer is prepared for it, and the count at the end is
    // 2 boxes for three refusals.
    EXPECT_EQ(window::copy_stored_layout(sqlca, u"销售单", u""), window::CopyResult::no_name);
    driver.answer_message_box(u"报表记录不存在。", 1);
    EXPECT_EQ(window::copy_stored_layout(sqlca, u"没有", u"新表"), window::CopyResult::failed);
    EXPECT_EQ(rows(u"新表"), 0);
    EXPECT_EQ(driver.boxes().size(), 2u);
}

TEST_F(StoredLayout, CopyThatTheDatabaseRefusesSaysSoAndKeepsAutoCommit) {
    // The opposite of the default checked after the successful copy, so the two tests together
    // show the old value being restored rather than a fixed one being set.
    sqlca.AutoCommit = true;
    ASSERT_EQ(sqlca.execute("DROP TABLE T_Bill_Style"), 0);
    // Matches by title, because the text comes from the failing database and is only required not
    // to be empty.
    driver.answer_message_box([](const rt::MessageBoxRequest& r) { return r.title == u"系统提示"; }, 1);
    EXPECT_EQ(window::copy_stored_layout(sqlca, u"销售单", u"新表"), window::CopyResult::failed);
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_FALSE(driver.boxes().front().request.text.empty());
    EXPECT_TRUE(sqlca.AutoCommit);
}

TEST_F(StoredLayout, ExportWritesHeaderLineAndStoredLayoutAsUtf16) {
    // The proposal contains the current day, so it is computed in the test rather than written
    // out.
    const rt::String proposed = window::export_file_name(u"销售单", rt::text::to_text(rt::text::today(), u"YYYYMMDD"));
    driver.answer_save_dialog(path("a.srd"));
    put("a.srd", std::string(4096, 'x'));  // an existing file is replaced whole
    window::export_stored_layout(sqlca, u"销售单");
    ASSERT_EQ(driver.presenter().dialogs().size(), 1u);
    const auto& request = driver.presenter().dialogs().front().request;
    EXPECT_EQ(request.path, proposed);
    EXPECT_EQ(request.title.to_utf8(), "选择文件保存");
    const std::string bytes = get("a.srd");
    const rt::Blob blob(bytes.data(), bytes.size());
    // The header names the chosen file without its folder: "a.srd", not the full path and not the
    // report.
    EXPECT_EQ(rt::text::text_of(blob, Encoding::Utf16le).to_utf8(),
              "$PBExportHeader$a.srd\r\nrelease 9;\r\ndatawindow(units=0 )");
    // The file starts directly with the header text, without a byte order mark.
    EXPECT_NE(bytes.substr(0, 2), "\xFF\xFE");
}

TEST_F(StoredLayout, ExportOfAMissingReportHoldsOnlyTheHeaderAndANullLayoutLeavesTheFileEmpty) {
    driver.answer_save_dialog(path("b.srd"));
    window::export_stored_layout(sqlca, u"没有");
    // With no row found, the proposal is built from an empty report name and consists of the day
    // and the extension.
    EXPECT_EQ(driver.presenter().dialogs().front().request.path,
              window::export_file_name(u"", rt::text::to_text(rt::text::today(), u"YYYYMMDD")));
    const std::string bytes = get("b.srd");
    EXPECT_EQ(rt::text::text_of(rt::Blob(bytes.data(), bytes.size()), Encoding::Utf16le).to_utf8(),
              "$PBExportHeader$b.srd\r\n");

    // There is no WHERE, but the table holds only the report from SetUp.
    ASSERT_EQ(sqlca.execute("UPDATE T_Bill_Style SET dwsyntax = NULL"), 0);
    put("c.srd", "old");
    driver.answer_save_dialog(path("c.srd"));
    window::export_stored_layout(sqlca, u"销售单");
    // A null layout drops the header too, yet the file is still opened for replacement, so "old"
    // is gone.
    EXPECT_EQ(get("c.srd"), "");
}

TEST_F(StoredLayout, ProposedExportNameKeepsNoSeparatorsOrControlsAndTheChosenNameStands) {
    // Separators and control characters each become "_", and dots at the front are dropped. The
    // first name turns into ".._.._tmp_evil_name" and then "_.._tmp_evil_name"; dots further in
    // stay. Spaces, brackets and Chinese characters are kept.
    struct Case {
        const char16_t* report;
        const char* proposed;
    } cases[] = {
        {u"../../tmp/evil\nname", "_.._tmp_evil_name20261231.srd"},
        {u"..\\up\t\x01", "_up__20261231.srd"},
        {u"销售 单(1)", "销售 单(1)20261231.srd"},
    };
    for (const auto& c : cases) EXPECT_EQ(window::export_file_name(c.report, u"20261231").to_utf8(), c.proposed);

    const rt::String evil = u"../../tmp/evil\nname";
    // The row must exist under this very name, since the proposal is made from the report that the
    // export finds.
    store(evil, u"d_sale", u"release 9;");
    const rt::String chosen = path("my.srd");
    driver.answer_save_dialog(chosen);
    window::export_stored_layout(sqlca, evil);
    ASSERT_EQ(driver.presenter().dialogs().size(), 1u);
    const std::u16string proposed = driver.presenter().dialogs().front().request.path.str();
    // Checked on the dialog request itself, to show that the export passes its name through the
    // same replacement.
    EXPECT_EQ(proposed.find_first_of(u"/\\\n"), std::u16string::npos) << rt::String(proposed).to_utf8();
    const std::string bytes = get("my.srd");
    EXPECT_EQ(rt::text::text_of(rt::Blob(bytes.data(), bytes.size()), Encoding::Utf16le).to_utf8(),
              "$PBExportHeader$my.srd\r\nrelease 9;");
}

TEST_F(StoredLayout, CancelledExportWritesNothingAndAnUnwritableFileIsTold) {
    put("d.srd", "keep");
    // An empty path stands for a cancelled dialog. The existing file must not even be opened for
    // writing, or "keep" would be lost.
    driver.answer_save_dialog(u"");
    window::export_stored_layout(sqlca, u"销售单");
    EXPECT_EQ(get("d.srd"), "keep");

    // The folder does not exist, so the file cannot be created.
    const rt::String bad = path("no_such_folder/e.srd");
    driver.answer_save_dialog(bad);
    // Only the fixed start of the message is given here; the full text, with the path at its end,
    // is compared below.
    driver.answer_message_box(u"文件写入失败：", 1);
    window::export_stored_layout(sqlca, u"销售单");
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes().front().request.text, u"文件写入失败：" + bad);
}

}  // namespace
