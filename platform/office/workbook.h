// The workbook that the automation object fills: one sheet of typed cells with per-cell formats, merged
// ranges, and per-column text format and width. It is written once, whole, by write_xlsx.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/value/datetime.h"
#include "platform/runtime/value/string.h"

namespace office {

/// Cell borders, one bit per edge.
enum Border : std::uint8_t { kBorderLeft = 1, kBorderRight = 2, kBorderTop = 4, kBorderBottom = 8 };

/// What a cell holds: nothing, a text (never a formula), a number or a date-time.
using CellValue = std::variant<std::monostate, rt::String, double, rt::DateTime>;

/// A cell's format: 0 means the default for each field.
struct CellFormat {
    std::uint8_t horizontal = 0;  // 2 left, 3 centre (the automation codes)
    std::uint8_t vertical = 0;    // 2 centre
    std::uint16_t font_size = 0;  // points
    std::uint8_t borders = 0;     // Border bits
    friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

struct Cell {
    CellValue value;
    CellFormat format;
};

/// A rectangle of cells, 1-based and inclusive.
struct CellRange {
    std::int32_t first_row = 1, first_column = 1, last_row = 1, last_column = 1;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

/// The sheet's columns as the format of a whole column gives them.
struct Column {
    bool text_format = false;     // "@"
    std::optional<double> width;  // in characters
    std::vector<Cell> cells;      // row r is cells[r - 1]; rows beyond hold nothing
};

class Sheet {
public:
    /// The largest row and column numbers of a sheet.
    static constexpr std::int32_t kMaxRows = 1048576;
    static constexpr std::int32_t kMaxColumns = 16384;
    /// The longest text of a cell, in UTF-16 units.
    static constexpr std::size_t kMaxCellText = 32767;

    /// The cell for writing (grows the sheet); null outside the sheet's limits.
    Cell* cell(std::int32_t row, std::int32_t column);
    /// The cell for reading; null where nothing was written.
    const Cell* find(std::int32_t row, std::int32_t column) const;
    /// The column for writing (grows the sheet); null outside the limits.
    Column* column(std::int32_t column);

    void merge(const CellRange& range);
    /// Sets the border bits on every cell of the range.
    void add_borders(const CellRange& range, std::uint8_t borders);
    /// Removes a column: the columns to its right move one place left, merged ranges narrow.
    void delete_column(std::int32_t column);

    const std::vector<Column>& columns() const { return columns_; }
    const std::vector<CellRange>& merges() const { return merges_; }

private:
    std::vector<Column> columns_;
    std::vector<CellRange> merges_;
};

/// Parses an A1 range ("a1:z1", "A3:AB104", or one cell "B2") in either letter case.
std::optional<CellRange> parse_range(std::u16string_view text);
/// The letters of column n (1 "A", 26 "Z", 27 "AA", 703 "AAA").
std::string column_letters(std::int32_t n);

/// Writes the sheet as an xlsx file at `path`: first under a temporary name beside it, then renamed, so
/// `path` never holds a half-written file; the temporary is removed on every failure, and those that ended
/// processes left in the folder go first. Answers "" or the reason of the failure (a text longer than a
/// cell holds names its cell, row and column).
std::string write_xlsx(const Sheet& sheet, const std::string& path);

}  // namespace office
