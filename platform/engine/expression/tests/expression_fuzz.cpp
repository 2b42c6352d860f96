// Fuzz target: any UTF-16 text compiles or is refused with a position inside it, and evaluation never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/expression/expression.h"

namespace {

// Turns the fuzzer's bytes into text, compiles it against a two-column schema and evaluates
// whatever compiles over this fixed table. Its two rows differ in region, so each is a run of its
// own at group level 1, the level the evaluator is given.
class TwoRows : public dw::expr::RowAccess {
public:
    std::int32_t row_count() const override { return 2; }
    rt::Value item(std::int32_t row, std::size_t column) const override {
        if (column == 0) return rt::Value(rt::String(row == 1 ? u"a" : u"b"));
        return rt::Value(rt::Decimal(row * 7, 1));
    }
    std::vector<std::size_t> group_columns(int level) const override {
        return level == 1 ? std::vector<std::size_t>{0} : std::vector<std::size_t>{};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string utf8(reinterpret_cast<const char*>(data), size);
    const rt::String text = rt::String::from_utf8(utf8);
    const dw::expr::Schema schema{{u"region", u"amount"}, nullptr};
    dw::expr::Error error;
    auto e = dw::expr::Expression::compile(text.view(), schema, &error);
    if (!e) {
        // A position equal to the size is allowed: text that breaks off is refused at its end.
        if (error.position > text.size()) __builtin_trap();
        return 0;
    }
    TwoRows rows;
    dw::expr::Evaluator ev(rows, 1);
    // Rows 0 and 3 lie just outside the table.
    for (std::int32_t row = 0; row <= 3; ++row) (void)ev.evaluate(*e, row);
    return 0;
}
