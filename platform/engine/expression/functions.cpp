// The table of built-in functions: names, argument counts and which of them are aggregates.
#include <algorithm>
#include <array>

#include "platform/engine/expression/node.h"

namespace dw::expr {
namespace {

// Holds the built-in functions as a constant table and finds one by its name. Parser::call in
// parse.cpp asks here first, so a built-in hides a host or registry function of the same name. The
// parser then checks the written arguments against the two counts of the row, and a row marked as
// an aggregate becomes an Op::Aggregate node, the one kind of call that may carry a `for` range.
// With counts 1 and 2, round(x) and round(x, 2) are accepted and round(x, 2, 0) is refused.
constexpr std::array kBuiltins{
    Builtin{u"abs", Fn::Abs, 1, 1, false},
    Builtin{u"asc", Fn::Asc, 1, 1, false},
    Builtin{u"avg", Fn::Avg, 1, 1, true},
    Builtin{u"char", Fn::Char, 1, 1, false},
    Builtin{u"cos", Fn::Cos, 1, 1, false},
    Builtin{u"count", Fn::Count, 1, 1, true},
    Builtin{u"currentrow", Fn::CurrentRow, 0, 0, false},
    Builtin{u"date", Fn::Date, 1, 3, false},
    Builtin{u"datetime", Fn::DateTime, 1, 2, false},
    Builtin{u"day", Fn::Day, 1, 1, false},
    Builtin{u"describe", Fn::Describe, 1, 1, false},
    Builtin{u"exp", Fn::Exp, 1, 1, false},
    Builtin{u"fill", Fn::Fill, 2, 2, false},
    Builtin{u"getrow", Fn::GetRow, 0, 0, false},
    Builtin{u"if", Fn::If, 3, 3, false},
    Builtin{u"integer", Fn::Integer, 1, 1, false},
    Builtin{u"isnull", Fn::IsNull, 1, 1, false},
    Builtin{u"left", Fn::Left, 2, 2, false},
    Builtin{u"lefttrim", Fn::LeftTrim, 1, 1, false},
    Builtin{u"len", Fn::Len, 1, 1, false},
    Builtin{u"log", Fn::Log, 1, 1, false},
    Builtin{u"logten", Fn::LogTen, 1, 1, false},
    Builtin{u"long", Fn::Long, 1, 1, false},
    Builtin{u"lower", Fn::Lower, 1, 1, false},
    Builtin{u"max", Fn::Max, 1, 1, true},
    Builtin{u"mid", Fn::Mid, 2, 3, false},
    Builtin{u"min", Fn::Min, 1, 1, true},
    Builtin{u"month", Fn::Month, 1, 1, false},
    Builtin{u"now", Fn::Now, 0, 0, false},
    Builtin{u"number", Fn::Number, 1, 1, false},
    Builtin{u"page", Fn::Page, 0, 0, false},
    Builtin{u"pagecount", Fn::PageCount, 0, 0, false},
    Builtin{u"pagecountacross", Fn::PageCountAcross, 0, 0, false},
    Builtin{u"pos", Fn::Pos, 2, 3, false},
    Builtin{u"real", Fn::Real, 1, 1, false},
    Builtin{u"rgb", Fn::Rgb, 3, 3, false},
    Builtin{u"right", Fn::Right, 2, 2, false},
    Builtin{u"righttrim", Fn::RightTrim, 1, 1, false},
    Builtin{u"round", Fn::Round, 1, 2, false},
    Builtin{u"sin", Fn::Sin, 1, 1, false},
    Builtin{u"space", Fn::Space, 1, 1, false},
    Builtin{u"sqrt", Fn::Sqrt, 1, 1, false},
    Builtin{u"string", Fn::String, 1, 2, false},
    Builtin{u"sum", Fn::Sum, 1, 1, true},
    Builtin{u"tan", Fn::Tan, 1, 1, false},
    Builtin{u"today", Fn::Today, 0, 0, false},
    Builtin{u"trim", Fn::Trim, 1, 1, false},
    Builtin{u"upper", Fn::Upper, 1, 1, false},
    Builtin{u"year", Fn::Year, 1, 1, false},
};

}  // namespace

// The comparison is exact and nothing is folded here: `sum` finds its row, `Sum` finds nothing.
const Builtin* find_builtin(std::u16string_view lower_name) {
    // A scan from the top, so the search does not depend on the order of the rows.
    auto it = std::find_if(kBuiltins.begin(), kBuiltins.end(), [&](const Builtin& b) { return b.name == lower_name; });
    // The pointer leads into the constant table, so it stays valid for the whole run and the
    // caller must not free it.
    return it == kBuiltins.end() ? nullptr : &*it;
}

}  // namespace dw::expr
