// The tree of a compiled expression and the table of the built-in functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/expression/expression.h"

namespace dw::expr {

enum class Op : std::uint8_t {
    Literal,
    Column,
    Call,
    Host,
    Aggregate,
    If,
    Neg,
    Not,
    Add,
    Sub,
    Mul,
    Div,
    Pow,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    And,
    Or,
};

enum class Fn : std::uint8_t {
    Abs,
    Asc,
    Avg,
    Char,
    Cos,
    Count,
    CurrentRow,
    Date,
    DateTime,
    Day,
    Describe,
    Exp,
    Fill,
    GetRow,
    If,
    Integer,
    IsNull,
    Left,
    LeftTrim,
    Len,
    Log,
    LogTen,
    Long,
    Lower,
    Max,
    Mid,
    Min,
    Month,
    Now,
    Number,
    Page,
    PageCount,
    PageCountAcross,
    Pos,
    Real,
    Rgb,
    Right,
    RightTrim,
    Round,
    Sin,
    Space,
    Sqrt,
    String,
    Sum,
    Tan,
    Today,
    Trim,
    Upper,
    Year,
};

struct Builtin {
    std::u16string_view name;  // lower case
    Fn fn;
    std::uint8_t min_args;
    std::uint8_t max_args;
    bool aggregate;
};

/// The built-in function of a name (folded to lower case), or nullptr.
const Builtin* find_builtin(std::u16string_view lower_name);

struct Node {
    Op op = Op::Literal;
    std::size_t position = 0;  // offset of the node's first character
    rt::Value literal;         // Literal
    std::size_t column = 0;    // Column
    Fn fn = Fn::Abs;           // Call, Aggregate
    HostFunction host;         // Host (a copy, so the tree owns what it calls)
    int range = -1;            // Aggregate: -1 default, 0 all rows, N group N
    std::vector<std::unique_ptr<Node>> args;
};

}  // namespace dw::expr
