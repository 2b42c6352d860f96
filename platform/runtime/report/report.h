// The runtime's abstract report: what the `datawindow` control and the `datastore` ask of a report engine,
// the notifications the engine raises back, the painter it paints onto, and the one point where an engine
// registers itself at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/report/report_edit.h"
#include "platform/runtime/value/datetime.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/value/value.h"

namespace rt {

class Object;
class Registry;
class PrintProgress;

/// A point or a rectangle in layout units.
struct ReportPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
struct ReportRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// A font as the layout gives it (height negative = points, positive = layout units).
struct ReportFont {
    String face = u"Arial";
    std::int32_t height = -9;
    std::int32_t weight = 400;
    std::int32_t charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

/// A pen: style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none; width in layout units.
struct ReportPen {
    std::int32_t style = 0;
    std::int32_t width = 1;
    std::uint32_t color = 0;
};

/// A brush: hatch 6 solid, 7 transparent, 0-5 hatch patterns.
struct ReportBrush {
    std::int32_t hatch = 6;
    std::uint32_t color = 16777215;
};

/// What a report paints onto; coordinates in layout units, colours as 0x00BBGGRR.
class ReportPainter {
public:
    virtual ~ReportPainter() = default;
    /// Draws text inside `box` (alignment 0 left, 1 right, 2 centre, 3 justified), clipped to the box.
    virtual void draw_text(const ReportRect& box, const String& text, const ReportFont& font, std::uint32_t color,
                           std::int32_t alignment) = 0;
    virtual void draw_line(ReportPoint from, ReportPoint to, const ReportPen& pen) = 0;
    virtual void draw_rectangle(const ReportRect& box, const ReportPen& pen, const ReportBrush& brush) = 0;
    virtual void draw_round_rectangle(const ReportRect& box, std::int32_t ellipse_width, std::int32_t ellipse_height,
                                      const ReportPen& pen, const ReportBrush& brush) = 0;
    virtual void draw_ellipse(const ReportRect& box, const ReportPen& pen, const ReportBrush& brush) = 0;
    /// Draws a picture file scaled into the box; an unreadable file draws an empty frame.
    virtual void draw_image(const ReportRect& box, const String& filename, bool invert) = 0;
    /// Draws a border of code 1-6 (shadow box, box, resize, underline, lowered, raised) around the box.
    virtual void draw_border(const ReportRect& box, std::int32_t code) = 0;
    virtual void fill(const ReportRect& box, std::uint32_t color) = 0;
    /// Told once a paint, before it draws: the width and height of the whole view (rows, definition or
    /// preview sheets) in layout units, from which a control takes its scroll ranges.
    virtual void view_size(ReportPoint /*size*/) {}
};

/// A painter that draws nothing: where pages go that nobody takes, and the base of painters that record
/// only some primitives.
class NullReportPainter : public ReportPainter {
public:
    void draw_text(const ReportRect&, const String&, const ReportFont&, std::uint32_t, std::int32_t) override {}
    void draw_line(ReportPoint, ReportPoint, const ReportPen&) override {}
    void draw_rectangle(const ReportRect&, const ReportPen&, const ReportBrush&) override {}
    void draw_round_rectangle(const ReportRect&, std::int32_t, std::int32_t, const ReportPen&,
                              const ReportBrush&) override {}
    void draw_ellipse(const ReportRect&, const ReportPen&, const ReportBrush&) override {}
    void draw_image(const ReportRect&, const String&, bool) override {}
    void draw_border(const ReportRect&, std::int32_t) override {}
    void fill(const ReportRect&, std::uint32_t) override {}
};

enum class ReportBuffer : std::uint8_t;

/// The notifications of a report control. Every answer is the event's long result; 0 when not handled.
/// `dwo` is the name of the object concerned ("datawindow" over the background, "" over nothing).
class ReportListener {
public:
    virtual ~ReportListener() = default;
    virtual std::int32_t on_lbuttondown(std::uint32_t /*flags*/, std::int32_t /*xpos*/, std::int32_t /*ypos*/) {
        return 0;
    }
    virtual std::int32_t on_lbuttonup(std::uint32_t /*flags*/, std::int32_t /*xpos*/, std::int32_t /*ypos*/) {
        return 0;
    }
    virtual std::int32_t on_mousemove(std::uint32_t /*flags*/, std::int32_t /*xpos*/, std::int32_t /*ypos*/) {
        return 0;
    }
    virtual std::int32_t on_keydown(std::int32_t /*key*/, std::uint32_t /*keyflags*/) { return 0; }
    virtual std::int32_t on_clicked(std::int32_t /*xpos*/, std::int32_t /*ypos*/, std::int32_t /*row*/,
                                    const String& /*dwo*/) {
        return 0;
    }
    virtual std::int32_t on_doubleclicked(std::int32_t /*xpos*/, std::int32_t /*ypos*/, std::int32_t /*row*/,
                                          const String& /*dwo*/) {
        return 0;
    }
    virtual std::int32_t on_rbuttondown(std::int32_t /*xpos*/, std::int32_t /*ypos*/, std::int32_t /*row*/,
                                        const String& /*dwo*/) {
        return 0;
    }
    /// 0 accepts the value, 1 rejects it and keeps focus, 2 rejects it and lets focus move.
    virtual std::int32_t on_itemchanged(std::int32_t /*row*/, const String& /*dwo*/, const String& /*data*/) {
        return 0;
    }
    /// 1 keeps the current row.
    virtual std::int32_t on_rowfocuschanging(std::int32_t /*currentrow*/, std::int32_t /*newrow*/) { return 0; }
    virtual std::int32_t on_rowfocuschanged(std::int32_t /*currentrow*/) { return 0; }
    virtual std::int32_t on_retrieveend(std::int32_t /*rowcount*/) { return 0; }
    /// The database refused a statement of the report (`sqlsyntax`) with its code and text; 1 means the
    /// script dealt with it, 0 lets the control tell the user.
    virtual std::int32_t on_dberror(std::int32_t /*sqldbcode*/, const String& /*sqlerrtext*/,
                                    const String& /*sqlsyntax*/, ReportBuffer /*buffer*/, std::int32_t /*row*/) {
        return 0;
    }
    virtual std::int32_t on_dragdrop(const std::shared_ptr<Object>& /*source*/, std::int32_t /*row*/,
                                     const String& /*dwo*/) {
        return 0;
    }
    virtual std::int32_t on_losefocus() { return 0; }
    virtual std::int32_t on_getfocus() { return 0; }
    /// The report asks to be painted again (after a layout or data change while redraw is on).
    virtual void on_invalidated() {}
};

/// The buffers of a report's rows.
enum class ReportBuffer : std::uint8_t { Primary, Filter, Delete };

/// The file formats of SaveAs: tab-separated text, CSV, a workbook, a PDF of the printed pages.
enum class SaveAsType : std::uint8_t { Text, CSV, Excel, PDF };

/// The change state of an item in the primary buffer.
enum class ItemStatus : std::uint8_t { NotModified, DataModified, New, NewModified };

/// A typed property read or write (`datawindow.print.orientation` and the like); `ok` false is a rejection,
/// which the caller turns into a script error.
struct PropertyResult {
    bool ok = false;
    Value value;
};

/// One report: a layout, its rows, and what the control shows of them. A report without a layout answers
/// Describe with "!" (except "DataWindow.Syntax") and refuses the data functions with -1.
class Report {
public:
    virtual ~Report() = default;

