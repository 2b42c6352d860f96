// Compiling an expression text: a scanner and a recursive-descent parser that binds columns and functions
// while it reads, so every refusal names the position where it was found.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/expression/node.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/value/ascii.h"
#include "platform/runtime/value/number.h"

namespace dw::expr {
namespace {

// Turns an expression text into a tree of Nodes in one pass, with one token of lookahead in tok_.
// Expression::compile builds a Parser, whose constructor reads the first token; parse_all then
// descends from the loosest operators through signs and powers to the operands, where names are
// bound to columns, computed fields or functions. A computed field is read by a further Parser
// that shares the list of fields being read and starts from the current depth and nesting. A
// refusal travels as a thrown Failure, which compile turns into the caller's Error.
constexpr int kMaxDepth = 1000;  // the reader's own calls, well above what kMaxNesting allows
// One level of parentheses adds 9 to the depth: six operator levels, then sign, power and operand.
// 64 levels thus use about 576 of the 1000, and the depth limit is left to chains that open no
// parentheses, such as a long run of `not` or `-`.
constexpr int kMaxNesting = 64;  // parentheses and calls inside each other, computed fields included

// Every unit from 0x80 up counts as a letter, so Chinese column names need no quoting. This takes
// in full-width punctuation and the full-width space too: they join a name and do not end it.
bool is_name_start(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}
// `$` and `#` may follow but not start a name, so `a#3` is one name while `#3` is a column number.
bool is_name_char(char16_t c) { return is_name_start(c) || (c >= u'0' && c <= u'9') || c == u'$' || c == u'#'; }
bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool is_blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

std::u16string lower(std::u16string_view s) { return rt::ascii_folded(s); }

enum class Tok : std::uint8_t { End, Number, Text, Name, ColumnRef, Punct };

// For a ColumnRef the text holds the digits without `#`. The position is that of the first
// character as written, so for a quoted text it is the opening quote.
struct Token {
    Tok kind = Tok::End;
    std::size_t position = 0;
    std::u16string text;  // name (as written), unescaped text, punctuation, digits
};

// Thrown inside the parser and caught in two places: compile, which hands the error out, and
// computed_field, which replaces it.
struct Failure {
    Error error;
};

class Parser {
public:
    /// A computed field's text is read with the depth and nesting of the place that names it.
    Parser(std::u16string_view text, const Schema& schema, std::vector<std::u16string>* computing = nullptr,
           int depth = 0, int nesting = 0)
        : s_(text),
          schema_(schema),
          depth_(depth),
          nesting_(nesting),
          computing_(computing ? computing : &own_computing_) {
        // Reads the first token, so the constructor can already throw Failure and must run inside
        // the caller's try block.
        advance();
    }

    std::unique_ptr<Node> parse_all(bool& has_aggregate) {
        auto node = parse_expression(depth_);
        // A complete expression may be followed by nothing: `1 2` parses the 1 and is refused at
        // offset 2.
        if (tok_.kind != Tok::End) fail(tok_.position, u"语法错误");
        has_aggregate = has_aggregate_;
        return node;
    }

private:
    [[noreturn]] void fail(std::size_t position, std::u16string message) {
        throw Failure{Error{position, rt::String(std::move(message))}};
    }

    void skip_blanks() {
        while (i_ < s_.size() && is_blank(s_[i_])) ++i_;
    }

