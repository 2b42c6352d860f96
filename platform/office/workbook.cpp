// The sheet model: cells by column and row, merges and column deletion.
#include "platform/office/workbook.h"

#include <algorithm>

namespace office {

// Holds the sheet as a vector of columns, each with its own vector of cells, and turns A1 texts
// into ranges and back into letters. Numbers are 1-based outside and become 0-based only at the
// vector access. The writing calls grow the vectors on demand up to the sheet's limits, so a
// pointer from column() or cell() is good only until the next growth or deletion. Merges are kept
// in a separate list, which merge() and delete_column() keep free of overlaps and single cells.
Column* Sheet::column(std::int32_t column) {
    if (column < 1 || column > kMaxColumns) return nullptr;
    if (static_cast<std::size_t>(column) > columns_.size()) columns_.resize(static_cast<std::size_t>(column));
    return &columns_[static_cast<std::size_t>(column - 1)];
}

Cell* Sheet::cell(std::int32_t row, std::int32_t column_number) {
    // Checked before column() is called, so a bad row does not grow the sheet.
    if (row < 1 || row > kMaxRows) return nullptr;
    Column* c = column(column_number);
    if (!c) return nullptr;
    if (static_cast<std::size_t>(row) > c->cells.size()) c->cells.resize(static_cast<std::size_t>(row));
    return &c->cells[static_cast<std::size_t>(row - 1)];
}

// Never grows the sheet, so it can be used on a const one; anything beyond the stored columns or
// rows answers null.
const Cell* Sheet::find(std::int32_t row, std::int32_t column) const {
    if (row < 1 || column < 1 || static_cast<std::size_t>(column) > columns_.size()) return nullptr;
    const Column& c = columns_[static_cast<std::size_t>(column - 1)];
    if (static_cast<std::size_t>(row) > c.cells.size()) return nullptr;
    return &c.cells[static_cast<std::size_t>(row - 1)];
}

void Sheet::merge(const CellRange& range) {
    // A new merge replaces the merges it overlaps.
    std::erase_if(merges_, [&](const CellRange& m) {
        // Two rectangles overlap when both their rows and their columns do: A1:B2 and B2:C3 share
        // row 2 and column 2.
        return m.first_row <= range.last_row && range.first_row <= m.last_row && m.first_column <= range.last_column &&
               range.first_column <= m.last_column;
    });
    // A single cell is no merge and is not stored, though it still removes the merges that cover
    // it.
    if (range.first_row != range.last_row || range.first_column != range.last_column) merges_.push_back(range);
}

void Sheet::add_borders(const CellRange& range, std::uint8_t borders) {
    for (std::int32_t c = range.first_column; c <= range.last_column; ++c) {
        Column* col = column(c);
        // Columns past the limit end the work; those before them keep their new borders.
        if (!col) return;
        if (static_cast<std::size_t>(range.last_row) > col->cells.size())
            col->cells.resize(static_cast<std::size_t>(range.last_row));
        // Bits are added to those already set, so borders from several calls combine. The first
        // row must be at least 1, as r - 1 is the index.
        for (std::int32_t r = range.first_row; r <= range.last_row; ++r)
            col->cells[static_cast<std::size_t>(r - 1)].format.borders |= borders;
    }
}

void Sheet::delete_column(std::int32_t column) {
    if (column < 1) return;
    // A column beyond the stored ones has no cells to erase, but merges may still reach it and are
    // adjusted below.
    if (static_cast<std::size_t>(column) <= columns_.size()) columns_.erase(columns_.begin() + (column - 1));
    for (CellRange& m : merges_) {
        // Deleting column 2 turns columns 1-3 into 1-2 and 3-4 into 2-3. A merge lying only in
        // column 2 becomes 2-1, which the erase below recognises as gone.
        if (m.first_column > column) --m.first_column;
        if (m.last_column >= column) --m.last_column;
    }
    std::erase_if(merges_, [](const CellRange& m) {
        return m.last_column < m.first_column || (m.first_row == m.last_row && m.first_column == m.last_column);
    });
}

namespace {

// Reads letters then digits of one cell reference; advances `i`.
std::optional<std::pair<std::int32_t, std::int32_t>> parse_cell(std::u16string_view s, std::size_t& i) {
    std::int64_t column = 0, row = 0;
    std::size_t letters = 0, digits = 0;
    for (; i < s.size(); ++i, ++letters) {
        char16_t c = s[i];
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        if (c < u'A' || c > u'Z') break;
        // Letters count from 1 with no zero, so "AB" is 1 * 26 + 2 = 28. Checking the limit after
        // each letter keeps a long text from overflowing, and the row does the same.
        column = column * 26 + (c - u'A' + 1);
        if (column > Sheet::kMaxColumns) return std::nullopt;
    }
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i, ++digits) {
        row = row * 10 + (s[i] - u'0');
        if (row > Sheet::kMaxRows) return std::nullopt;
    }
    if (letters == 0 || digits == 0 || row < 1) return std::nullopt;
    return std::pair{static_cast<std::int32_t>(row), static_cast<std::int32_t>(column)};
}

}  // namespace

std::optional<CellRange> parse_range(std::u16string_view text) {
    std::size_t i = 0;
    const auto first = parse_cell(text, i);
    if (!first) return std::nullopt;
    // One cell alone is a range whose two corners are equal.
    auto last = first;
    if (i < text.size()) {
        if (text[i] != u':') return std::nullopt;
        ++i;
        last = parse_cell(text, i);
        // The whole text must be used up, so "a1:b2x" is refused.
        if (!last || i != text.size()) return std::nullopt;
    }
    CellRange r;
    // Corners may come in any order: "B2:A1" gives rows 1-2 and columns 1-2.
    r.first_row = std::min(first->first, last->first);
    r.last_row = std::max(first->first, last->first);
    r.first_column = std::min(first->second, last->second);
    r.last_column = std::max(first->second, last->second);
    return r;
}

std::string column_letters(std::int32_t n) {
    std::string s;
    while (n > 0) {
        // Taking 1 off first makes 26 a "Z" and not a carry. For 28, d is 1 ("B") and n becomes 1,
        // which gives "A" in front: "AB". Zero or less gives "".
        const std::int32_t d = (n - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + d));
        n = (n - 1) / 26;
    }
    return s;
}

}  // namespace office
