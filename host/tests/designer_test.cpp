// The designer command over the test library's stand-in window, on the demo database of a folder of its own.
#include "host/tests/work_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/designer_command.h"
#include "host/host_app.h"
#include "platform/db/transaction.h"
#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/date_text.h"

namespace {

// Each test plays a whole command line through host_main inside the test process and judges it by
// the exit code and the two captured streams. Files are written under dir_ but often named without
// it on the command line, so the fixture relies on dir_ being the folder that relative names
// resolve against.
class HostDesigner : public WorkFolderTest {
protected:
    HostDesigner() : WorkFolderTest("host_designer") {}
    // host.ini is rewritten on each call, so the library list of one run does not carry over to
    // the next. The temporary stream closes at the end of its statement, which puts the text on
    // disk before host_main reads it.
    int designer(const std::vector<std::string>& words, const std::string& libraries = "host_testlib") {
        std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=" << libraries << "\n";
        std::vector<std::string> args{"--ini", (dir_ / "host.ini").string(), "designer"};
        args.insert(args.end(), words.begin(), words.end());
        // Emptying both streams first makes said() and complained() speak about the latest run
        // alone; a test with several runs has to check one before starting the next.
        out_.str("");
        err_.str("");
        return host::host_main(args, HOST_BIN_DIR, out_, err_);
    }
    // A PNG file starts with a non-text byte followed by the letters PNG, hence the comparison
    // from the second byte on. The zeroed buffer makes a missing or too short file compare unequal
    // instead of leaving stray bytes to match.
    static bool is_png(const std::filesystem::path& file) {
        std::ifstream png(file, std::ios::binary);
        char magic[4] = {};
        png.read(magic, 4);
        return std::string(magic + 1, 3) == "PNG";
    }
    bool said(const std::string& text) const { return out_.str().find(text) != std::string::npos; }
    /// Prepares the demo database and stores a copy of sales_bill as ask_me, on which the test library's
    /// window asks a question while it opens.
    void store_asking_report() {
        // The run is made for its side effect: it creates the database file and the sales_bill row
        // that the INSERT below copies. An ASSERT here leaves this helper but not the calling
        // test, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(designer({"sales_bill", "--headless"}), host::kSuccess) << err_.str();
        db::Transaction t;
        t.DBMS = u"SQLite";
        t.Database = u"plandesk_demo.db";
        ASSERT_EQ(t.connect(), 0) << t.SQLErrText().to_utf8();
        // Just the first column changes, so ask_me is the same layout under another name and the
        // question depends on the name alone.
        ASSERT_EQ(t.execute("INSERT INTO T_Bill_Style SELECT 'ask_me', basedw, memo1, memo2, memo3, createtime, "
                            "dwsyntax FROM T_Bill_Style WHERE reportdw = 'sales_bill'"),
                  0)
            << t.SQLErrText().to_utf8();
        // The next designer run reads the row over a connection of its own, which would not see it
        // uncommitted.
        ASSERT_EQ(t.commit(), 0);
        t.disconnect();
    }
    bool complained(const std::string& text) const { return err_.str().find(text) != std::string::npos; }

    std::ostringstream out_, err_;
};

TEST_F(HostDesigner, OpensTheWindowOnTheReportAndClosesIt) {
    ASSERT_EQ(designer({"sales_bill_by_dept", "--headless"}), host::kSuccess) << err_.str();
    // The report name in the title shows that the word from the command line reached the window,
    // not merely that some window opened.
    EXPECT_TRUE(said("opened w_edit: test designer - sales_bill_by_dept\n")) << out_.str();
    EXPECT_TRUE(said("closed w_edit\n")) << out_.str();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "plandesk_demo.db"));  // the demo database was prepared first
}

