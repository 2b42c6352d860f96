// The expression language of layouts, filters and sorts: compiling a text against the columns of a result
// set and evaluating it at a row, aggregates over all rows or a group included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/value/string.h"
#include "platform/runtime/value/value.h"

namespace rt {
class Registry;
}

namespace dw::expr {

struct Node;

/// A refusal of a text: the 0-based offset in UTF-16 units where it was found and a short message.
struct Error {
    std::size_t position = 0;
    rt::String message;
    /// "MESSAGE (位置 N)", N the 1-based position.
    rt::String text() const;
};

/// A function the host registers by name (`f_sys_chineseamount`), with its argument counts.
struct HostFunction {
    std::size_t min_args = 0;
    std::size_t max_args = 0;
    std::function<rt::Value(std::span<const rt::Value>)> call;
};

/// The host's functions, looked up ASCII-case-insensitively.
class HostFunctions {
public:
    void add(std::u16string_view name, HostFunction function);
    const HostFunction* find(std::u16string_view name) const;

private:
    std::map<std::u16string, HostFunction> functions_;
};

/// What a text is compiled against: the result-set column names, in order (matched case-insensitively),
/// and the functions beyond the built-in ones: the host's, then the global functions of the registry.
struct Schema {
    std::vector<rt::String> columns;
    const HostFunctions* host = nullptr;
    const rt::Registry* registry = nullptr;
    /// The expression of a computed field by name, for names that are no column (nothing when none), and
    /// the range its aggregates without one take (its band's group, 0 for all rows).
    std::function<std::optional<std::pair<rt::String, int>>(std::u16string_view)> computed;
};

/// What page(), pageCount() and PageCountAcross() answer at a row.
struct PageNumbers {
    std::int32_t page = 1;
    std::int32_t page_count = 1;
    std::int32_t page_count_across = 1;
};

/// The longest text, in UTF-16 units, that an expression builds unless its rows set another bound: 64 Mi units.
inline constexpr std::size_t kDefaultMaxTextLength = std::size_t{64} << 20;

/// The rows an expression reads. Rows are 1-based, columns 0-based in the schema's order.
class RowAccess {
public:
    virtual ~RowAccess() = default;
    /// The longest text space(), fill() and "+" may build; a longer one ends the evaluation with an error.
    virtual std::size_t max_text_length() const { return kDefaultMaxTextLength; }
    virtual std::int32_t row_count() const = 0;
    /// The item at (row, column); null outside the rows.
    virtual rt::Value item(std::int32_t row, std::size_t column) const = 0;
    /// The control's current row (0 when none).
    virtual std::int32_t current_row() const { return 0; }
    /// The columns that make up group `level` (1-based): the by-lists of levels 1..level; empty when the
    /// level does not exist.
    virtual std::vector<std::size_t> group_columns(int /*level*/) const { return {}; }
    /// describe(path) inside an expression.
    virtual rt::String describe(const rt::String& /*path*/) const { return u"!"; }
    /// page() and pagecount() at a row; answered by pagination, 1 until a report is paginated.
    virtual std::int32_t page(std::int32_t /*row*/) const { return 1; }
    virtual std::int32_t page_count() const { return 1; }
    virtual std::int32_t page_count_across() const { return 1; }
};

/// A compiled expression: shared, immutable.
class Expression {
public:
    Expression() = default;
    /// Compiles a text; the error names the position of the first fault.
    static std::optional<Expression> compile(std::u16string_view text, const Schema& schema, Error* error);
    /// Checks a text without keeping it.
    static std::optional<Error> check(std::u16string_view text, const Schema& schema);

    bool valid() const { return root_ != nullptr; }
    const rt::String& text() const { return text_; }
    /// True when the text holds an aggregate (sum, count, ...).
    bool has_aggregate() const { return has_aggregate_; }
    const Node* root() const { return root_.get(); }

private:
    std::shared_ptr<const Node> root_;
    rt::String text_;
    bool has_aggregate_ = false;
};

/// The result of one evaluation: a value (possibly null) or the error that stopped it.
struct Result {
    rt::Value value;
    std::optional<rt::String> error;
    bool ok() const { return !error; }
};

/// Evaluates expressions over one state of the rows; keeps group bounds and aggregate values between calls,
/// so make a new one after the rows change.
class Evaluator {
public:
    /// `default_group` is the group level aggregates without a range use (0: all rows).
    explicit Evaluator(const RowAccess& rows, int default_group = 0);
    ~Evaluator();
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;

    Result evaluate(const Expression& expression, std::int32_t row);
    /// The value as a condition: true only for a true boolean or a non-zero number.
    std::optional<bool> condition(const Expression& expression, std::int32_t row, rt::String* error = nullptr);

    /// First and last row of the group of `level` holding `row` (all rows for level 0).
    std::pair<std::int32_t, std::int32_t> group_range(int level, std::int32_t row);

    const RowAccess& rows() const { return rows_; }
    int default_group() const { return default_group_; }

    struct Cache;

private:
    const RowAccess& rows_;
    int default_group_;
    std::unique_ptr<Cache> cache_;
};

/// The value of a number-like value as a double (null and non-numbers: nothing).
std::optional<double> as_double(const rt::Value& v);
/// Orders two values for sorting: null first, then by value; values of unlike kinds by their text.
int compare_values(const rt::Value& a, const rt::Value& b);
/// True for the numeric value types.
bool is_numeric(const rt::Value& v);

}  // namespace dw::expr