    // Replaces tok_ with the next token and leaves i_ just behind it. Whatever a caller still
    // needs of the old token, its position or text, has to be copied before this call. At the end
    // of the text the token stays Tok::End, and further calls give End again.
    void advance() {
        skip_blanks();
        tok_ = Token{};
        tok_.position = i_;
        if (i_ >= s_.size()) return;
        const char16_t c = s_[i_];
        if (is_digit(c) || (c == u'.' && i_ + 1 < s_.size() && is_digit(s_[i_ + 1]))) {
            const std::size_t start = i_;
            while (i_ < s_.size() && is_digit(s_[i_])) ++i_;
            if (i_ < s_.size() && s_[i_] == u'.') {
                ++i_;
                while (i_ < s_.size() && is_digit(s_[i_])) ++i_;
            }
            // The exponent is taken only when a digit follows `e` and its optional sign, which is
            // why j looks ahead before i_ moves. `2e+5` is one number; `2e` is the number 2
            // followed by the name `e`, which the grammar then refuses.
            if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
                std::size_t j = i_ + 1;
                if (j < s_.size() && (s_[j] == u'+' || s_[j] == u'-')) ++j;
                if (j < s_.size() && is_digit(s_[j])) {
                    i_ = j;
                    while (i_ < s_.size() && is_digit(s_[i_])) ++i_;
                }
            }
            tok_.kind = Tok::Number;
            tok_.text = std::u16string(s_.substr(start, i_ - start));
            return;
        }
        if (c == u'\'' || c == u'"') {
            ++i_;
            std::u16string out;
            while (true) {
                // An unclosed text is reported at its opening quote, not at the end of the input.
                if (i_ >= s_.size()) fail(tok_.position, u"引号不匹配");
                const char16_t d = s_[i_++];
                if (d == c) break;
                // `~` is the escape character: 'it~'s' reads as it's. A doubled quote is no
                // escape, as the first of the two closes the text.
                if (d == u'~' && i_ < s_.size()) {
                    const char16_t e = s_[i_++];
                    switch (e) {
                        case u't': out += u'\t'; break;
                        case u'r': out += u'\r'; break;
                        case u'n': out += u'\n'; break;
                        case u'"':
                        case u'\'':
                        case u'~': out += e; break;
                        // An unknown escape keeps its tilde, so `~x` stays two characters.
                        default:
                            out += u'~';
                            out += e;
                            break;
                    }
                    continue;
                }
                out += d;
            }
            tok_.kind = Tok::Text;
            tok_.text = std::move(out);
            return;
        }
        if (c == u'#' && i_ + 1 < s_.size() && is_digit(s_[i_ + 1])) {
            const std::size_t start = ++i_;
            while (i_ < s_.size() && is_digit(s_[i_])) ++i_;
            tok_.kind = Tok::ColumnRef;
            tok_.text = std::u16string(s_.substr(start, i_ - start));
            return;
        }
        if (is_name_start(c)) {
            const std::size_t start = i_;
            while (i_ < s_.size() && is_name_char(s_[i_])) ++i_;
            tok_.kind = Tok::Name;
            tok_.text = std::u16string(s_.substr(start, i_ - start));
            return;
        }
        // Two-character operators are tried before single ones, otherwise `<=` would be read as
        // `<` and then `=`. `!=` is stored as `<>`, so the operator table needs one entry for both
        // spellings.
        static constexpr std::u16string_view kTwo[] = {u"<>", u"<=", u">=", u"!="};
        for (auto two : kTwo) {
            if (s_.substr(i_).starts_with(two)) {
                i_ += 2;
                tok_.kind = Tok::Punct;
                tok_.text = std::u16string(two == u"!=" ? u"<>" : two);
                return;
            }
        }
        static constexpr std::u16string_view kOne = u"+-*/^=<>(),";
        if (kOne.find(c) != std::u16string_view::npos) {
            ++i_;
            tok_.kind = Tok::Punct;
            tok_.text = std::u16string(1, c);
            return;
        }
        fail(i_, u"无效的字符");
    }

    bool at_punct(std::u16string_view p) const { return tok_.kind == Tok::Punct && tok_.text == p; }
    // Words such as `and`, `for` or `group` are ordinary names to the scanner and gain their
    // meaning only where the parser asks for them. A column called `group` can therefore still be
    // used as an operand.
    bool at_word(std::u16string_view lower_word) const {
        return tok_.kind == Tok::Name && lower(tok_.text) == lower_word;
    }
    void expect(std::u16string_view p) {
        if (!at_punct(p)) fail(tok_.position, tok_.kind == Tok::End ? u"表达式不完整" : u"语法错误");
        advance();
    }

    void enter(int depth) const {
        if (depth > kMaxDepth) throw Failure{Error{tok_.position, u"表达式嵌套过深"}};
    }

    // One level of parentheses or of a call's arguments, for as long as it is read.
    struct Nested {
        Parser& parser;
        Nested(Parser& p, std::size_t position) : parser(p) {
            if (++parser.nesting_ > kMaxNesting) throw Failure{Error{position, u"表达式嵌套过深"}};
        }
        ~Nested() { --parser.nesting_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
    };

