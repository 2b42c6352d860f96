// Reading designer scripts: what each line becomes, and the errors that name the line and column.
#include "host/designer_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "host/script_actions.h"

namespace {

using Kind = host::ScriptAction::Kind;

// Parses small scripts with host::parse_script and compares either the resulting actions or the
// exact error text. A single line goes through only, which wraps it into a script and hands back
// its one action, so a check states an input and the fields it fills. Error, block and nesting
// cases call parse_script directly, since they expect a message or need several lines. No action
// is carried out: the tests stop at the parsed Script.
host::ScriptAction only(const std::string& line) {
    host::Script s;
    const std::string e = host::parse_script("s.txt", line + "\n", s);
    EXPECT_EQ(e, "") << line;
    EXPECT_EQ(s.actions.size(), 1u) << line;
    // EXPECT_EQ lets the function go on after a failure, so an empty list yields a default action
    // instead of calling front() on nothing.
    return s.actions.empty() ? host::ScriptAction{} : s.actions.front();
}

TEST(DesignerScript, LinesBecomeTheirActions) {
    auto a = only("press 10 -20 shift ctrl");
    EXPECT_EQ(a.kind, Kind::press);
    EXPECT_EQ(a.point.x, 10);
    EXPECT_EQ(a.point.y, -20);
    EXPECT_TRUE(a.ctrl && a.shift);

    a = only("  dblclick @title_t");
    EXPECT_EQ(a.kind, Kind::dblclick);
    EXPECT_EQ(a.point.object, "title_t");
    // The column counts from 1 and belongs to the argument, not the action word: two blanks, eight
    // letters and a blank put the @ at 12.
    EXPECT_EQ(a.column, 12);

    a = only("key ctrl+shift+F12 repeat 20");
    // F1 is 112 in the Windows virtual-key codes, so F12 is 112 + 11 = 123. A letter key takes the
    // code of its capital, so c gives 'C', and Delete is 46.
    EXPECT_EQ(a.key, 123);
    EXPECT_TRUE(a.ctrl && a.shift);
    EXPECT_EQ(a.repeat, 20);
    EXPECT_EQ(only("key c").key, 'C');
    EXPECT_EQ(only("key delete").key, 46);

    // The raw string hands the backslashes to the reader unchanged, so it is the reader that turns
    // \n into a line break and drops the backslash before a quote or another backslash.
    a = only(R"(type mle_1 "two\nlines \"quoted\" \\ 汉字")");
    EXPECT_EQ(a.text, "mle_1");
    EXPECT_EQ(a.value, "two\nlines \"quoted\" \\ 汉字");

    a = only("answer 退出前是否保存 2");
    EXPECT_EQ(a.text, "退出前是否保存");
    EXPECT_EQ(a.number, 2);

    EXPECT_EQ(only("save-dialog cancel").text, "");
    EXPECT_EQ(only("save-dialog \"cancel\"").text, "cancel");  // a file of that name
    EXPECT_EQ(only("popup none").text, "");
    EXPECT_EQ(only("menu 文件/保存").text, "文件/保存");
    a = only("print describe \"title_t.x title_t.y\"");
    EXPECT_EQ(a.text, "describe");
    EXPECT_EQ(a.value, "title_t.x title_t.y");

    a = only("click dw_1 @b_ok");  // an object of a DataWindow control, not the canvas
    EXPECT_EQ(a.text, "dw_1");
    EXPECT_EQ(a.point.object, "b_ok");
    EXPECT_EQ(only("click @b_ok").text, "");
    a = only("drag dw_10 3 to dw_4 2");
    EXPECT_EQ(a.kind, Kind::drag);
    EXPECT_EQ(a.text, "dw_10");
    EXPECT_EQ(a.point.row, 3);
    EXPECT_EQ(a.target, "dw_4");
    EXPECT_EQ(a.target_row, 2);
    a = only("drag uo_1 @title to dw_4");
    EXPECT_EQ(a.point.object, "title");
    // Without a number after the target control the row stays 0, a value that a script cannot
    // state, because written rows count from 1.
    EXPECT_EQ(a.target_row, 0);
    a = only("select ddlb_pre \"75%\"");
    EXPECT_EQ(a.kind, Kind::select);
    EXPECT_EQ(a.value, "75%");
    EXPECT_EQ(only("print checked 字型/粗体").value, "字型/粗体");
    EXPECT_EQ(only("print rows dw_4").value, "dw_4");
}

// Every action of the table has its line in the README's table of actions.
TEST(DesignerScript, EveryActionIsInTheReadme) {
    std::ifstream in(std::string(HOST_SOURCE_DIR) + "/../README.md");
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(readme.empty());
    for (const auto& action : host::script_actions())
        EXPECT_NE(readme.find(std::string(action.syntax)), std::string::npos) << action.syntax;
}

TEST(DesignerScript, BlocksCommentsAndBlankLines) {
    // One script mixes a byte order mark, CRLF and LF line ends, indentation and nested blocks.
    // The word end closes a block without becoming an action, so w_dialog holds three: type, the
    // inner in, and button.
    host::Script s;
    ASSERT_EQ(host::parse_script("s.txt",
                                 "\xEF\xBB\xBF# a comment\n\nin w_dialog\r\n  type mle_1 abc\r\n  in w_inner\n"
                                 "    button cb_ok\n  end\n  button cb_ok\nend\nprint title\n",
                                 s),
              "");
    ASSERT_EQ(s.actions.size(), 2u);
    ASSERT_EQ(s.actions[0].kind, Kind::in);
    EXPECT_EQ(s.actions[0].text, "w_dialog");
    ASSERT_EQ(s.actions[0].block.size(), 3u);
    EXPECT_EQ(s.actions[0].block[1].block.size(), 1u);
    EXPECT_EQ(s.actions[0].block[2].line, 8);
    EXPECT_EQ(s.actions[1].kind, Kind::print);
}

TEST(DesignerScript, BadLinesNameTheLineAndColumn) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Columns count characters, not bytes: 保存 takes columns 8 and 9 of its line, so the missing
    // BUTTON is reported at 10, just past the end. A long word repeated in a message is cut to 200
    // characters plus an ellipsis. An open block is reported at its in, and broken UTF-8 at the
    // column where the broken character starts.
    const Case cases[] = {
        {"print title\nfrobnicate 1 2\n", "s.txt:2:1: unknown action: frobnicate"},
        {"\"press\" 1 2\n", "s.txt:1:1: unknown action: press"},
        {"press 10\n", "s.txt:1:9: missing argument: Y"},
        {"press\n", "s.txt:1:6: missing argument: X Y or @NAME"},
        {"click 1 2 alt\n", "s.txt:1:11: too many arguments: alt"},
        {"move x 2\n", "s.txt:1:6: X must be a whole number: x"},
        {"key hyper+a\n", "s.txt:1:5: unknown modifier: hyper (ctrl or shift)"},
        {"key f13\n", "s.txt:1:5: unknown key: f13"},
        {"key left repeat 0\n", "s.txt:1:17: the repeat count must be a whole number from 1: 0"},
        {"answer 保存\n", "s.txt:1:10: missing argument: BUTTON"},
        {"answer 保存 yes\n", "s.txt:1:11: BUTTON must be a whole number from 1: yes"},
        {"type mle_1 \"open\n", "s.txt:1:12: the quoted text is not closed"},
        {"type mle_1 \"a\\q\"\n", "s.txt:1:14: unknown escape \\q"},
        {"type mle_1 \"a\"b\n", "s.txt:1:15: a blank must follow the closing quote"},
        {"print everything\n",
         "s.txt:1:7: cannot print everything (syntax, describe EXPR, title, status, selection, "
         "boxes, modified, checked PATH, rows CONTROL, picture FILE or file PATH)"},
        {"print checked\n", "s.txt:1:14: missing argument: PATH"},
        {"select lb_1\n", "s.txt:1:12: missing argument: TEXT"},
        {"drag dw_1 x to dw_2\n", "s.txt:1:11: ROW must be a whole number from 1: x"},
        {"drag dw_1 2 onto dw_2\n", "s.txt:1:13: expected \"to\", found: onto"},
        {"drag dw_1 2 to\n", "s.txt:1:15: missing argument: the CONTROL to drop on"},
        {"drag dw_1 @a to dw_2 0\n", "s.txt:1:22: ROW must be a whole number from 1: 0"},
        {std::string(300, 'x') + "\n", "s.txt:1:1: unknown action: " + std::string(200, 'x') + "…"},
        {"wait " + std::string(250, 'y') + "\n", "s.txt:1:6: too many arguments: " + std::string(200, 'y') + "…"},
        {"print describe\n", "s.txt:1:15: missing argument: EXPR"},
        {"print picture\n", "s.txt:1:14: missing argument: FILE"},
        {"print file\n", "s.txt:1:11: missing argument: PATH"},
        {"tab 0\n", "s.txt:1:5: N must be a whole number from 1: 0"},
        {"wait 5\n", "s.txt:1:6: too many arguments: 5"},
        {"end\n", "s.txt:1:1: end without in"},
        {"print title\nin w_dialog\nbutton cb_ok\n", "s.txt:2:1: in without end"},
        {"print title\ntype t \"caf\xE9\"\n", "s.txt:2:12: the script is not UTF-8"},
        {"type t \"\xE6\xB1\"\n", "s.txt:1:9: the script is not UTF-8"},  // a character cut short
        {"type t \"\xC0\xAF\"\n", "s.txt:1:9: the script is not UTF-8"},  // an overlong form
    };
    for (const auto& c : cases) {
        host::Script s;
        EXPECT_EQ(host::parse_script("s.txt", c.text, s), c.error) << c.text;
    }
}

// A comment line is skipped before it is read, whatever it holds; the nesting of blocks is bounded.
TEST(DesignerScript, CommentLinesAreSkippedWholeAndNestingIsBounded) {
    host::Script s;
    ASSERT_EQ(host::parse_script("s.txt", "# a lone \" in a comment\n  # \"\\q\nwait\n", s), "");
    EXPECT_EQ(s.actions.size(), 1u);

    const auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += "in w_dialog\n";
        for (std::size_t i = 0; i < depth; ++i) text += "end\n";
        return text;
    };
    EXPECT_EQ(host::parse_script("s.txt", nested(host::kMostNestedBlocks), s), "");
    EXPECT_EQ(host::parse_script("s.txt", nested(host::kMostNestedBlocks + 1), s),
              "s.txt:65:1: more than 64 nested in ... end blocks");
    EXPECT_EQ(host::parse_script("s.txt", nested(100000), s), "s.txt:65:1: more than 64 nested in ... end blocks");
}

}  // namespace
