// Fuzz target: any sequence of row operations (insert, delete, set, filter, sort, find, move, share,
// accept) on two reports keeps them consistent and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/datawindow/datawindow.h"

namespace {

// The group on column a gives the expression "sum(b for group 1)" a group to work on. The four
// columns have different types, so the same text can suit one and not another.
constexpr const char16_t* kLayout =
    u"datawindow(units=0 )\r\nheader(height=10 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=10 )\r\n"
    u"table(column=(type=char(10) name=a dbname=\"a\" ) column=(type=decimal(2) name=b dbname=\"b\" ) "
    u"column=(type=long name=c dbname=\"c\" initial=\"1\" ) column=(type=date name=d dbname=\"d\" ) )\r\n"
    u"group(level=1 header.height=0 trailer.height=0 by=(\"a\" ) )\r\n";

// The lengths of these four tables are repeated as the limits given to pick below (6, 7, 9 and 5).
// An entry added here is not reached until its limit grows as well.
const char16_t* const kColumns[] = {u"a", u"b", u"c", u"d", u"nosuch", u"#2"};
const char16_t* const kTexts[] = {u"x", u"12.5", u"-3", u"2024-02-29", u"", u"abc", u"99999999999"};
const char16_t* const kExpressions[] = {u"b > 2",
                                        u"a = 'x'",
                                        u"sum(b for group 1) > 1",
                                        u"c * 2 = 2",
                                        u"len(a) > 0 and not isnull(d)",
                                        u"b / 0 > 1",
                                        u"a * 2",
                                        u"(",
                                        u""};
const char16_t* const kSorts[] = {u"a A", u"b D, c A", u"#3 D", u"nosuch", u""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dw::DataWindow one{rt::ReportEnvironment{}}, two{rt::ReportEnvironment{}};
    // The layout is fixed, so a refusal here does not depend on the input; it stops the run at
    // once instead of exercising empty reports.
    if (one.create(kLayout, nullptr) != 1 || two.create(kLayout, nullptr) != 1) __builtin_trap();
    // Turns one input byte into a choice below n, so a byte of 14 with n = 12 picks operation 2.
    // Once the input is used up it answers 0, which lets an operation cut short still get all its
    // arguments.
    auto pick = [&](std::size_t& i, std::size_t n) -> std::size_t { return i < size ? data[i++] % n : 0; };
    // There is no step in the loop header: the first pick of each round takes a byte, which is
    // what brings the loop to its end.
    for (std::size_t i = 0; i < size;) {
        dw::DataWindow& r = pick(i, 2) ? two : one;
        dw::DataWindow& other = &r == &one ? two : one;
        // Ranges from -1 to 6, so rows before the first and past the last are tried too.
        const auto row = static_cast<std::int32_t>(pick(i, 8)) - 1;
        switch (pick(i, 12)) {
            case 0: r.insert_row(row); break;
            case 1: r.delete_row(row); break;
            case 2: r.set_item(row, kColumns[pick(i, 6)], rt::Value(rt::String(kTexts[pick(i, 7)]))); break;
            case 3:
                r.set_filter(kExpressions[pick(i, 9)]);
                r.filter();
                break;
            case 4:
                r.set_sort(kSorts[pick(i, 5)]);
                r.sort();
                break;
            case 5: r.find(kExpressions[pick(i, 9)], row, static_cast<std::int32_t>(pick(i, 8))); break;
            case 6:
                // The end lies 0 to 2 rows after the start, and source and target buffers are
                // picked separately.
                r.rows_move(row, row + static_cast<std::int32_t>(pick(i, 3)), rt::ReportBuffer(pick(i, 3)), other,
                            static_cast<std::int32_t>(pick(i, 8)), rt::ReportBuffer(pick(i, 3)));
                break;
            // The casts give both branches the type void, which the conditional operator needs if
            // the two calls return different types.
            case 7: pick(i, 2) ? (void)r.share_data(other) : (void)r.share_data_off(); break;
            case 8:
                r.set_text(row, kColumns[pick(i, 6)], kTexts[pick(i, 7)]);
                r.accept_text();
                break;
            case 9: (void)r.describe(u"evaluate('" + std::u16string(kExpressions[pick(i, 9)]) + u"', 1)"); break;
            case 10:
                r.scroll_to_row(row);
                r.select_row(row, true);
                break;
            default: r.copy_data_from(other); break;
        }
        // Both reports are checked after each operation, because moving, sharing and copying
        // involve the other one as well.
        for (dw::DataWindow* report : {&one, &two}) {
            const std::int32_t n = report->row_count();
            if (n < 0 || report->get_row() > n) __builtin_trap();
            // Rows count from 1. The text is thrown away; reading it makes each row's item be
            // visited.
            for (std::int32_t k = 1; k <= n; ++k) (void)report->get_item_string(k, u"b");
        }
    }
    return 0;
}