    // The position is that of the operator, not of the left operand: 2 for `a + b`.
    static std::unique_ptr<Node> binary(Op op, std::size_t position, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
        auto n = std::make_unique<Node>();
        n->op = op;
        n->position = position;
        n->args.push_back(std::move(a));
        n->args.push_back(std::move(b));
        return n;
    }

    // One level of the precedence table: its operators, left-associative between operands of the next
    // level, or a prefix operator before an operand of its own level.
    struct Operator {
        std::u16string_view text;
        Op op;
        bool word;  // "and", "or", "not" are names, the others punctuation
    };
    struct Level {
        std::array<Operator, 6> operators;
        // How many of the six slots are filled; the rest are blank and must not be searched.
        std::size_t count;
        bool prefix;
    };
    // Ordered from loosest to tightest, and parse_level uses the index as the precedence. `a or b
    // and c` becomes or(a, and(b, c)), and `not a = b` becomes not(a = b). Since `not` lies above
    // the comparisons, the right side of `=` cannot begin with it unless it is in parentheses.
    static constexpr Level kLevels[] = {
        {{{{u"or", Op::Or, true}}}, 1, false},
        {{{{u"and", Op::And, true}}}, 1, false},
        {{{{u"not", Op::Not, true}}}, 1, true},
        {{{{u"=", Op::Eq, false},
           {u"<>", Op::Ne, false},
           {u"<", Op::Lt, false},
           {u"<=", Op::Le, false},
           {u">", Op::Gt, false},
           {u">=", Op::Ge, false}}},
         6,
         false},
        {{{{u"+", Op::Add, false}, {u"-", Op::Sub, false}}}, 2, false},
        {{{{u"*", Op::Mul, false}, {u"/", Op::Div, false}}}, 2, false},
    };

    // The result points into the constant table and not at the token, so it remains usable after
    // advance().
    const Operator* operator_at(const Level& level) const {
        for (std::size_t k = 0; k < level.count; ++k) {
            const Operator& o = level.operators[k];
            if (o.word ? at_word(o.text) : at_punct(o.text)) return &o;
        }
        return nullptr;
    }

    std::unique_ptr<Node> parse_expression(int depth) { return parse_level(0, depth); }

    // The levels from `level` down; below the table come the signs, powers and operands.
    std::unique_ptr<Node> parse_level(std::size_t level, int depth) {
        enter(depth);
        if (level == std::size(kLevels)) return parse_unary(depth);
        const Level& l = kLevels[level];
        if (l.prefix) {
            const Operator* o = operator_at(l);
            if (!o) return parse_level(level + 1, depth + 1);
            auto n = std::make_unique<Node>();
            n->op = o->op;
            n->position = tok_.position;
            advance();
            // The operand is read at the same level, which is what allows `not not a`.
            n->args.push_back(parse_level(level, depth + 1));
            return n;
        }
        auto left = parse_level(level + 1, depth + 1);
        // Looping here makes the operators left-associative: `8 - 3 - 2` gives (8 - 3) - 2 = 3. A
        // long chain of equal operators also adds nothing to the depth.
        while (const Operator* o = operator_at(l)) {
            const auto p = tok_.position;
            advance();
            left = binary(o->op, p, std::move(left), parse_level(level + 1, depth + 1));
        }
        return left;
    }
    std::unique_ptr<Node> parse_unary(int depth) {
        enter(depth);
        if (at_punct(u"-") || at_punct(u"+")) {
            const bool neg = tok_.text == u"-";
            const auto p = tok_.position;
            advance();
            auto operand = parse_unary(depth + 1);
            // A leading `+` leaves no node behind; the operand is returned as it is, whatever its
            // type.
            if (!neg) return operand;
            auto n = std::make_unique<Node>();
            n->op = Op::Neg;
            n->position = p;
            n->args.push_back(std::move(operand));
            return n;
        }
        return parse_power(depth + 1);
    }
    // The power binds tighter than a sign on its left, so `-2^2` is -(2^2) = -4. The exponent is
    // read by parse_unary, which allows `2^-1` and makes the operator right-associative: `2^3^2`
    // is 2^9 = 512.
    std::unique_ptr<Node> parse_power(int depth) {
        auto base = parse_primary(depth + 1);
        if (at_punct(u"^")) {
            const auto p = tok_.position;
            advance();
            return binary(Op::Pow, p, std::move(base), parse_unary(depth + 1));
        }
        return base;
    }