// The service library loads without w_edit in it, so the run gets past loading and fails at the
// class lookup. Empty standard output shows that it stopped before reporting an opened window.
TEST_F(HostDesigner, MissingDesignerClassIsAUsageError) {
    EXPECT_EQ(designer({"sales_bill", "--headless"}, "service"), host::kLoadOrUsageError);
    EXPECT_TRUE(complained("no window class w_edit is registered")) << err_.str();
    EXPECT_TRUE(out_.str().empty()) << out_.str();
}

TEST_F(HostDesigner, BadNamesAndArgumentsAreUsageErrors) {
    struct Case {
        std::vector<std::string> words;
        std::string complaint;
    };
    // Each row breaks one rule and expects that rule's own message; a missing name and an empty
    // one are told apart. Spliced into the query text, the quoted name would make the condition
    // true for every row and find a report, while as a bound value it matches none. No s.txt is
    // written in this test, so the complaints about option pairs must not depend on the script
    // being there.
    const Case cases[] = {
        {{}, "the report name is missing"},
        {{"--headless"}, "the report name is missing"},
        {{""}, "the report name is empty"},
        {{"no_such_bill", "--headless"}, "no report named no_such_bill is stored in T_Bill_Style"},
        {{"x' OR '1'='1", "--headless"}, "no report named x' OR '1'='1"},  // the name is bound, never spliced
        {{"sales_bill", "sales_bill_by_dept"}, "one report name only"},
        {{"sales_bill", "--screenshot"}, "--screenshot needs a file name"},
        {{"sales_bill", "--headless", "--screenshot", "a.png"}, "--headless takes no screenshot"},
        {{"sales_bill", "--offscreen"}, "--offscreen plays a script: add --script FILE"},
        {{"sales_bill", "--offscreen", "--headless", "--script", "s.txt"},
         "--headless and --offscreen exclude each other"},
        {{"sales_bill", "--offscreen", "--script", "s.txt", "--screenshot", "a.png"},
         "--offscreen takes no screenshot: the script's print picture saves one"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(designer(c.words), host::kLoadOrUsageError) << c.complaint;
        EXPECT_TRUE(complained(c.complaint)) << err_.str();
        EXPECT_FALSE(said("opened")) << out_.str();
    }
}

/// Scripts on the test library's stand-in window: its buttons ask a question and open a response window.
class HostDesignerScript : public HostDesigner {
protected:
    // Binary mode hands the script to the reader byte for byte. The plain name s.txt is also what
    // the expected error messages begin with, so renaming the file means changing those texts.
    int script(const std::string& text) {
        std::ofstream(dir_ / "s.txt", std::ios::binary) << text;
        return designer({"sales_bill", "--headless", "--script", "s.txt"});
    }
};

TEST_F(HostDesignerScript, ActionsAnswersAndReadingsPrintALineEach) {
    // Answers and dialog scripts are registered before the button that needs them, because the
    // question and the response window come up while the button's own action is still running. The
    // answer is matched by part of the text: "keep the note" fits the box "keep the note 月报?", and
    // 1 picks its first button, Yes. The in block is stored when read and played when
    // w_test_dialog opens.
    ASSERT_EQ(script("type mle_note \"月报\"\n"
                     "answer \"keep the note\" 1\n"
                     "button cb_ask\n"
                     "print title\n"
                     "in w_test_dialog\n"
                     "  type mle_1 \"第一\\t版\"\n"
                     "  button cb_ok\n"
                     "end\n"
                     "button cb_dialog\n"
                     "print title\n"
                     "print boxes\n"
                     "print boxes\n"
                     "menu m_file\n"
                     "tab 1\n"
                     "key ctrl+c\n"
                     "print syntax\n"),
              host::kSuccess)
        << err_.str();
    // The first three ok lines belong to type, answer and button, and the one after the title to
    // the in block. The dialog's two lines then report before the ok of cb_dialog, whose action
    // ends after theirs. Printing the boxes also empties the list, so the second print finds none.
    // The three refused actions neither stop the script nor change the exit code from success.
    EXPECT_EQ(out_.str(),
              "opened w_edit: test designer - sales_bill\n"
              "ok\nok\nok\n"
              "test designer - sales_bill kept 月报\n"
              "ok\n"
              "ok\nok\n"  // the dialog's lines run when it opens
              "ok\n"
              "test designer - sales_bill got 第一\\t版\n"
              "box test: keep the note 月报?: Yes\n"
              "no boxes\n"
              "refused: no visible and enabled menu item m_file\n"
              "refused: the window has no tab control\n"
              "ok\n"
              "refused: the window shows no canvas\n"
              "closed w_edit\n");
}

TEST_F(HostDesignerScript, UnexpectedBoxesTakeTheirDefaultAndEndTheRunWithThree) {
    // The prepared answer does not fit the question cb_ask raises, so the box falls back to its
    // default, the run continues to its end and the exit code records the surprise. Leftover
    // answers and window scripts are listed after the window has closed, when nothing can use them
    // any more.
    EXPECT_EQ(script("answer \"never asked\" 1\nin w_never\nend\nbutton cb_ask\nprint title\n"),
              host::kUnexpectedInteraction);
    EXPECT_EQ(out_.str(),
              "opened w_edit: test designer - sales_bill\n"
              "ok\nok\n"
              "unexpected: test: keep the note ?\n"
              "ok\n"
              "test designer - sales_bill dropped \n"  // the default button: No
              "closed w_edit\n"
              "unused: a message box with \"never asked\"\n"
              "unused: script for response window w_never\n");
    // A question while the window opens comes before any line could answer it.
    ASSERT_NO_FATAL_FAILURE(store_asking_report());
    // The script is written by hand because script() opens sales_bill, and the question hangs on
    // the name ask_me. The unexpected line has to stand before the opened line, since the box
    // appears during opening.
    std::ofstream(dir_ / "s.txt") << "print title\n";
    EXPECT_EQ(designer({"ask_me", "--headless", "--script", "s.txt"}), host::kUnexpectedInteraction);
    EXPECT_EQ(out_.str(),
              "unexpected: test: opening ask_me\nopened w_edit: test designer - ask_me\n"
              "test designer - ask_me\nclosed w_edit\n");
    // An answer nothing used leaves the exit code alone.
    EXPECT_EQ(script("popup none\n"), host::kSuccess) << err_.str();
    EXPECT_TRUE(said("unused: popup answer \"\"\n")) << out_.str();
}

TEST_F(HostDesignerScript, BadScriptsAndNamesStopWithTheLineAndExitTwo) {
    struct Case {
        std::string text;
        std::string complaint;
        bool opened;
    };
    // The opened flag separates two stages. Unknown actions and missing arguments are found before
    // the window opens, even when the lines above are good; control names can be checked only
    // against the open window. The position is line and column counted from 1: in "button
    // cb_nowhere" the name starts at column 8, and a bare "button" is faulted at column 7, just
    // behind the word.
    const Case cases[] = {
        {"print title\nfly away\n", "s.txt:2:1: unknown action: fly", false},
        {"button\n", "s.txt:1:7: missing argument: ITEM", false},
        {"print title\nbutton cb_nowhere\nbutton cb_ask\n", "s.txt:2:8: the window has no control named cb_nowhere",
         true},
        {"type mle_nowhere x\n", "s.txt:1:6: the window has no control named mle_nowhere", true},
        {"button mle_note\n", "s.txt:1:8: mle_note is not a button", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(script(c.text), host::kLoadOrUsageError) << c.text;
        // Comparing the whole stream proves that the first bad line is the single complaint. In
        // the third row the cb_ask line after the bad one must not run, or its question would show
        // up as unexpected.
        EXPECT_EQ(err_.str(), c.complaint + "\n") << c.text;
        EXPECT_EQ(said("opened"), c.opened) << out_.str();
        EXPECT_FALSE(said("closed")) << out_.str();
        EXPECT_FALSE(said("unexpected")) << out_.str();  // no question is asked on the way out
    }
    EXPECT_EQ(designer({"sales_bill", "--headless", "--script", "missing.txt"}), host::kLoadOrUsageError);
    EXPECT_EQ(err_.str(), "missing.txt: the script file does not exist\n");
    // A directory does exist, so it needs a message different from the missing file's.
    EXPECT_EQ(designer({"sales_bill", "--headless", "--script", dir_.string()}), host::kLoadOrUsageError);
    EXPECT_TRUE(complained("the script is a directory")) << err_.str();
    // s.txt is still there from the loop above, so this refusal comes from the missing mode option
    // and not from the file.
    EXPECT_EQ(designer({"sales_bill", "--script", "s.txt"}), host::kLoadOrUsageError);
    EXPECT_TRUE(complained("--script plays on a window without a user: add --headless or --offscreen")) << err_.str();
    EXPECT_TRUE(out_.str().empty()) << out_.str();
}

TEST(HostDesignerScreenshot, DefaultFileNameKeepsThePictureInTheWorkingFolder) {
    EXPECT_EQ(host::default_screenshot_name("sales_bill_by_dept"), "designer_sales_bill_by_dept.png");
    // Every character of "../../" turns into an underscore, six of them after the one in the
    // prefix, so no path separator is left to lead out of the folder.
    EXPECT_EQ(host::default_screenshot_name("../../etc/x y"), "designer_______etc_x_y.png");
    // Replacement goes by byte, not by character: the two characters take three bytes each in
    // UTF-8, which gives six underscores.
    EXPECT_EQ(host::default_screenshot_name("销售"), "designer_" + std::string(6, '_') + ".png");
}

TEST_F(HostDesigner, ScreenshotOfTheOpenedWindowIsSavedAndNamed) {
#ifndef HOST_QT_SCREEN
    GTEST_SKIP() << "this build has no Qt presenter";
#else
    // Qt reads this variable when its application object is constructed, so it has to be set
    // before the run. The final 1 replaces a value already present in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ASSERT_EQ(designer({"sales_bill", "--screenshot", "shot.png"}), host::kSuccess) << err_.str();
    // The argument is relative but the message must give the full path, so the expected text is
    // built from the absolute form.
    const auto file = std::filesystem::absolute("shot.png");
    EXPECT_TRUE(said("screenshot saved to " + file.string() + "\n")) << out_.str();
    EXPECT_TRUE(said("closed w_edit\n")) << out_.str();
    EXPECT_TRUE(is_png(file));

    // A target that cannot be written is a failure with its reason, never a saved picture.
    const auto read_only = dir_ / "read_only.png";
    // A copy of a real picture gives a target that exists in an existing folder, which leaves the
    // missing write permission as the reason for failure.
    std::filesystem::copy_file(file, read_only);
    std::filesystem::permissions(read_only, std::filesystem::perms::owner_read);
    struct Case {
        std::filesystem::path target;
        std::string reason;
    };
    std::vector<Case> cases = {
        {dir_, "cannot write " + dir_.string() + ": it is a folder"},
        {dir_ / "no_such_folder" / "shot.png", "cannot write " + (dir_ / "no_such_folder" / "shot.png").string() +
                                                   ": the folder " + (dir_ / "no_such_folder").string() +
                                                   " does not exist"},
    };
    if (geteuid() != 0) cases.push_back({read_only, "cannot write " + read_only.string() + ": "});  // root writes it
    // The reason for the read-only file is compared just up to its colon, while the two folder
    // cases spell theirs out. The absence of the saved line matters as much as the error, because
    // the earlier run proved that line appears on success.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        EXPECT_EQ(designer({"sales_bill", "--screenshot", c.target.string()}), host::kLoadOrUsageError);
        EXPECT_TRUE(complained("screenshot: " + c.reason)) << err_.str();
        EXPECT_FALSE(said("screenshot saved")) << out_.str();
    }
#endif
}

// Rows of T_Bill_Style written behind the designer's back, over a connection of the test's own.
class StoredRows {
public:
    // EXPECT is used because a fatal assertion returns from its function and cannot stand in a
    // constructor. After a failed connect the test goes on, and the later statements report
    // failures too.
    explicit StoredRows(const std::filesystem::path& file) {
        sqlca_.DBMS = u"SQLite";
        sqlca_.Database = rt::String::from_utf8(file.string());
        EXPECT_EQ(sqlca_.connect(), 0) << sqlca_.SQLErrText().to_utf8();
    }
    // The connection lasts as long as the object, so a test ends it early by closing the scope
    // around it.
    ~StoredRows() { sqlca_.disconnect(); }
    // The destructor disconnects, so one object has to own the connection.
    StoredRows(const StoredRows&) = delete;
    StoredRows& operator=(const StoredRows&) = delete;

    // The INSERT names no columns, so its seven values depend on the column order of T_Bill_Style
    // and must change with the table. The layout may be a null blob, which stores a row without
    // one. The commit makes the row visible to the designer's connection.
    void add(const std::string& name, const rt::Blob& layout) {
        EXPECT_EQ(sqlca_.execute("INSERT INTO T_Bill_Style VALUES (:name, 'd_sales_bill', '', '', '', :now, :blob)",
                                 rt::String::from_utf8(name), rt::text::now(), layout),
                  0)
            << sqlca_.SQLErrText().to_utf8();
        EXPECT_EQ(sqlca_.commit(), 0);
    }
    // The bytes come back undecoded, so comparing them reveals any rewriting of the stored layout,
    // even one that would read as the same text.
    rt::Blob layout(const std::string& name) {
        rt::Blob b;
        EXPECT_EQ(sqlca_.select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :name", b,
                                     rt::String::from_utf8(name)),
                  0);
        return b;
    }

private:
    db::Transaction sqlca_;
};

