// Group breaks and the band sequence of the data view.
#include "platform/engine/view/flow.h"

namespace dw::view {
namespace {

// The outermost group level whose by-columns differ between two rows; groups + 1 when none does.
int break_level(const LayoutGeometry& g, const RowData& rows, std::int32_t before, std::int32_t row) {
    const auto& levels = g.groups();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (const std::u16string& column : levels[i].by) {
            if (!rows.item_text(before, column).same_as(rows.item_text(row, column))) return static_cast<int>(i) + 1;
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
    int opens = 1;   // the level from which groups start before the current row
    for (std::int32_t row = 1; row <= count; ++row) {
        for (int level = opens; level <= groups; ++level) add({BandKind::GroupHeader, level}, row);
        if (detail > 0) out.push_back({{BandKind::Detail, 0}, row, detail});
        const int closes = row == count ? 1 : break_level(g, rows, row, row + 1);
        for (int level = groups; level >= closes; --level) add({BandKind::GroupTrailer, level}, row);
        opens = closes;
    }
    add({BandKind::Summary, 0}, count);
    return out;
}

}  // namespace dw::view