    std::unique_ptr<Node> literal(rt::Value v, std::size_t position) {
        auto n = std::make_unique<Node>();
        n->op = Op::Literal;
        n->position = position;
        n->literal = std::move(v);
        return n;
    }

    std::unique_ptr<Node> number_literal() {
        const auto p = tok_.position;
        const std::u16string digits = tok_.text;
        advance();
        // Plain notation of up to 27 characters, the point included, becomes a Decimal, so 0.1 is
        // kept in decimal form. Exponents, longer numbers and texts that Decimal::parse does not
        // take become doubles: `1e3` is the double 1000.
        if (digits.find_first_of(u"eE") == std::u16string::npos && digits.size() <= 27) {
            if (auto d = rt::Decimal::parse(digits)) return literal(rt::Value(*d), p);
        }
        // The scanner lets only ASCII characters into a number, so narrowing loses nothing.
        std::string narrow(digits.begin(), digits.end());
        double v = 0;
        std::from_chars(narrow.data(), narrow.data() + narrow.size(), v);
        if (!std::isfinite(v)) fail(p, u"数值超出范围");
        return literal(rt::Value(v), p);
    }

    std::unique_ptr<Node> parse_primary(int depth) {
        enter(depth);
        switch (tok_.kind) {
            case Tok::End: fail(tok_.position, u"表达式不完整");
            case Tok::Number: return number_literal();
            case Tok::Text: {
                auto n = literal(rt::Value(rt::String(tok_.text)), tok_.position);
                advance();
                return n;
            }
            case Tok::ColumnRef: {
                const auto p = tok_.position;
                std::size_t id = 0;
                for (char16_t c : tok_.text) {
                    id = id * 10 + static_cast<std::size_t>(c - u'0');
                    // Stops the sum long before it could overflow on an endless row of digits.
                    if (id > 100000) break;
                }
                // Column numbers are 1-based in the text and 0-based in the node: `#1` is column 0
                // and `#0` is refused. The check comes before advance() because the message still
                // needs the token's text.
                if (id < 1 || id > schema_.columns.size()) fail(p, u"无效的列号 #" + tok_.text);
                advance();
                auto n = std::make_unique<Node>();
                n->op = Op::Column;
                n->position = p;
                n->column = id - 1;
                return n;
            }
            case Tok::Punct:
                if (at_punct(u"(")) {
                    const Nested nested(*this, tok_.position);
                    advance();
                    auto inner = parse_expression(depth + 1);
                    expect(u")");
                    return inner;
                }
                fail(tok_.position, u"语法错误");
            case Tok::Name: break;
        }
        const auto p = tok_.position;
        const std::u16string name = tok_.text;
        const std::u16string folded = lower(name);
        advance();
        // The order of the lookups decides who wins a name. Before `(` it is a function, even if a
        // column is called the same; then come true and false, then the columns, then the computed
        // fields. A column named `true` can be reached only by its number.
        if (at_punct(u"(")) return call(name, folded, p, depth);
        if (folded == u"true" || folded == u"false") return literal(rt::Value(folded == u"true"), p);
        // The first match wins, so of two columns whose names differ only in case the later one is
        // reachable only by number.
        for (std::size_t i = 0; i < schema_.columns.size(); ++i) {
            if (lower(schema_.columns[i].view()) == folded) {
                auto n = std::make_unique<Node>();
                n->op = Op::Column;
                n->position = p;
                n->column = i;
                return n;
            }
        }
        if (auto computed = computed_field(folded, p, depth)) return computed;
        fail(p, u"未知列 " + name);
    }