TEST_F(HostDesigner, UnreadableStoredLayoutIsALoadErrorAndStaysAsItWas) {
    const std::string libraries = "plandesk;kest_public;service";
    // A successful run comes first to create the database and to show that these libraries open
    // the unspoiled layout; the failures below are then due to the bytes.
    ASSERT_EQ(designer({"sales_bill", "--headless"}, libraries), host::kSuccess) << err_.str();
    StoredRows rows(dir_ / "plandesk_demo.db");
    const rt::Blob bill = rows.layout("sales_bill");
    const std::string bill_text(reinterpret_cast<const char*>(bill.data()), bill.size());
    const std::size_t cjk = bill_text.find("\xE9\x94\x80");  // the first character of "销售"
    ASSERT_NE(cjk, std::string::npos);
    std::string bad_byte = bill_text;
    // The lead byte E9 calls for two continuation bytes in the range 80 to BF. Putting 41, the
    // letter A, in place of the third makes the sequence invalid UTF-8 while the length stays the
    // same.
    bad_byte[cjk + 2] = '\x41';
    struct Case {
        std::string name;
        rt::Blob bytes;
    };
    // The rows spoil the text in different ways: all of it in another encoding, one wrong byte in
    // the middle, an end right behind a lead byte (cjk + 1 bytes), and a short text that is no
    // layout and also ends in a lone lead byte.
    const Case cases[] = {
        {"gb18030", rt::text::blob_of(rt::String::from_utf8(bill_text), rt::text::Encoding::Gb18030)},
        {"bad_byte", rt::Blob(bad_byte.data(), bad_byte.size())},
        {"cut", rt::Blob(bill_text.data(), cjk + 1)},
        {"junk", rt::Blob("hello\xE5", 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rows.add(c.name, c.bytes);
        EXPECT_EQ(designer({c.name, "--headless"}, libraries), host::kLoadOrUsageError);
        EXPECT_TRUE(complained("创建动态数据窗口失败。")) << err_.str();
        // A failed load must not write anything back, so the row has to hold the same bytes as
        // before the run.
        EXPECT_TRUE(rows.layout(c.name).same_as(c.bytes));
    }
}

TEST_F(HostDesigner, RowWithoutLayoutOpensTheFirstTime) {
    const std::string libraries = "plandesk;kest_public;service";
    ASSERT_EQ(designer({"sales_bill", "--headless"}, libraries), host::kSuccess) << err_.str();
    {
        // The inner scope closes the test's connection before the designer opens the same file.
        StoredRows rows(dir_ / "plandesk_demo.db");
        rows.add("blank", rt::Blob::null());
    }
    // The first round meets the null layout, the second whatever the first left in the row. Both
    // must succeed with an empty error stream, so a warning on either opening fails the test.
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        ASSERT_EQ(designer({"blank", "--headless"}, libraries), host::kSuccess) << err_.str();
        EXPECT_TRUE(said("closed w_edit\n")) << out_.str();
        EXPECT_EQ(err_.str(), "");
    }
    StoredRows rows(dir_ / "plandesk_demo.db");
    const rt::Blob seeded = rows.layout("blank");
    // The stored layout is searched for a detail band, which shows that the row no longer holds
    // the null it was given.
    EXPECT_NE(std::string(reinterpret_cast<const char*>(seeded.data()), seeded.size()).find("detail("),
              std::string::npos);
}

TEST_F(HostDesigner, ScreenshotRunAnswersEveryBoxWithItsDefaultAndEnds) {
#ifndef HOST_QT_SCREEN
    GTEST_SKIP() << "this build has no Qt presenter";
#else
    ASSERT_NO_FATAL_FAILURE(store_asking_report());
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // a run on an X display (Xvfb) keeps it
    // Without a script the unexpected box gives kScriptError, not the kUnexpectedInteraction of a
    // scripted run. The question does not stop the run: the picture is still saved and the window
    // closed.
    EXPECT_EQ(designer({"ask_me", "--screenshot", "ask.png"}), host::kScriptError);
    EXPECT_TRUE(complained("unexpected message box \"test\": \"opening ask_me\" [Yes/No/Cancel]")) << err_.str();
    EXPECT_TRUE(said("screenshot saved to")) << out_.str();
    EXPECT_TRUE(said("closed w_edit\n")) << out_.str();
    EXPECT_TRUE(is_png(dir_ / "ask.png"));
#endif
}

TEST_F(HostDesigner, DesignerLibraryShowsTheGroupedDemoBill) {
    const std::string libraries = "plandesk;kest_public;service";
    const int headless = designer({"sales_bill_by_dept", "--headless"}, libraries);
    // Only the missing window class leads to a skip. Any other load error falls through to the
    // assertion below and fails, so a broken library is not mistaken for an absent one.
    if (headless == host::kLoadOrUsageError && complained("no window class w_edit"))
        GTEST_SKIP() << "the designer library registers no w_edit";
    ASSERT_EQ(headless, host::kSuccess) << err_.str();
    EXPECT_TRUE(said("<sales_bill_by_dept>")) << out_.str();  // the title names the report
    EXPECT_TRUE(said("closed w_edit\n")) << out_.str();
#ifdef HOST_QT_SCREEN
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // a run on an X display (Xvfb) keeps it
    // The same report is opened again with the real presenter, so the title check covers both ways
    // of showing the window.
    ASSERT_EQ(designer({"sales_bill_by_dept", "--screenshot", "bill.png"}, libraries), host::kSuccess) << err_.str();
    EXPECT_TRUE(said("<sales_bill_by_dept>")) << out_.str();
    EXPECT_TRUE(is_png(dir_ / "bill.png"));
#endif
}

}  // namespace
