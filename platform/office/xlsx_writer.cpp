// Writing the sheet with libxlsxwriter: one format per distinct (alignment, font size, borders, number
// format), merges first, then every cell that holds a value or a format.
#include <xlsxwriter.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/office/workbook.h"
#include "platform/runtime/file/temporary_file.h"

namespace office {
namespace {

// Turns a sheet into an xlsx file through a temporary file. write_xlsx checks the text lengths,
// creates the temporary beside the target, sets column widths and formats, then merges, then
// cells, closes the workbook and renames the file. Formats gives out the library's format objects,
// shared between cells that look alike, and number_format_of chooses the number format from a
// cell's value and its column. Helper objects close the workbook and remove the temporary when the
// function leaves early.
enum class NumberFormat : std::uint8_t { General, Text, Date, DateTime };

using FormatKey = std::tuple<std::uint8_t, std::uint8_t, std::uint16_t, std::uint8_t, NumberFormat>;

// Keeps one format per distinct key, so a thousand cells with the same borders share one. The
// formats belong to the workbook, which frees them when it is closed, so nothing from here may be
// used after that.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    // The format of a cell; null for a cell with every field at its default.
    lxw_format* of(const CellFormat& f, NumberFormat n) {
        // A null format makes the library use the default one, so plain cells add nothing to the
        // styles.
        if (f == CellFormat{} && n == NumberFormat::General) return nullptr;
        const FormatKey key{f.horizontal, f.vertical, f.font_size, f.borders, n};
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        lxw_format* x = workbook_add_format(book_);
        // Codes other than those tested here set no alignment and leave the default.
        if (f.horizontal == 2) format_set_align(x, LXW_ALIGN_LEFT);
        if (f.horizontal == 3) format_set_align(x, LXW_ALIGN_CENTER);
        if (f.vertical == 2) format_set_align(x, LXW_ALIGN_VERTICAL_CENTER);
        if (f.font_size) format_set_font_size(x, f.font_size);
        if (f.borders & kBorderLeft) format_set_left(x, LXW_BORDER_THIN);
        if (f.borders & kBorderRight) format_set_right(x, LXW_BORDER_THIN);
        if (f.borders & kBorderTop) format_set_top(x, LXW_BORDER_THIN);
        if (f.borders & kBorderBottom) format_set_bottom(x, LXW_BORDER_THIN);
        if (n == NumberFormat::Text) format_set_num_format(x, "@");
        if (n == NumberFormat::Date) format_set_num_format(x, "yyyy-mm-dd");
        if (n == NumberFormat::DateTime) format_set_num_format(x, "yyyy-mm-dd hh:mm:ss");
        cache_.emplace(key, x);
        return x;
    }

private:
    lxw_workbook* book_;
    std::map<FormatKey, lxw_format*> cache_;
};

// The value comes before the column: a date-time keeps a date format even in a text column.
// Midnight counts as a date without time, so 2026-12-31 00:00:00 shows as 2026-12-31, while one
// microsecond later shows the time as well.
NumberFormat number_format_of(const Cell& cell, const Column& column) {
    if (const auto* d = std::get_if<rt::DateTime>(&cell.value)) {
        const rt::Time& t = d->time;
        return t.hour == 0 && t.minute == 0 && t.second == 0 && t.microsecond == 0 ? NumberFormat::Date
                                                                                   : NumberFormat::DateTime;
    }
    return column.text_format ? NumberFormat::Text : NumberFormat::General;
}

// Writes by the type of the value. A null or empty text and a null date-time fall through to the
// last line, where they count as blank cells.
lxw_error write_cell(lxw_worksheet* ws, lxw_row_t r, lxw_col_t c, const Cell& cell, lxw_format* format) {
    if (const auto* s = std::get_if<rt::String>(&cell.value)) {
        if (!s->is_null() && !s->empty()) return worksheet_write_string(ws, r, c, s->to_utf8().c_str(), format);
    } else if (const auto* n = std::get_if<double>(&cell.value)) {
        return worksheet_write_number(ws, r, c, *n, format);
    } else if (const auto* d = std::get_if<rt::DateTime>(&cell.value)) {
        if (!d->is_null()) {
            // The library takes seconds as a floating-point number, so 59 s and 500,000
            // microseconds become 59.5.
            lxw_datetime dt{d->date.year, d->date.month,  d->date.day,
                            d->time.hour, d->time.minute, d->time.second + d->time.microsecond / 1e6};
            return worksheet_write_datetime(ws, r, c, &dt, format);
        }
    }
    // A blank cell is written only to carry its format, such as a border; without one there is
    // nothing to store.
    return format ? worksheet_write_blank(ws, r, c, format) : LXW_NO_ERROR;
}

// Used only when write_xlsx leaves before its own close, for instance by an exception.
struct BookCloser {
    void operator()(lxw_workbook* b) const { workbook_close(b); }
};

// The first cell whose text is longer than a cell holds: "" when there is none.
std::string oversized_text(const Sheet& sheet) {
    const auto& columns = sheet.columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto& cells = columns[c].cells;
        for (std::size_t r = 0; r < cells.size(); ++r) {
            const auto* s = std::get_if<rt::String>(&cells[r].value);
            if (s && s->size() > Sheet::kMaxCellText)
                return "the text of cell " + column_letters(static_cast<std::int32_t>(c + 1)) + std::to_string(r + 1) +
                       " (row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + ") has " +
                       std::to_string(s->size()) + " characters; a cell holds at most 32,767";
        }
    }
    return {};
}

