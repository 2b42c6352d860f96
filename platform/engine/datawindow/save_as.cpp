// SaveAs: the rows the report shows written into a text, CSV, workbook or PDF file, whole or not at all.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/datawindow/data_state.h"
#include "platform/engine/datawindow/report_rows.h"
#include "platform/office/workbook.h"
#include "platform/runtime/file/file_name.h"
#include "platform/runtime/file/temporary_file.h"
#include "platform/runtime/presenter/save_as_dialog.h"
#include "platform/runtime/report/print_service.h"
#include "platform/runtime/value/value_text.h"

namespace dw {
namespace {

// Put in front of text and CSV output only; the workbook and PDF branches return before it is
// used.
constexpr char kBom[] = "\xEF\xBB\xBF";

// A field of a delimited line: quoted (quotes doubled) when it holds the separator, a quote or a line break,
// so every value reads back as it was.
void append_field(std::string& out, const rt::String& text, char separator) {
    // Null and the empty string both become an empty field, so the file does not tell them apart.
    const std::string s = text.is_null() ? std::string() : text.to_utf8();
    // Quoting depends on the format: 1,5 is quoted in a CSV line but not in a tab-separated one.
    // Searching bytes is sound because in UTF-8 these characters never occur inside a longer
    // sequence.
    if (s.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
        out += s;
        return;
    }
    out += '"';
    // For example a"b is written as "a""b".
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A workbook cell of an item: numbers and dates typed, times and texts as text, null empty.
office::CellValue cell_of(const rt::Value& v) {
    if (v.is_null()) return std::monostate{};
    // The cell type has no plain date, so a date goes in as a date and time with a default time.
    if (v.holds<rt::Date>()) return rt::DateTime{v.get<rt::Date>(), rt::Time{}};
    if (v.holds<rt::DateTime>()) return v.get<rt::DateTime>();
    if (auto d = expr::as_double(v)) return *d;
    return rt::text::to_text(v);
}

}  // namespace

// Takes the print document name from the layout, or the data object's name when that is missing,
// null or empty.
rt::String DataWindow::save_as_proposal() const {
    rt::String name = layout_ ? layout_->report.get(u"print.documentname").value_or(rt::String()) : rt::String();
    if (name.is_null() || name.empty()) name = dataobject_;
    return rt::String::from_utf8(rt::file_name_stem(name));  // the extension follows the format chosen
}

// Asks for the file through the dialog and reports a failed write to the user. A cancelled dialog
// also answers -1 but leaves save_error_ empty, which tells the two apart. Files saved this way
// have headings.
std::int32_t DataWindow::save_as() {
    save_error_ = rt::String();
    if (!layout_) {
        save_error_ = u"The report has no layout.";
        return -1;
    }
    const rt::SaveAsChoice choice = rt::save_as_dialog(save_as_proposal());
    if (choice.result != 1) return -1;  // cancelled: nothing written
    if (write_file(choice.path, choice.type, true) == 1) return 1;
    rt::show_save_as_failure(choice.path, save_error_);
    return -1;
}

// Writes without a dialog and shows nothing on failure; the reason is left in save_error_.
std::int32_t DataWindow::save_as(const rt::String& file, rt::SaveAsType type, bool headings) {
    save_error_ = rt::String();
    return write_file(file, type, headings);
}

// Shared by both save_as forms. Answers 1, or -1 with the reason in save_error_; it does not clear
// an earlier reason, so its callers do that first.
std::int32_t DataWindow::write_file(const rt::String& file, rt::SaveAsType type, bool headings) {
    auto refuse = [this](rt::String why) {
        save_error_ = std::move(why);
        return -1;
    };
    if (!layout_) return refuse(u"The report has no layout.");
    if (file.is_null() || file.empty()) return refuse(u"No file name was given.");
    const std::filesystem::path path(file.to_utf8());

    // PDF goes through the print path, with the writer service in the place of a printer, so
    // headings has no effect on it. It is handled first because it needs neither the columns nor
    // the row count.
    if (type == rt::SaveAsType::PDF) {
        if (!services_.pdf_file) return refuse(u"No PDF writer is available.");
        // Holds path by reference, so the function must not be kept beyond this call.
        const JobStart start = [&](const rt::PrintRequest& request, rt::String& error) {
            return services_.pdf_file(request, path.string(), error);
        };
        rt::String why;
        return print_into(start, nullptr, true, why) == 1 ? 1 : refuse(why);
    }

    const RowSet& rows = *data().rows;
    const auto& columns = rows.columns();
    const std::int32_t count = rows.row_count();

    if (type == rt::SaveAsType::Excel) {
        // The heading takes sheet row 1 and moves the data to row 2. If a sheet held 100 rows, the
        // check below would accept 99 data rows with headings and 100 without.
        const std::int32_t first = headings ? 2 : 1;
        if (count > office::Sheet::kMaxRows - first + 1)
            return refuse(rt::u8s("The report has " + std::to_string(count) + " rows; a worksheet holds " +
                                  std::to_string(office::Sheet::kMaxRows) + " rows."));
        office::Sheet sheet;
        // Sheet rows and columns count from 1, the columns vector from 0.
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto column = static_cast<std::int32_t>(c + 1);
            if (headings) sheet.cell(1, column)->value = columns[c].name;
            for (std::int32_t r = 1; r <= count; ++r)
                if (office::Cell* cell = sheet.cell(first + r - 1, column)) cell->value = cell_of(rows.item(r, c));
        }
        const std::string why = office::write_xlsx(sheet, path.string());
        return why.empty() ? 1 : refuse(rt::String::from_utf8(why));
    }

    // text and CSV: the values as the report shows them
    const char separator = type == rt::SaveAsType::CSV ? ',' : '\t';
    // One entry per column, in column order. An entry is null when the layout has no object for
    // that column, and its values are then written unformatted below.
    std::vector<const LayoutObject*> objects;
    for (std::size_t c = 0; c < columns.size(); ++c) objects.push_back(column_object(c + 1));
    view::ReportRows shown(*this);
    std::string out = kBom;
    // Writes one line from a function that gives the text for a column index, so headings and data
    // share the same separators, quoting and line ends.
    auto line = [&](auto text_of) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0) out += separator;
            append_field(out, text_of(c), separator);
        }
        out += "\r\n";
    };
    if (headings) line([&](std::size_t c) { return columns[c].name; });
    for (std::int32_t r = 1; r <= count; ++r) {
        line([&](std::size_t c) {
            // A column with an object is written as its display text, so formats apply; the
            // workbook branch stores the typed value instead.
            if (objects[c]) return shown.column_text(*objects[c], r, columns[c].name.view(), view::PageInfo{});
            const rt::Value v = rows.item(r, c);
            return v.is_null() ? rt::String() : rt::text::to_text(v);
        });
    }
    // The complete text is built in memory first, so nothing is written until every row has been
    // turned into text.
    const std::string why = rt::write_file_whole(path, out);
    return why.empty() ? 1 : refuse(rt::String::from_utf8(why));
}

}  // namespace dw