    // --- layout ---
    /// Replaces the whole layout by a syntax text: 1, or -1 with `error` ("Line L Column C: MESSAGE") and the
    /// previous layout unchanged. Rows are emptied; the modified mark becomes "no".
    virtual std::int32_t create(const String& syntax, String* error) = 0;
    /// Loads a named object of the catalogue; "" or an unknown name leaves no layout (answers -1).
    virtual std::int32_t set_dataobject(const String& name) = 0;
    virtual const String& dataobject() const = 0;
    /// Answers one property path ("!" no object, "?" no property).
    virtual String describe(const String& path) = 0;
    /// Applies a modify text whole or not at all: "" on success, else "Line 1 Column N: MESSAGE".
    virtual String modify(const String& text) = 0;
    /// Objects whose names start with one of these prefixes do not set the modified mark.
    virtual void set_transient_object_prefixes(std::vector<String> prefixes) = 0;
    /// Moves an object into a band or layer, to the front (true) or the back of the stacking order: 1 or -1.
    virtual std::int32_t set_position(const String& object, const String& band, bool to_front) = 0;
    /// The object-property paths with typed values.
    virtual PropertyResult get_property(const String& path) = 0;
    virtual PropertyResult set_property(const String& path, const Value& value) = 0;

    // --- data ---
    /// Binds the transaction object Retrieve runs on: 1.
    virtual std::int32_t set_trans_object(std::shared_ptr<Object> transaction) = 0;
    /// The row count, or -1.
    virtual std::int32_t retrieve() = 0;
    /// Appends (row 0) or inserts before `row`; answers the new row or -1.
    virtual std::int32_t insert_row(std::int32_t row) = 0;
    virtual std::int32_t delete_row(std::int32_t row) = 0;
    /// Empties every buffer: 1 or -1.
    virtual std::int32_t reset() = 0;
    virtual std::int32_t row_count() const = 0;
    virtual std::int32_t set_item(std::int32_t row, const String& column, const Value& value) = 0;
    /// The item as text; null for an unknown column or a row out of range.
    virtual String get_item_string(std::int32_t row, const String& column) = 0;
    /// The item as a number (double, decimal or whole number); null when unset or out of range.
    virtual Value get_item_number(std::int32_t row, const String& column) = 0;
    virtual Decimal get_item_decimal(std::int32_t row, const String& column) = 0;
    virtual DateTime get_item_datetime(std::int32_t row, const String& column) = 0;
    virtual ItemStatus get_item_status(std::int32_t row, const String& column) = 0;
    /// Marks every row and item as not modified: 1 or -1.
    virtual std::int32_t reset_update() = 0;
    /// Commits a pending edit (raising itemchanged): 1, or -1 when itemchanged rejected it.
    virtual std::int32_t accept_text() = 0;
    virtual std::int32_t get_row() const = 0;
    virtual std::int32_t get_clicked_row() const = 0;
    virtual std::int32_t scroll_to_row(std::int32_t row) = 0;
    virtual std::int32_t scroll_prior_page() = 0;
    virtual std::int32_t scroll_next_page() = 0;
    virtual std::int32_t select_row(std::int32_t row, bool on) = 0;
    virtual bool is_selected(std::int32_t row) const = 0;
    virtual std::int32_t get_selected_row(std::int32_t after) const = 0;
    virtual std::int32_t rows_move(std::int32_t first, std::int32_t last, ReportBuffer from, Report& target,
                                   std::int32_t before, ReportBuffer to) = 0;
    /// The first row in [start, end] where the expression holds, 0 for none, negative on an error.
    virtual std::int32_t find(const String& expression, std::int32_t start, std::int32_t end) = 0;
    virtual std::int32_t set_filter(const String& expression) = 0;
    virtual std::int32_t filter() = 0;
    virtual std::int32_t set_sort(const String& keys) = 0;
    virtual std::int32_t sort() = 0;
    /// Copies every primary row of `source` (same columns): 1 or -1.
    virtual std::int32_t copy_data_from(Report& source) = 0;

