// Group breaks and the band sequence of the data view.
#include "platform/engine/view/flow.h"

namespace dw::view {
namespace {

// The texts of a row's by-columns, level after level.
void group_keys(const LayoutGeometry& g, const RowData& rows, std::int32_t row, std::vector<rt::String>& out) {
    out.clear();
    for (const auto& level : g.groups())
        for (const std::u16string& column : level.by) out.push_back(rows.item_text(row, column));
}

// The outermost group level whose by-columns differ between two rows' keys; groups + 1 when none does.
int break_level(const LayoutGeometry& g, const std::vector<rt::String>& before, const std::vector<rt::String>& row) {
    const auto& levels = g.groups();
    std::size_t k = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (std::size_t j = 0; j < levels[i].by.size(); ++j, ++k) {
            if (!before[k].same_as(row[k])) return static_cast<int>(i) + 1;
        }
    }
    return static_cast<int>(levels.size()) + 1;
}

}  // namespace

std::vector<BandInstance> body_flow(const LayoutGeometry& g, const RowData& rows) {
    std::vector<BandInstance> out;
    const std::int32_t count = rows.row_count();
    const int groups = static_cast<int>(g.groups().size());
    const std::int32_t detail = g.height_of({BandKind::Detail, 0});
    out.reserve(static_cast<std::size_t>(count) * (groups > 0 ? 2 : 1) + 2);
    auto add = [&](BandId band, std::int32_t row) {
        const std::int32_t h = g.height_of(band);
        if (h > 0) out.push_back({band, row, h});
    };
    int opens = 1;                       // the level from which groups start before the current row
    std::vector<rt::String> keys, next;  // each row's keys are read once
    if (count > 0) group_keys(g, rows, 1, keys);
    for (std::int32_t row = 1; row <= count; ++row) {
        for (int level = opens; level <= groups; ++level) add({BandKind::GroupHeader, level}, row);
        if (detail > 0) out.push_back({{BandKind::Detail, 0}, row, detail});
        int closes = 1;
        if (row < count) {
            group_keys(g, rows, row + 1, next);
            closes = break_level(g, keys, next);
            keys.swap(next);
        }
        for (int level = groups; level >= closes; --level) add({BandKind::GroupTrailer, level}, row);
        opens = closes;
    }
    add({BandKind::Summary, 0}, count);
    return out;
}

}  // namespace dw::view