    // A computed field named in the text stands for its own expression.
    std::unique_ptr<Node> computed_field(const std::u16string& folded, std::size_t p, int depth) {
        if (!schema_.computed) return nullptr;
        const auto field = schema_.computed(folded);
        if (!field) return nullptr;
        const rt::String& text = field->first;
        // The list holds the fields whose texts are being read right now. If `a` is `b + 1` and
        // `b` is `a`, reading `a` enters both, and the second `a` is found here, which ends what
        // would otherwise be an endless descent.
        if (std::find(computing_->begin(), computing_->end(), folded) != computing_->end())
            fail(p, u"计算字段循环引用 " + folded);
        if (depth > kMaxDepth / 2 || computing_->size() > 16) fail(p, u"表达式嵌套过深");
        computing_->push_back(folded);
        std::unique_ptr<Node> node;
        bool nested_aggregate = false;
        try {
            // This parser starts with in_aggregate_ false, so an aggregate in the field's text
            // passes there and is checked against the surrounding one afterwards.
            Parser nested(text.view(), schema_, computing_, depth + 1, nesting_ + 1);
            node = nested.parse_all(nested_aggregate);
        } catch (const Failure&) {
            // The position in the caught error counts within the field's own text and means
            // nothing in this one. The refusal is raised anew at the place that names the field,
            // with its own message, at each level of fields.
            computing_->pop_back();
            fail(p, u"计算字段无效 " + folded);
        }
        // Taken off again after reading, so that `a + a` is not mistaken for a cycle.
        computing_->pop_back();
        // Refuses sum(total) when `total` is itself sum(x).
        if (nested_aggregate && in_aggregate_) fail(p, u"聚合函数不能嵌套");
        has_aggregate_ = has_aggregate_ || nested_aggregate;
        // A negative range is raised to 0, as -1 would leave the aggregates marked as having none.
        fix_ranges(*node, std::max(field->second, 0));
        return node;
    }

    // Aggregates of a computed field without a range take the range of the field's own band.
    static void fix_ranges(Node& n, int group) {
        if (n.op == Op::Aggregate && n.range < 0) n.range = group;
        for (auto& a : n.args) fix_ranges(*a, group);
    }

    std::unique_ptr<Node> call(const std::u16string& name, const std::u16string& folded, std::size_t p, int depth) {
        auto n = std::make_unique<Node>();
        n->position = p;
        const Builtin* builtin = find_builtin(folded);
        // Built-ins come first, then the host's functions, then the registry; a later source is
        // not asked once an earlier one knows the name.
        const HostFunction* host = builtin ? nullptr : (schema_.host ? schema_.host->find(folded) : nullptr);
        const std::vector<rt::FunctionInfo>* global =
            builtin || host || !schema_.registry ? nullptr : schema_.registry->find_functions(rt::String(name));
        if (global && global->empty()) global = nullptr;
        if (!builtin && !host && !global) fail(p, u"未知函数 " + name);
        const bool aggregate = builtin && builtin->aggregate;
        if (aggregate && in_aggregate_) fail(p, u"聚合函数不能嵌套");
        const Nested nested(*this, p);
        advance();  // "("
        // The flag is saved and not simply cleared, since a plain call inside an aggregate must
        // leave it set: sum(abs(count(x))) is refused as well.
        const bool was_in_aggregate = in_aggregate_;
        in_aggregate_ = in_aggregate_ || aggregate;
        if (!at_punct(u")")) {
            while (true) {
                n->args.push_back(parse_expression(depth + 1));
                // A range may follow only an aggregate's argument, and after it only `)` can come.
                // `for page` is stored as range 0, just like `for all`.
                if (aggregate && at_word(u"for")) {
                    advance();
                    if (at_word(u"all") || at_word(u"page")) {
                        n->range = 0;
                        advance();
                    } else if (at_word(u"group")) {
                        advance();
                        if (tok_.kind != Tok::Number) fail(tok_.position, u"语法错误");
                        int level = 0;
                        for (char16_t c : tok_.text) {
                            // The token may be any number, so `1.5` and `1e2` are refused at their
                            // first non-digit. Testing the level before multiplying keeps it below
                            // 10010, far from overflow.
                            if (!is_digit(c) || level > 1000) fail(tok_.position, u"语法错误");
                            level = level * 10 + (c - u'0');
                        }
                        // Group 0 is refused because a range of 0 already stands for all rows.
                        if (level < 1) fail(tok_.position, u"语法错误");
                        n->range = level;
                        advance();
                    } else {
                        fail(tok_.position, u"语法错误");
                    }
                    if (at_word(u"distinct")) fail(tok_.position, u"语法错误");
                    break;
                }
                if (!at_punct(u",")) break;
                advance();
            }
        }
        in_aggregate_ = was_in_aggregate;
        expect(u")");
        const std::size_t count = n->args.size();
        if (builtin) {
            // The counts are checked only after the closing parenthesis, and the error points at
            // the function's name.
            if (count < builtin->min_args || count > builtin->max_args) fail(p, u"参数个数错误 " + name);
            n->fn = builtin->fn;
            n->op = aggregate ? Op::Aggregate : (builtin->fn == Fn::If ? Op::If : Op::Call);
            if (aggregate) has_aggregate_ = true;
        } else if (host) {
            if (count < host->min_args || count > host->max_args) fail(p, u"参数个数错误 " + name);
            n->op = Op::Host;
            n->host = *host;
        } else {
            // a global function of the registry: the overload that takes this many arguments
            const rt::FunctionInfo* overload = nullptr;
            // There is no break, so of several overloads with the same number of parameters the
            // last one with a body is taken.
            for (const auto& f : *global)
                if (f.params.size() == count && f.body) overload = &f;
            if (!overload) fail(p, u"参数个数错误 " + name);
            n->op = Op::Host;
            // The lambda holds its own copy of the body, so the node keeps no pointer into the
            // registry's list. Each call hands the body a fresh vector made from the read-only
            // span.
            n->host = HostFunction{count, count, [body = overload->body](std::span<const rt::Value> args) {
                                       std::vector<rt::Value> copy(args.begin(), args.end());
                                       return body(copy);
                                   }};
        }
        return n;
    }

