// The capital amounts and dates against the tables of amounts they must give.
#include "shared/chinese/capital_amount.h"

#include <gtest/gtest.h>

#include "platform/runtime/object/runtime.h"

namespace {

// The parse result is dereferenced unchecked, so each amount literal must parse. Going through
// text keeps 1.005 exact, which a double literal could not, and the halfway cases depend on that.
rt::Decimal dec(const char16_t* text) { return *rt::Decimal::parse(text); }
std::string utf8(const rt::String& s) { return s.to_utf8(); }

// gv_lang published as the host does, for the lifetime of one test.
class LangScope {
public:
    // The runtime is given the address of lang_, not of the constructor's argument, so the
    // published value lives as long as this object. The destructor withdraws it before the members
    // are destroyed.
    explicit LangScope(rt::Value lang) : lang_(std::move(lang)) { scope_.runtime().publish_global(u"gv_lang", &lang_); }
    ~LangScope() { scope_.runtime().publish_global(u"gv_lang", nullptr); }

private:
    // Declared before lang_ so that the runtime scope is set up first and torn down last.
    rt::Runtime::Scope scope_;
    rt::Value lang_;
};

struct AmountCase {
    const char16_t* amount;
    const char* words;
};

// Amounts are spoken from their two-decimal text. "10.50" first gives 壹拾元伍角零; the last 零 is
// dropped, and because the units digit is 0 a 零 goes in before 伍角, giving 壹拾元零伍角整. The limit of 12
// characters counts sign and point, so 999999999.99 still has words while -100000000.00, with 13,
// has none.
constexpr AmountCase kSimplified[] = {
    {u"0", ""},
    {u"1", "壹元整"},
    {u"1.5", "壹元伍角整"},
    {u"1.05", "壹元零伍分"},
    {u"10", "壹拾元整"},
    {u"10.5", "壹拾元零伍角整"},
    {u"10.05", "壹拾元零伍分"},
    {u"10.55", "壹拾元零伍角伍分"},
    {u"101.01", "壹佰零壹元零壹分"},
    {u"123.45", "壹佰贰拾叁元肆角伍分"},
    {u"1010", "壹仟零壹拾元整"},
    {u"1010.5", "壹仟零壹拾元零伍角整"},
    {u"10001", "壹万零壹元整"},
    {u"40000.4", "肆万元零肆角整"},
    {u"100100", "壹拾万零壹佰元整"},
    {u"1050000", "壹佰零伍万元整"},
    {u"10000500", "壹仟万零伍佰元整"},
    {u"10050000", "壹仟零伍万元整"},
    {u"12340000", "壹仟贰佰叁拾肆万元整"},
    {u"12345678.9", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元玖角整"},
    {u"100000001", "壹亿零壹元整"},
    {u"200000000.2", "贰亿元零贰角整"},
    {u"999999999.99", "玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
    {u"1000000000", ""},
    {u"-1.5", "负壹元伍角整"},
    {u"-99999999.99", "负玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
    {u"-100000000", ""},
    // below one yuan the text starts at the first non-zero unit; a rounded zero reads as nothing
    {u"0.5", "伍角整"},
    {u"0.05", "伍分"},
    {u"0.55", "伍角伍分"},
    {u"-0.5", "负伍角整"},
    {u"0.004", ""},
    // halfway rounds away from zero
    {u"1.005", "壹元零壹分"},
    {u"999999999.995", ""},
};

TEST(CapitalAmount, SimplifiedTenThousandWhenLangIsOne) {
    LangScope lang(rt::Value(rt::String(u"1")));
    for (const auto& c : kSimplified) EXPECT_EQ(utf8(f_chnmoney(dec(c.amount))), c.words) << utf8(c.amount);
    EXPECT_EQ(utf8(f_chnmoney(rt::Decimal::null())), "");
}

TEST(CapitalAmount, TraditionalTenThousandForAnyOtherLang) {
    // The comparison with "1" is exact, so a leading blank, a null text and an empty value all
    // select 萬.
    for (const rt::Value& lang :
         {rt::Value(rt::String(u"0")), rt::Value(rt::String(u" 1")), rt::Value(rt::String::null()), rt::Value()}) {
        LangScope scope(lang);
        EXPECT_EQ(utf8(f_chnmoney(dec(u"12345678.9"))), "壹仟贰佰叁拾肆萬伍仟陆佰柒拾捌元玖角整");
        EXPECT_EQ(utf8(f_chnmoney(dec(u"10001"))), "壹萬零壹元整");
        // No digit stands at the ten-thousands place, so the words hold neither 万 nor 萬.
        EXPECT_EQ(utf8(f_chnmoney(dec(u"200000000.2"))), "贰亿元零贰角整");
    }
}

TEST(CapitalAmount, BignumAlwaysWritesSimplifiedTenThousand) {
    // Published as "0", which makes f_chnmoney write 萬, to show that f_bignum ignores it.
    LangScope lang(rt::Value(rt::String(u"0")));
    constexpr AmountCase kCases[] = {
        {u"1", "壹元整"},
        {u"10.05", "壹拾元零伍分"},
        {u"1010000", "壹佰零壹万元整"},
        {u"12345678", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元整"},
        {u"100010000", "壹亿零壹万元整"},
        {u"999999999.99", "玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {u"-5.5", "负伍元伍角整"},
        {u"0", ""},
        {u"1000000000", ""},
        {u"0.5", "伍角整"},
    };
    for (const auto& c : kCases) EXPECT_EQ(utf8(f_bignum(dec(c.amount))), c.words) << utf8(c.amount);
    EXPECT_EQ(utf8(f_bignum(rt::Decimal::null())), "");
}

// An empty entry yields five blanks alone, the form a minus sign takes.
std::string boxes(std::initializer_list<const char*> capitals) {
    std::string out;
    for (const char* c : capitals) out += std::string("     ") + c;
    return out;
}

TEST(CapitalAmount, OneBoxPerDigit) {
    EXPECT_EQ(utf8(f_chnmoney2(dec(u"123.45"))), boxes({"壹", "贰", "叁", "肆", "伍"}));
    // Five digits, each five blanks and one capital: 5 * 6 = 30.
    EXPECT_EQ(f_chnmoney2(dec(u"123.45")).size(), 30u);
    EXPECT_EQ(utf8(f_chnmoney2(dec(u"1000"))), boxes({"壹", "零", "零", "零", "零", "零"}));
    // The mask writes no integer digit below one, so 0.5 becomes ".50" and fills two boxes.
    EXPECT_EQ(utf8(f_chnmoney2(dec(u"0.5"))), boxes({"伍", "零"}));
    EXPECT_EQ(utf8(f_chnmoney2(dec(u"0"))), boxes({"零", "零"}));
    EXPECT_EQ(utf8(f_chnmoney2(dec(u"-12.5"))), boxes({"", "壹", "贰", "伍", "零"}));
    EXPECT_EQ(utf8(f_chnmoney2(rt::Decimal::null())), "");
}

TEST(CapitalDate, YearsDigitByDigitMonthsAndDaysWithTens) {
    struct Case {
        const char16_t* type;
        std::int32_t num;
        const char* text;
    };
    constexpr Case kCases[] = {
        {u"y", 2016, "贰零壹陆"},  {u"y", 8, "零零零捌"}, {u"y", 0, "零零零零"}, {u"m", 3, "零叁"},
        {u"d", 0, "零零"},         {u"m", 12, "壹拾贰"},  {u"d", 25, "贰拾伍"},  {u"d", 31, "叁拾壹"},
        {u"d", 123, "壹拾贰拾叁"}, {u"Y", 12, "壹拾贰"},  {u"d", 10, "零壹拾"},  {u"d", 20, "零贰拾"},
        {u"m", 30, "零叁拾"},
    };
    // Only a lower-case "y" selects the year form, so "Y" with 12 reads as a month or day. Whole
    // tens put 零 first, as 10 gives 零壹拾, and 123 takes 拾 between all its digits.
    for (const auto& c : kCases) EXPECT_EQ(utf8(f_bigdate(c.type, c.num)), c.text) << utf8(c.type) << c.num;
    EXPECT_EQ(utf8(f_bigdate(rt::String::null(), 12)), "壹拾贰");
}

}  // namespace