// Removes the temporary file unless it was published.
struct TemporaryGuard {
    std::filesystem::path path;
    ~TemporaryGuard() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove(path, ignored);
    }
};

}  // namespace

std::string write_xlsx(const Sheet& sheet, const std::string& path) {
    // Comes before any work on the folder, so a refused sheet leaves the disk untouched.
    if (std::string why = oversized_text(sheet); !why.empty()) return why;
    const std::filesystem::path target(path);
    std::error_code ec;
    // Told apart here because a file cannot be renamed over a folder, which would show only after
    // all the writing. A target that does not exist yet answers false and goes on.
    if (std::filesystem::is_directory(target, ec)) return "cannot write " + path + ": it is a folder";
    // Runs before this call's own temporary is made. A bare file name has no parent, so the
    // current folder is used.
    rt::remove_stale_temporaries(target.has_parent_path() ? target.parent_path() : ".");
    const std::filesystem::path temporary_path = rt::temporary_name(target);
    const std::string temporary = temporary_path.string();
    // made here first, so a folder that cannot take the file is told with the system's reason
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return "cannot write " + path + ": " + std::generic_category().message(errno);
    ::close(fd);
    // Declared before `owner`, so on an early exit the workbook is closed first and its file
    // removed after that.
    TemporaryGuard guard{temporary_path};
    lxw_workbook* book = workbook_new(temporary.c_str());
    if (!book) return "cannot create " + temporary;
    std::unique_ptr<lxw_workbook, BookCloser> owner(book);
    lxw_worksheet* ws = workbook_add_worksheet(book, nullptr);
    Formats formats(book);
    lxw_error failed = LXW_NO_ERROR;
    const auto& columns = sheet.columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Column& col = columns[c];
        // Columns that set neither a format nor a width keep the library's defaults.
        if (!col.text_format && !col.width) continue;
        lxw_format* f = col.text_format ? formats.of({}, NumberFormat::Text) : nullptr;
        const auto cn = static_cast<lxw_col_t>(c);
        // A failure is noted and the loop goes on; the noted error then keeps the cell loop from
        // starting.
        if (const lxw_error e = worksheet_set_column(ws, cn, cn, col.width.value_or(LXW_DEF_COL_WIDTH), f)) failed = e;
    }
    // Merges come before the cells because the library fills a merged range itself, with the text
    // "" in the first cell and blanks in the rest. The cell loop then puts the real value over the
    // first one; in the other order the value would be lost.
    for (const CellRange& m : sheet.merges()) {
        const Cell* first = sheet.find(m.first_row, m.first_column);
        const Column* col = static_cast<std::size_t>(m.first_column) <= columns.size()
                                ? &columns[static_cast<std::size_t>(m.first_column - 1)]
                                : nullptr;
        // The whole range takes the format of its top left cell. A merge may cover cells never
        // written, and then there is no format to take.
        lxw_format* f = first && col ? formats.of(first->format, number_format_of(*first, *col)) : nullptr;
        if (const lxw_error e = worksheet_merge_range(ws, static_cast<lxw_row_t>(m.first_row - 1),
                                                      static_cast<lxw_col_t>(m.first_column - 1),
                                                      static_cast<lxw_row_t>(m.last_row - 1),
                                                      static_cast<lxw_col_t>(m.last_column - 1), "", f))
            failed = e;
    }
    // The break below leaves only the inner loop; the test of `failed` here ends the outer one.
    for (std::size_t c = 0; c < columns.size() && !failed; ++c) {
        const Column& col = columns[c];
        for (std::size_t r = 0; r < col.cells.size(); ++r) {
            const Cell& cell = col.cells[r];
            const bool empty = std::holds_alternative<std::monostate>(cell.value);
            // Growing a column leaves untouched cells above the written ones; they are skipped,
            // while an empty cell with a format is still written.
            if (empty && cell.format == CellFormat{}) continue;
            if (const lxw_error e = write_cell(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), cell,
                                               formats.of(cell.format, number_format_of(cell, col)))) {
                failed = e;
                break;
            }
        }
    }
    // The library assembles and writes the file on closing, so disk errors show up here. The
    // workbook is released from `owner` so that it is not closed twice, and it is closed after a
    // failure too, because that also frees it.
    const lxw_error closed = workbook_close(owner.release());
    // An error from filling the sheet is reported before one from closing, as it came first.
    if (failed || closed)
        return std::string("the workbook cannot be written: ") + lxw_strerror(failed ? failed : closed);
    guard.path.clear();
    if (std::string why = rt::publish_temporary(temporary_path, target); !why.empty())
        return "cannot rename the workbook to " + path + ": " + why;
    return {};
}

}  // namespace office
