// f_dwtoexcel: header objects ordered by x through a DataStore, then the sheet filled call by call.
#include "shared/excel/dw_to_excel.h"

#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/value/text.h"
#include "shared/strings/text_helpers.h"

namespace kest {

namespace {

namespace text = rt::text;

// A heading is named after its column with "_t" added, as in "name_t". The "t_" prefix rules out
// other texts even when they end in "_t".
bool is_header(const rt::String& name) {
    return name.size() >= 2 && text::right(name, 2) == u"_t" && text::left(name, 2) != u"t_";
}

// Expects a name that is_header accepted; "name_t" gives the column "name".
rt::String stem_of(const rt::String& header) { return text::left(header, text::len(header) - 2); }

// The code is the first four letters of the column type, so "decimal(2)" arrives as "deci" and
// "datetime" as "date". Types not listed are read as text, and without a report each cell gets a
// null text.
rt::Value item_of(rt::DataWindow& dw, std::int32_t row, const rt::String& column, const rt::String& code) {
    rt::Report* report = dw.report();
    if (!report) return rt::Value(rt::String::null());
    if (code == u"deci" || code == u"numb" || code == u"long") return rt::Value(report->get_item_decimal(row, column));
    if (code == u"date") return rt::Value(report->get_item_datetime(row, column));
    return rt::Value(report->get_item_string(row, column));
}

}  // namespace

// Column letters have no zero digit, hence the n - 1 in both steps: 26 gives "z", and 27 gives
// "a", then n = 1 and another "a", so "aa". Counts below 1 give "a", which keeps the range
// addresses well formed when there are no headings.
std::u16string column_letters(std::int32_t n) {
    if (n < 1) return u"a";
    std::u16string s;
    while (n > 0) {
        s.insert(s.begin(), static_cast<char16_t>(u'a' + (n - 1) % 26));
        n = (n - 1) / 26;
    }
    return s;
}

// The columns col and sortid are the ones export_to_excel fills and sorts by. sortid is a long, so
// x positions order as numbers, 90 before 100, not as text.
const rt::String& dw_colsort_syntax() {
    static const rt::String syntax = rt::u8s(
        "datawindow(processing=0 units=0 color=16777215 )\r\n"
        "header(height=0 )\r\n"
        "summary(height=0 )\r\n"
        "footer(height=0 )\r\n"
        "detail(height=76 )\r\n"
        "table(column=(type=char(255) name=col dbname=\"col\" ) column=(type=long name=sortid dbname=\"sortid\" ) )\r\n"
        "column(name=col visible=\"1\" band=detail id=1 x=9 y=4 width=700 height=64 )\r\n"
        "column(name=sortid visible=\"1\" band=detail id=2 x=718 y=4 width=300 height=64 )\r\n");
    return syntax;
}

// Reads everything about the layout through describe, then drives Excel call by call. Columns are
// written at their position among all headings, hidden ones included, and the hidden ones are
// deleted afterwards, so steps before and after the deletion number the columns differently.
// Returns 1 when the final disconnect succeeds, 0 when Excel can't be reached, and -1 when a call
// or the disconnect fails.
std::int16_t export_to_excel(rt::DataWindow& dw_data, const rt::String& tabname, const rt::String& ls_title2,
                             office::OleObject& ole) {
    // 1. the header objects with their x, 2. in the order of x
    const rt::Array<rt::String> objects = split_text(dw_data.describe(u"DataWindow.Objects"), u"\t");
    rt::Ref<rt::DataStore> lds_sort = rt::create<rt::DataStore>();
    lds_sort->set_dataobject(u"dw_ColSort");
    for (std::int32_t i = 1; i <= objects.upper_bound(); ++i) {
        const rt::String& name = objects[i];
        if (!is_header(name)) continue;
        // Row 0 means append; the returned row number addresses the two items set next.
        const std::int32_t row = lds_sort->insert_row(0);
        lds_sort->set_item(row, u"col", rt::Value(name));
        lds_sort->set_item(row, u"SortID", rt::Value(text::to_long(dw_data.describe(name + u".X"))));
    }
    lds_sort->set_sort(u"SortID A");
    lds_sort->sort();
    rt::Array<rt::String> headers;
    // A negative count counts as none, so the loops and the range addresses never see it.
    const std::int32_t n = std::max(0, lds_sort->row_count());
    for (std::int32_t i = 1; i <= n; ++i) headers.append(lds_sort->get_item_string(i, u"col"));
    const std::int32_t rows = std::max(0, dw_data.row_count());

    // 4. the connection
    const std::int32_t connected = ole.ConnectToNewObject(u"Excel.application");
    // Checked before the try block: nothing has been opened yet, so there is nothing to abandon.
    if (connected < 0) {
        rt::message_box(u"Connect to Excel Failed !", text::to_text(connected));
        return 0;
    }
    // Each automation call may throw a ScriptError; the handler below ends the export at the first
    // one.
    try {
        const office::Automation application = ole.object().member(u"application");
        application.member(u"workbooks").member(u"add").call();
        application.member(u"visible").set(rt::Value(true));
        const office::Automation sheet =
            application.member(u"activeworkbook").member(u"worksheets", {rt::Value(std::int32_t{1})});
        const auto cells = [&](std::int32_t r, std::int32_t c) {
            return sheet.member(u"cells", {rt::Value(r), rt::Value(c)});
        };
        const auto column = [&](std::int32_t c) { return sheet.member(u"columns", {rt::Value(c)}); };
        // Taken from the count of all headings, since hidden columns are still on the sheet when
        // the titles are merged and the grid is drawn.
        const rt::String letters(column_letters(n));

        // 7. title, 8. subtitle, each formatted before its merge
        cells(1, 1).set(rt::Value(tabname));
        cells(1, 1).member(u"horizontalalignment").set(rt::Value(std::int32_t{3}));
        cells(1, 1).member(u"verticalalignment").set(rt::Value(std::int32_t{2}));
        cells(1, 1).member(u"font").member(u"size").set(rt::Value(std::int32_t{20}));
        sheet.member(u"range", {rt::Value(u"a1:" + letters + u"1")}).member(u"merge").call();
        cells(2, 1).member(u"horizontalalignment").set(rt::Value(std::int32_t{2}));
        cells(2, 1).member(u"verticalalignment").set(rt::Value(std::int32_t{2}));
        cells(2, 1).member(u"font").member(u"size").set(rt::Value(std::int32_t{11}));
        sheet.member(u"range", {rt::Value(u"a2:" + letters + u"2")}).member(u"merge").call();

        // 9. headings, 10. the grid from the headings to the summary row
        for (std::int32_t k = 1; k <= n; ++k) cells(3, k).set(rt::Value(dw_data.describe(headers[k] + u".text")));
        // Row 3 holds the headings, rows 4 to rows + 3 the data and rows + 4 the summary. With 3
        // headings and 10 rows the range is A3:c14.
        const office::Automation grid = sheet.member(u"range", {rt::Value(u"A3:" + letters + text::to_text(rows + 4))});
        for (std::int32_t i = 1; i <= 4; ++i)
            grid.member(u"borders", {rt::Value(i)}).member(u"linestyle").set(rt::Value(std::int32_t{1}));

        // 11. the rows of each shown column, typed by its column type
        std::vector<bool> hidden(static_cast<std::size_t>(n) + 1, false);
        for (std::int32_t k = 1; k <= n; ++k) {
            // Anything but exactly "1" hides the column. Its cells stay empty, but it keeps its
            // place, so k still matches the sheet.
            hidden[static_cast<std::size_t>(k)] = dw_data.describe(headers[k] + u".Visible") != u"1";
            if (hidden[static_cast<std::size_t>(k)]) continue;
            const rt::String name = stem_of(headers[k]);
            const rt::String code = text::left(dw_data.describe(name + u".Coltype"), 4);
            // The text format must be set before the values, or Excel would turn a code such as
            // 007 into the number 7.
            if (code == u"char") column(k).member(u"numberformatlocal").set(rt::Value(rt::String(u"@")));
            for (std::int32_t r = 1; r <= rows; ++r) cells(r + 3, k).set(item_of(dw_data, r, name, code));
        }

        // 12. hidden columns leave the sheet
        rt::Array<rt::String> kept;
        // Position on the shrinking sheet. After a deletion the next column slides into place p,
        // so p advances only past kept columns: with column 2 of 4 hidden, the third heading is
        // found at p = 2.
        std::int32_t p = 1;
        for (std::int32_t k = 1; k <= n; ++k) {
            if (hidden[static_cast<std::size_t>(k)]) {
                column(p).member(u"delete").call();
            } else {
                // From here on the index in kept equals the sheet column.
                kept.append(stem_of(headers[k]));
                ++p;
            }
        }

        // 13. the summary row, centred headings and widths
        for (std::int32_t i = 1; i <= kept.upper_bound(); ++i) {
            const rt::String summary = u"s_" + kept[i];
            // Only a summary object with an x above 0 is used, so one placed at 0 is passed over.
            if (text::to_long(dw_data.describe(summary + u".X")) > 0) {
                const rt::String type = dw_data.describe(summary + u".Type");
                if (type == u"text") {
                    cells(rows + 4, i).set(rt::Value(dw_data.describe(summary + u".Text")));
                } else if (type == u"compute" && rows > 0 && dw_data.report()) {
                    // a computed summary is read in row 1; a report without rows has none to read
                    cells(rows + 4, i).set(rt::Value(dw_data.report()->get_item_decimal(1, summary)));
                }
            }
            cells(3, i).member(u"horizontalalignment").set(rt::Value(std::int32_t{3}));
            column(i).member(u"columnwidth").set(rt::Value(std::int32_t{10}));
        }

        // 14. the titles again: deleting the first column took their texts
        cells(1, 1).set(rt::Value(tabname));
        // The subtitle is written only here; the earlier step just formatted and merged its row.
        cells(2, 1).set(rt::Value(ls_title2));

        // 15. hand-over
        application.member(u"activeworkbook").member(u"saved").set(rt::Value(false));
    } catch (const rt::ScriptError& e) {
        // A rejected call ends the export; nothing of the unfinished workbook is written, and the user is told
        // why as of any external-object error.
        ole.abandon();
        rt::runtime().report(e, u"f_dwtoexcel", u"");
        // Returning here skips DisconnectObject, whose error text speaks of saving.
        return -1;
    }
    // Runs outside the try block and signals failure by its return code, so the error is built
    // from ole.error() and reported here.
    if (ole.DisconnectObject() == 0) return 1;
    rt::runtime().report(rt::ScriptError(office::kErrorAutomation,
                                         rt::String::from_utf8("Error calling external object function save: " +
                                                               ole.error())),
                         u"f_dwtoexcel", u"");
    return -1;
}

}  // namespace kest

std::int16_t f_dwtoexcel(const rt::Ref<rt::DataWindow>& dw_data, const rt::String& tabname,
                         const rt::String& ls_title2) {
    // A missing DataWindow throws to the caller instead of returning a code, and must be caught
    // before the dereference below.
    if (!rt::is_valid(dw_data)) throw rt::ScriptError(rt::kErrorNullObject, u"Null object reference");
    // Every export gets its own OleObject, kept alive by this reference until the export returns.
    rt::Ref<office::OleObject> lole_excel = rt::create<office::OleObject>();
    return kest::export_to_excel(*dw_data, tabname, ls_title2, *lole_excel);
}