    // A view, not a copy: the text must outlive the parser. The schema is held by reference under
    // the same condition.
    std::u16string_view s_;
    const Schema& schema_;
    std::size_t i_ = 0;
    Token tok_;
    // The depth this parser starts from; it does not change, as the running depth is passed as an
    // argument. nesting_ in contrast goes up and down while reading.
    int depth_ = 0;
    int nesting_ = 0;
    bool in_aggregate_ = false;
    bool has_aggregate_ = false;
    std::vector<std::u16string> own_computing_;
    // Points to own_computing_ in the outermost parser and to that same list in the parsers it
    // starts, so a cycle through several fields is seen.
    std::vector<std::u16string>* computing_;  // the computed fields being read, against cycles
};

}  // namespace

rt::String Error::text() const {
    return message + rt::String(u" (位置 ") + rt::text::to_text(static_cast<std::int64_t>(position + 1)) +
           rt::String(u")");
}

// The error is written only on failure and may be null. Only Failure is caught; any other
// exception, for instance one from the schema's callback, reaches the caller. The expression keeps
// its own copy of the text.
std::optional<Expression> Expression::compile(std::u16string_view text, const Schema& schema, Error* error) {
    try {
        Parser parser(text, schema);
        bool has_aggregate = false;
        auto root = parser.parse_all(has_aggregate);
        Expression e;
        e.root_ = std::shared_ptr<const Node>(std::move(root));
        e.text_ = rt::String(text);
        e.has_aggregate_ = has_aggregate;
        return e;
    } catch (const Failure& f) {
        if (error) *error = f.error;
        return std::nullopt;
    }
}

// Runs the full compilation, so its verdict is the same as compile's.
std::optional<Error> Expression::check(std::u16string_view text, const Schema& schema) {
    Error error;
    if (compile(text, schema, &error)) return std::nullopt;
    return error;
}

// Adding a name again, in whatever ASCII case, replaces the earlier function.
void HostFunctions::add(std::u16string_view name, HostFunction function) {
    functions_[lower(name)] = std::move(function);
}

// The pointer leads into the map and survives the adding of other names; nodes copy the function
// and do not depend on it.
const HostFunction* HostFunctions::find(std::u16string_view name) const {
    auto it = functions_.find(lower(name));
    return it == functions_.end() ? nullptr : &it->second;
}

}  // namespace dw::expr