    // --- display and print ---
    virtual void set_listener(ReportListener* listener) = 0;
    virtual std::int32_t set_redraw(bool on) = 0;
    /// Paints the part of the report that `visible` covers (layout units, scroll positions applied).
    virtual void paint(ReportPainter& painter, const ReportRect& visible) = 0;
    /// Pointer input from the control, in layout units from the control's visible top-left.
    virtual void mouse_press(std::uint32_t flags, std::int32_t x, std::int32_t y) = 0;
    virtual void mouse_release(std::uint32_t flags, std::int32_t x, std::int32_t y) = 0;
    virtual void mouse_move(std::uint32_t flags, std::int32_t x, std::int32_t y) = 0;
    virtual void mouse_double_click(std::uint32_t flags, std::int32_t x, std::int32_t y) = 0;
    virtual void right_press(std::uint32_t flags, std::int32_t x, std::int32_t y) = 0;
    virtual void key_press(std::int32_t key, std::uint32_t keyflags) = 0;
    /// "NAME<TAB>ROW" of the topmost object under the last pointer position, "" over no object.
    virtual String get_object_at_pointer() const = 0;
    /// The pointer shape the control shows at the last pointer position ("SizeNS!", "Cross!", ...): the
    /// report's own `pointer` when set, else that of the object under the pointer; "" for the default arrow.
    virtual String pointer_shape() { return String(); }
    virtual std::int32_t print(bool show_cancel_dialog) = 0;
    /// Print with a cancel dialog: `progress` hears of every sheet and may stop the job. A report that
    /// cannot report its sheets prints as Print(true) without it.
    virtual std::int32_t print_watched(PrintProgress& /*progress*/) { return print(true); }
    /// Asks for a file name and format in a modal dialog and saves there: 1, or -1 (cancelled, or the file
    /// could not be written, which a message box has said).
    virtual std::int32_t save_as() = 0;
    /// Saves the rows the report shows into `file`, with the column headings first when `headings`: 1 or -1.
    virtual std::int32_t save_as(const String& file, SaveAsType type, bool headings) = 0;

    // --- editing forms in place ---
    /// The current cell when it can be edited in place (a form in its data view with a row and a column of
    /// nonzero tab order); nothing otherwise.
    virtual std::optional<ReportEdit> current_edit() { return std::nullopt; }
    /// The text the user typed into the current cell, as its edit style takes it: 1, or -1 when there is no
    /// editable cell or it is protected. AcceptText commits it.
    virtual std::int32_t edit_text(const String& /*text*/) { return -1; }
    /// Tab (Shift+Tab `backward`): accepts the edit and moves to the next editable column by tab order.
    /// 1 when the report keeps the focus, 0 when it has no editable column (the window moves the focus on),
    /// -1 when itemchanged rejected the edit, which keeps the focus where it is.
    virtual std::int32_t tab_move(bool /*backward*/) { return 0; }
};

/// What an engine gets when it makes a report: the registry whose named objects DataObject loads.
struct ReportEnvironment {
    const Registry* registry = nullptr;
    /// True for a report without a screen (a DataStore).
    bool headless = false;
};

using ReportFactory = std::function<std::unique_ptr<Report>(const ReportEnvironment&)>;

/// The one registration point: the engine registers its factory at start-up (a test may register a fake).
void set_report_factory(ReportFactory factory);
/// True once an engine registered itself.
bool has_report_factory();
/// A new report from the registered engine; nullptr when none is registered.
std::unique_ptr<Report> make_report(const ReportEnvironment& environment);

}  // namespace rt
