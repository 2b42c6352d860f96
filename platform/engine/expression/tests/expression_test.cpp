// The expression language: values of a table of texts over a few rows, refusals with their positions,
// aggregates over all rows and groups, and faults that answer an error or a null instead of crashing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/expression/expression.h"
#include "platform/runtime/value/value_text.h"

namespace dw::expr {
namespace {

// Rows: (region, amount, name); grouped by region.
class TableRows : public RowAccess {
public:
    // Stored from index 0, while the expression language numbers rows from 1; item does the shift.
    std::vector<std::vector<rt::Value>> rows;
    // The row that currentrow() answers. 0 matches no row, so a test that compares it with
    // getrow() has to set it.
    std::int32_t current = 0;
    std::int32_t row_count() const override { return static_cast<std::int32_t>(rows.size()); }
    rt::Value item(std::int32_t row, std::size_t column) const override {
        // A row outside the table reads as null rather than indexing the vector. The cases that
        // evaluate amount at row 9 of five depend on it.
        if (row < 1 || row > row_count()) return {};
        return rows[static_cast<std::size_t>(row - 1)][column];
    }
    std::int32_t current_row() const override { return current; }
    std::vector<std::size_t> group_columns(int level) const override {
        // Only level 1 has a key, the region column; any other level answers an empty list.
        if (level == 1) return {0};
        return {};
    }
    rt::String describe(const rt::String& path) const override {
        // One known path gives a number's text, so integer(describe("t_1.width")) >= 100 can hold;
        // any other path gives "!".
        return path.view() == u"t_1.width" ? rt::String(u"120") : rt::String(u"!");
    }
};

Schema schema() { return Schema{{u"region", u"amount", u"name"}, nullptr}; }

// Amounts are given in hundredths, so 1050 is 10.50. The east rows add up to 10.50 + 2.50 = 13,
// the west rows to 10.00 + 0.01 + 0.99 = 11, and all five to 24; the aggregate tests expect these
// sums. Changing a row here changes their expected values.
TableRows sample() {
    TableRows t;
    auto row = [](const char16_t* region, std::int64_t cents, const char16_t* name) {
        return std::vector<rt::Value>{rt::Value(rt::String(region)), rt::Value(rt::Decimal(cents, 2)),
                                      rt::Value(rt::String(name))};
    };
    t.rows = {row(u"east", 1050, u"Ann"), row(u"east", 250, u"Bob"), row(u"west", 1000, u"Cy"),
              row(u"west", 1, u" Di "), row(u"west", 99, u"Ed")};
    t.current = 2;
    return t;
}

// Folds each outcome into one string so that a table can expect any of them: "refused: " when the
// text does not compile, "error: " when evaluation fails, "null" for a null value, otherwise the
// value's text. The group is the range used by aggregates that name none, with 0 meaning all rows.
// Each call has its own evaluator, so no case depends on an earlier one.
rt::String text_at(const TableRows& rows, std::u16string_view text, std::int32_t row, int group = 0) {
    Error error;
    auto e = Expression::compile(text, schema(), &error);
    if (!e) return rt::String(u"refused: ") + error.message;
    Evaluator ev(rows, group);
    Result r = ev.evaluate(*e, row);
    if (!r.ok()) return rt::String(u"error: ") + *r.error;
    if (r.value.is_null()) return u"null";
    return rt::text::to_text(r.value);
}

TEST(Expression, TableOfValuesAtARow) {
    const TableRows rows = sample();
    struct Case {
        std::u16string_view text;
        std::int32_t row;
        std::u16string_view expected;
    };
    // Some results show a rule. -2 ^ 2 is -4 because the power binds before the minus sign. rgb
    // puts red in the lowest byte, so rgb(255,126,0) is 255 + 126 * 256 = 32511. #2 reads the
    // second column, 2.5 at row 2. A tilde escapes a quote inside a text but is refused outside
    // one. Division by zero gives null, not an error.
    const Case cases[] = {
        {u"1 + 2 * 3", 1, u"7"},
        {u"(1 + 2) * 3", 1, u"9"},
        {u"-2 ^ 2", 1, u"-4"},
        {u"7 / 2", 1, u"3.5"},
        {u"amount * 2", 1, u"21"},
        {u"#2 + 1", 2, u"3.5"},
        {u"'共 ' + name + \" 人\"", 1, u"共 Ann 人"},
        {u"AMOUNT > 5 and region = 'east'", 1, u"true"},
        {u"not (amount > 5) or false", 2, u"true"},
        {u"amount <> 2.5", 2, u"false"},
        {u"if(getrow() = currentrow(), rgb(255,126,0), rgb(255,255,255))", 2, u"32511"},
        {u"if(getrow() = currentrow(), rgb(255,126,0), rgb(255,255,255))", 1, u"16777215"},
        {u"IF(integer(describe(\"t_1.width\")) >= 100, 3248341240, 0)", 1, u"3248341240"},
        {u"upper(left(name, 2)) + lower(right('XYZ', 1))", 1, u"ANz"},
        {u"'[' + trim(name) + '|' + lefttrim(name) + '|' + righttrim(name) + ']'", 4, u"[Di|Di | Di]"},
        {u"len(fill('ab', 5)) + len(space(3))", 1, u"8"},
        {u"asc('A') + len(char(66))", 1, u"66"},
        {u"round(2.345, 2)", 1, u"2.35"},
        {u"abs(-3) + sqrt(16) + logten(100)", 1, u"9"},
        {u"string(1234.5, '##0.00')", 1, u"1234.50"},
        {u"string(date('2024-03-09'), 'YYYY年M月D日')", 1, u"2024年3月9日"},
        {u"year(date(2024, 3, 9)) + month(date('2024-03-09')) + day(date('2024-03-09'))", 1, u"2036"},
        {u"number('12.5') + long('7') + integer(3.9)", 1, u"22.5"},
        {u"isnull(amount)", 9, u"true"},
        {u"amount", 9, u"null"},
        {u"1 / 0", 1, u"null"},
        {u"mid('abcdef', 2, 3) + string(pos('abc', 'c'))", 1, u"bcd3"},
        {u"~'x~' + 'a~~b'", 1, u"refused: 无效的字符"},
        {u"'it~'s'", 1, u"it's"},
        {u"'共 ' + 2 + ' 页'", 1, u"共 2 页"},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after one fails; the text is added to
    // the message to tell which one it was.
    for (const auto& c : cases) {
        EXPECT_EQ(text_at(rows, c.text, c.row).str(), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(Expression, PrecedenceLevelsAndAssociativity) {
    const TableRows rows = sample();
    struct Case {
        std::u16string_view text;
        std::u16string_view expected;
    };
    // Each value tells the right grouping from the wrong one: grouped the other way, the
    // subtractions would give 11, the divisions 18 and the powers 64. If "or" bound tighter than
    // "and", the first case would be false.
    const Case cases[] = {
        {u"1 = 1 or 1 = 2 and 1 = 2", u"true"},  // and binds tighter than or
        {u"not 1 = 2", u"true"},                 // not takes the whole comparison
        {u"not not 1 = 1", u"true"},
        {u"1 + 2 > 2 and 2 * 3 = 6", u"true"},
        {u"10 - 2 - 3", u"5"},  // left to right
        {u"12 / 2 / 3", u"2"},
        {u"2 ^ 3 ^ 2", u"512"},  // powers right to left
        {u"2 * -3 + 1", u"-5"},
        {u"1 +", u"refused: 表达式不完整"},
        {u"1 = = 1", u"refused: 语法错误"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_at(rows, c.text, 1).str(), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(Expression, RefusalsNameTheirPosition) {
    struct Case {
        std::u16string_view text;
        std::size_t position;
        std::u16string_view message_start;
    };
    // Positions count from 0 and point at the part to blame. An unfinished text is refused at its
    // end, so "1 +" gives 3, its length, and the empty text gives 0. An open quote is blamed where
    // it starts, a wrong argument count at the function's name, and a nested aggregate at the
    // inner call, 4 in sum(sum(amount)). A name in Chinese characters reads as a column name, not
    // as an invalid character.
    const Case cases[] = {
        {u"amount + nosuch", 9, u"未知列"},
        {u"lefttrime(name)", 0, u"未知函数"},
        {u"left(name)", 0, u"参数个数错误"},
        {u"1 +", 3, u"表达式不完整"},
        {u"(1 + 2", 6, u"表达式不完整"},
        {u"'open", 0, u"引号不匹配"},
        {u"1 2", 2, u"语法错误"},
        {u"sum(sum(amount))", 4, u"聚合函数不能嵌套"},
        {u"sum(amount for everything)", 15, u"语法错误"},
        {u"#9 + 1", 0, u"无效的列号"},
        {u"名字 = 1", 0, u"未知列"},
        {u"amount @ 2", 7, u"无效的字符"},
        {u"", 0, u"表达式不完整"},
    };
    // check answers the error, or nothing when the text compiles.
    for (const auto& c : cases) {
        auto error = Expression::check(c.text, schema());
        // ASSERT is needed here because the next lines dereference the error.
        ASSERT_TRUE(error) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(error->position, c.position) << std::string(c.text.begin(), c.text.end());
        // Only the start is compared, since a message may go on with the offending name.
        EXPECT_TRUE(error->message.view().starts_with(c.message_start)) << error->message.to_utf8();
    }
}

TEST(Expression, PositionsCountUtf16Units) {
    // "𝔸" is two UTF-16 units, so the unknown column after it starts at unit 7.
    auto error = Expression::check(u"'𝔸' + bad", schema());
    ASSERT_TRUE(error);
    // The count is one unit for each quote, two for the letter between them and three for " + ",
    // which makes 7.
    EXPECT_EQ(error->position, 7u);
    // The text shown to a user counts from 1, so position 7 is printed as 8.
    EXPECT_EQ(error->text().str(), u"未知列 bad (位置 8)");
}

TEST(Expression, AggregatesOverAllRowsAndGroups) {
    const TableRows rows = sample();
    // The row passed in does not matter for a range of all rows; for group 1 it picks the group,
    // so rows 1 and 4 answer different sums below.
    EXPECT_EQ(text_at(rows, u"sum(amount for all)", 1).str(), u"24");
    EXPECT_EQ(text_at(rows, u"sum(amount for group 1)", 1).str(), u"13");
    EXPECT_EQ(text_at(rows, u"sum(amount for group 1)", 4).str(), u"11");
    EXPECT_EQ(text_at(rows, u"count(name for group 1)", 5).str(), u"3");
    EXPECT_EQ(text_at(rows, u"max(amount for group 1)", 3).str(), u"10");
    // The name " Di " wins because its leading space sorts before the letters that start the other
    // names.
    EXPECT_EQ(text_at(rows, u"min(name for all)", 3).str(), u" Di ");
    EXPECT_EQ(text_at(rows, u"avg(amount for group 1)", 1).str(), u"6.5");
    // without a range: the evaluator's default (all rows here, group 1 in a group band)
    EXPECT_EQ(text_at(rows, u"sum(amount)", 1, 0).str(), u"24");
    EXPECT_EQ(text_at(rows, u"sum(amount)", 4, 1).str(), u"11");
    // The doubled amounts add up to 48, and 48 / 5 rows is 9.6; an aggregate may take a whole
    // expression as its argument.
    EXPECT_EQ(text_at(rows, u"sum(amount * 2) / count(amount)", 1).str(), u"9.6");
    // With no rows a count is 0 but a sum is null, so the two must not share one empty result.
    TableRows none;
    EXPECT_EQ(text_at(none, u"count(amount for all)", 0).str(), u"0");
    EXPECT_EQ(text_at(none, u"sum(amount for all)", 0).str(), u"null");
}

// A group is a run of rows with equal keys (a key that comes again later starts a group of its own, nulls
// group together), whichever of its rows one evaluator is asked about first.
TEST(Expression, GroupsAreRunsOfEqualKeysWhicheverRowIsAskedFirst) {
    TableRows rows;
    const rt::Value east(rt::String(u"east")), west(rt::String(u"west")), none;
    // Rows 1-2, 3, 4-5 and 6 form the runs. The amounts equal the row numbers, so the sums are 1 +
    // 2 = 3, 3, 4 + 5 = 9 and 6. East in row 6 does not join rows 1 and 2, which would have given
    // 9.
    const rt::Value regions[] = {east, east, west, none, none, east};
    for (std::int64_t n = 1; n <= 6; ++n)
        rows.rows.push_back({regions[n - 1], rt::Value(rt::Decimal(n, 0)), rt::Value(rt::String(u"x"))});
    auto sum = Expression::compile(u"sum(amount for group 1)", schema(), nullptr);
    ASSERT_TRUE(sum);
    struct Case {
        std::int32_t row;
        const char16_t* expected;
    };
    // The order jumps back and forth on purpose: the first question lands in the middle of the
    // table, at the second row of its run.
    const Case cases[] = {{5, u"9"}, {1, u"3"}, {6, u"6"}, {3, u"3"}, {2, u"3"}, {4, u"9"}};
    // One evaluator serves all the cases, so whatever it keeps from one row must not spoil the
    // next; text_at repeats each case with a fresh evaluator for comparison.
    Evaluator ev(rows);
    for (const Case& c : cases) {
        const Result r = ev.evaluate(*sum, c.row);
        ASSERT_TRUE(r.ok()) << c.row;
        EXPECT_EQ(rt::text::to_text(r.value).str(), c.expected) << c.row;
        EXPECT_EQ(text_at(rows, u"sum(amount for group 1)", c.row).str(), c.expected) << c.row;
    }
    // Both ends of the range are row numbers and belong to the group.
    EXPECT_EQ(ev.group_range(1, 4), (std::pair<std::int32_t, std::int32_t>{4, 5}));
    EXPECT_EQ(ev.group_range(1, 99), (std::pair<std::int32_t, std::int32_t>{6, 6})) << "a row past the end: the last";
}

TEST(Expression, WrongTypesAnswerAnErrorNotACrash) {
    const TableRows rows = sample();
    // These texts all compile, since the expected prefix is "error: " and not "refused: "; the
    // fault shows only on evaluation. The last one has valid operand types, but its product is too
    // large for a number.
    for (std::u16string_view text :
         {u"name * 2", u"'a' + date('2024-01-01')", u"upper(amount)", u"sum(name for all)", u"name > 1",
          u"if(name, 1, 2)", u"99999999999999999999999999 * 99999999999999999999999"}) {
        EXPECT_TRUE(text_at(rows, text, 1).view().starts_with(u"error: ")) << std::string(text.begin(), text.end());
    }
}

TEST(Expression, TextBuildersStopAtTheBoundOfTheRows) {
    struct Bounded : TableRows {
        // A bound this small lets the cases sit exactly on it and one past it.
        std::size_t max_text_length() const override { return 8; }
    };
    Bounded rows;
    // Only the rows are copied; the current row stays 0, which none of these texts reads.
    rows.rows = sample().rows;
    const char16_t* kTooLong = u"error: 文本超出最大长度";
    struct Case {
        std::u16string_view text;
        std::u16string_view expected;
    };
    // Eight characters pass and nine fail, whether they come from space, fill or joining: "Ann" +
    // 12345 is 3 + 5 = 8, and one more digit is too many. Filling with an empty text gives an
    // empty text, however large the count. The untaken branch space(100) raises no error, so if
    // must evaluate only the branch it chooses.
    const Case cases[] = {
        {u"len(space(8))", u"8"},
        {u"space(9)", kTooLong},
        {u"len(fill('abc', 8))", u"8"},
        {u"fill('abc', 9)", kTooLong},
        {u"fill('', 100000)", u""},
        {u"'abcd' + 'efgh'", u"abcdefgh"},
        {u"'abcd' + 'efghi'", kTooLong},
        {u"name + 12345", u"Ann12345"},  // row 1: "Ann" and a number's text
        {u"name + 123456", kTooLong},
        {u"if(getrow() = 1, 'short', space(100))", u"short"},
        {u"len(trim(space(8) + ''))", u"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.text).to_utf8());
        EXPECT_EQ(text_at(rows, c.text, 1).to_utf8(), rt::String(c.expected).to_utf8());
    }
}

TEST(Expression, HostFunctionsByName) {
    HostFunctions host;
    // Registered in lower case and called in upper case below, so the lookup of a function's name
    // ignores case.
    host.add(u"f_sys_chineseamount", HostFunction{1, 1, [](std::span<const rt::Value> a) {
                                                      return rt::Value(rt::String(u"金额") + rt::text::to_text(a[0]));
                                                  }});
    Schema s = schema();
    // The schema holds a plain pointer, so the host must outlive its use; here both live to the
    // end of the test.
    s.host = &host;
    auto e = Expression::compile(u"F_SYS_CHINESEAMOUNT(amount)", s, nullptr);
    ASSERT_TRUE(e);
    const TableRows rows = sample();
    Evaluator ev(rows);
    EXPECT_EQ(rt::text::to_text(ev.evaluate(*e, 1).value).str(), u"金额10.5");
    // A wrong argument count is refused at compile time, before the host function could run.
    auto refused = Expression::check(u"f_sys_chineseamount(1, 2)", s);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->message.view().starts_with(u"参数个数错误"));
    EXPECT_TRUE(Expression::check(u"f_sys_chineseamount(1)", schema()));  // not registered there
}

TEST(Expression, ComputedFieldsStandForTheirExpressions) {
    Schema s = schema();
    // Answers a field's expression text with the group level its aggregates use by default, or
    // nothing for an unknown name. The comparisons are exact, yet C_DOUBLE is found below, so
    // names arrive here in lower case.
    s.computed = [](std::u16string_view name) -> std::optional<std::pair<rt::String, int>> {
        if (name == u"c_double") return std::make_pair(rt::String(u"amount * 2"), 0);
        if (name == u"c_group") return std::make_pair(rt::String(u"sum(amount)"), 1);
        if (name == u"c_loop") return std::make_pair(rt::String(u"c_loop + 1"), 0);
        if (name == u"c_bad") return std::make_pair(rt::String(u"amount +"), 0);
        return std::nullopt;
    };
    auto e = Expression::compile(u"C_DOUBLE + 1", s, nullptr);
    ASSERT_TRUE(e);
    const TableRows rows = sample();
    Evaluator ev(rows);
    // Row 1 holds 10.5, so the field gives 21 and the whole expression 22.
    EXPECT_EQ(rt::text::to_text(ev.evaluate(*e, 1).value).str(), u"22");
    auto share = Expression::compile(u"c_group / sum(amount)", s, nullptr);  // the field keeps its group
    ASSERT_TRUE(share);
    // 13 for the east group divided by 24 for all rows is 0.541666..., so only the leading digits
    // are compared.
    EXPECT_EQ(rt::text::to_text(ev.evaluate(*share, 1).value).str().substr(0, 6), u"0.5416");
    // One field refers to itself and would expand without end; the other's own text is incomplete.
    for (std::u16string_view text : {u"c_loop", u"1 + c_bad"}) {
        auto error = Expression::check(text, s);
        ASSERT_TRUE(error);
        // The error points at the field's name in the outer text, 0 and 4 here, not at a place
        // inside the field's expression, which the user of the outer text does not see.
        EXPECT_EQ(error->position, text.find(u'c'));
    }
}

TEST(Expression, DeepNestingIsRefusedNotOverflowed) {
    // Builds if(amount > 0, if(amount > 1, ... 1, 0), 0), with the compared digit starting over
    // after 9.
    std::u16string nested;
    for (int i = 0; i < 40; ++i)
        nested += u"if(amount > " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) + u", ";
    nested += u"1";
    for (int i = 0; i < 40; ++i) nested += u", 0)";
    ASSERT_FALSE(Expression::check(nested, schema()));  // forty nested calls are fine

    // Far past the limit, so the parser has to stop at its bound and not recurse to the bottom.
    std::u16string text(5000, u'(');
    text += u"1";
    text += std::u16string(5000, u')');
    auto error = Expression::check(text, schema());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message.str(), u"表达式嵌套过深");
}

TEST(Expression, NestingIsBoundedAtSixtyFourParenthesesOrCalls) {
    const auto parens = [](std::size_t n) { return std::u16string(n, u'(') + u"1" + std::u16string(n, u')'); };
    // The innermost -1 adds a minus sign under the calls; since 64 calls still pass, the sign does
    // not count as a level.
    const auto calls = [](std::size_t n) {
        std::u16string t;
        for (std::size_t i = 0; i < n; ++i) t += u"abs(";
        return t + u"-1" + std::u16string(n, u')');
    };
    // Alternates calls and parentheses. 65 levels hold 33 calls and 32 parentheses, so separate
    // counters for the two would let it through; the refusal shows that they share one.
    const auto mixed = [](std::size_t n) {
        std::u16string t;
        for (std::size_t i = 0; i < n; ++i) t += i % 2 ? u"(" : u"abs(";
        return t + u"1" + std::u16string(n, u')');
    };
    using Make = std::function<std::u16string(std::size_t)>;
    // Lambdas each have their own type, so they are wrapped in std::function to stand in one list.
    for (const Make& make : {Make(parens), Make(calls), Make(mixed)}) {
        // 64 levels are the last accepted and 65 the first refused, which pins the bound from both
        // sides.
        EXPECT_FALSE(Expression::check(make(64), schema()));
        const auto error = Expression::check(make(65), schema());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message.str(), u"表达式嵌套过深");
    }
}

}  // namespace
}  // namespace dw::expr
