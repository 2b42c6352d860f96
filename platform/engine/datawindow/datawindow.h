// The engine's report: one layout with its display state, behind the runtime's abstract report.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/layout/layout.h"
#include "platform/engine/datawindow/services.h"
#include "platform/runtime/report/report.h"

namespace dw {

namespace expr {
class HostFunctions;
struct PageNumbers;
}  // namespace expr
namespace view {
struct ControlState;
struct PageBreaks;
}  // namespace view

class DataWindow final : public rt::Report {
public:
    explicit DataWindow(const rt::ReportEnvironment& environment, EngineServices services = {});
    ~DataWindow() override;
    /// The platform services the report works through.
    const EngineServices& services() const { return services_; }

    // layout
    std::int32_t create(const rt::String& syntax, rt::String* error) override;
    std::int32_t set_dataobject(const rt::String& name) override;
    const rt::String& dataobject() const override { return dataobject_; }
    rt::String describe(const rt::String& path) override;
    rt::String modify(const rt::String& text) override;
    void set_transient_object_prefixes(std::vector<rt::String> prefixes) override;
    std::int32_t set_position(const rt::String& object, const rt::String& band, bool to_front) override;
    rt::PropertyResult get_property(const rt::String& path) override;
    rt::PropertyResult set_property(const rt::String& path, const rt::Value& value) override;

    // data (retrieve.cpp, items.cpp, rows.cpp, sharing.cpp, evaluate.cpp)
    std::int32_t set_trans_object(std::shared_ptr<rt::Object> transaction) override;
    std::int32_t retrieve() override { return retrieve({}); }
    std::int32_t insert_row(std::int32_t row) override;
    std::int32_t delete_row(std::int32_t row) override;
    std::int32_t reset() override;
    std::int32_t row_count() const override;
    std::int32_t set_item(std::int32_t row, const rt::String& column, const rt::Value& value) override;
    rt::String get_item_string(std::int32_t row, const rt::String& column) override;
    rt::Value get_item_number(std::int32_t row, const rt::String& column) override;
    rt::Decimal get_item_decimal(std::int32_t row, const rt::String& column) override;
    rt::DateTime get_item_datetime(std::int32_t row, const rt::String& column) override;
    rt::ItemStatus get_item_status(std::int32_t row, const rt::String& column) override;
    std::int32_t reset_update() override;
    std::int32_t accept_text() override;
    std::int32_t get_row() const override;
    std::int32_t get_clicked_row() const override;
    std::int32_t scroll_to_row(std::int32_t row) override;
    /// Preview paging (view/control.cpp): the first row of the page shown, -1 outside the preview.
    std::int32_t scroll_prior_page() override;
    std::int32_t scroll_next_page() override;
    std::int32_t select_row(std::int32_t row, bool on) override;
    bool is_selected(std::int32_t row) const override;
    std::int32_t get_selected_row(std::int32_t after) const override;
    std::int32_t rows_move(std::int32_t first, std::int32_t last, rt::ReportBuffer from, rt::Report& target,
                           std::int32_t before, rt::ReportBuffer to) override;
    std::int32_t find(const rt::String& expression, std::int32_t start, std::int32_t end) override;
    std::int32_t set_filter(const rt::String& expression) override;
    std::int32_t filter() override;
    std::int32_t set_sort(const rt::String& keys) override;
    std::int32_t sort() override;
    std::int32_t copy_data_from(rt::Report& source) override;

    /// Retrieve with retrieval arguments, bound as parameters: the row count, or -1 (see last_error()).
    std::int32_t retrieve(std::span<const rt::Value> arguments);
    /// The database's text of the last failed Retrieve ("" after a success).
    const rt::String& last_error() const;
    std::int32_t rows_copy(std::int32_t first, std::int32_t last, rt::ReportBuffer from, rt::Report& target,
                           std::int32_t before, rt::ReportBuffer to);
    /// Rows in the filter and delete buffers.
    std::int32_t filtered_count() const;
    std::int32_t deleted_count() const;
    /// The item as its column holds it; null for an unknown column or a row out of range.
    rt::Value get_item(std::int32_t row, const rt::String& column);
    /// The same by the column's position in the table (0 the first), for loops over many rows.
    rt::Value item_at(std::int32_t row, std::size_t column) const;
    /// Makes `secondary` show the rows of this report (same columns): 1 or -1. share_data_off gives the
    /// secondary rows of its own again.
    std::int32_t share_data(DataWindow& secondary);
    std::int32_t share_data_off();
    /// The edit in progress at (row, column), committed by accept_text(): 1 or -1.
    std::int32_t set_text(std::int32_t row, const rt::String& column, const rt::String& text);
    /// Raises clicked for a press on a row (0 outside rows); a row press then makes that row current.
    std::int32_t click(std::int32_t xpos, std::int32_t ypos, std::int32_t row, const rt::String& dwo);
    /// An expression's value at every primary row, in one pass that computes each aggregate once per range;
    /// `default_group` is the range of aggregates without one. Nothing for a text that does not compile or
    /// an evaluation that fails.
    std::optional<std::vector<rt::Value>> evaluate_rows(const rt::String& expression, int default_group);
    /// The value of an expression at a row (a computed field, a property's expression); `default_group` is
    /// the range of aggregates without one, `pages` what page() and pageCount() answer there. Compiled texts
    /// and aggregates are kept while the rows stay as they are. Null when the text does not compile or the
    /// evaluation fails.
    rt::Value evaluate_at(const rt::String& expression, std::int32_t row, int default_group,
                          const expr::PageNumbers& pages);
    /// The host functions that expressions may call by name.
    void set_host_functions(std::shared_ptr<const expr::HostFunctions> functions);
    /// The registry whose global functions expressions may call by name (null when none).
    const rt::Registry* registry() const { return environment_.registry; }

    // display and print (the later engine parts fill these in)
    void set_listener(rt::ReportListener* listener) override { listener_ = listener; }
    std::int32_t set_redraw(bool on) override;
    // painting and the pointer (view/control.cpp)
    void paint(rt::ReportPainter& painter, const rt::ReportRect& visible) override;
    void mouse_press(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void mouse_release(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void mouse_move(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void mouse_double_click(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void right_press(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    rt::String get_object_at_pointer() const override;
    rt::String pointer_shape() override;
    /// Where the report breaks into pages with its own print setup; kept while the layout and the rows
    /// stay as they are. Null without a layout.
    std::shared_ptr<const view::PageBreaks> page_breaks();
    /// Sends every sheet to the default printer (view/print.cpp): 1, or -1 with print_error().
    std::int32_t print(bool show_cancel_dialog) override;
    std::int32_t print_watched(rt::PrintProgress& progress) override;
    /// Why the last Print failed ("" after a success).
    const rt::String& print_error() const { return print_error_; }
    /// SaveAs (datawindow/save_as.cpp): the dialog, then the file; a failure is shown in a message box.
    std::int32_t save_as() override;
    std::int32_t save_as(const rt::String& file, rt::SaveAsType type, bool headings) override;
    /// Why the last SaveAs failed ("" after a success).
    const rt::String& save_as_error() const { return save_error_; }

    // editing forms in place (platform/engine/edit/form_edit.cpp)
    /// The key notification, then in the data view Up, Down, Home and End move the current row into view,
    /// and in a form Enter accepts the edit and Space toggles a check box.
    void key_press(std::int32_t key, std::uint32_t keyflags) override;
    std::optional<rt::ReportEdit> current_edit() override;
    std::int32_t edit_text(const rt::String& text) override;
    std::int32_t tab_move(bool backward) override;
    /// The current column: its number (0 = none) and name ("" = none). Until one is set it is the first
    /// column by tab order.
    std::int32_t get_column() const;
    rt::String get_column_name() const;
    /// Makes a column of nonzero tab order current, by number or name, committing the edit of another
    /// column first: 1, or -1 (no such editable column, or the edit was rejected).
    std::int32_t set_column(std::int32_t column);
    std::int32_t set_column(const rt::String& name);
    /// A column object under a point of a form's data view (event coordinates) and its row.
    struct Cell {
        std::int32_t row = 0;
        const LayoutObject* column = nullptr;
    };
    Cell cell_at(std::int32_t x, std::int32_t y) const;
    /// What a column object shows for a value: the display text of its drop-down entry, else the value.
    rt::String shown_text(std::int32_t row, const LayoutObject& column, const rt::String& value);
    /// The in-place edit of a column object at a row; nothing outside a form's data view.
    std::optional<rt::ReportEdit> edit_of(std::int32_t row, const LayoutObject& column);

    /// True while the layout differs from what was created or loaded ("DataWindow.Syntax.Modified").
    /// A layout whose text, transient objects aside, is again the one created or marked unmodified is not.
    bool modified() const;
    const Layout* layout() const { return layout_.get(); }

    /// The display-only switches (ShowDefinition, Print.Preview, ...), never written into the syntax.
    struct Display {
        std::vector<std::pair<std::u16string, rt::String>> values;  // folded key -> value
        const rt::String* find(std::u16string_view key) const;
        void set(std::u16string_view key, rt::String value);
    };

private:
    class ModifyRun;
    struct ModifyMemo;
    struct DataState;
    class RowView;

    bool is_transient(std::u16string_view name) const;
    void install(std::unique_ptr<Layout> layout);
    /// After every change of the layout: the syntax is serialised anew, the page breaks made anew.
    void layout_changed();
    /// Tells the control that what the report shows changed, so that it is painted again (while redraw is on).
    void invalidate();
    const rt::String& syntax() const;
    /// The layout text without the transient objects: what Syntax.Modified compares.
    rt::String kept_text(const Layout& layout) const;
    /// Marks the layout unmodified (true) or modified whatever its text (false), after Modify's switch.
    void mark_modified(bool on);
    rt::String describe_report(std::u16string_view key) const;
    rt::String describe_object(const LayoutObject& object, std::u16string_view key) const;
    rt::String describe_table_column(std::size_t index, std::u16string_view key) const;
    const LayoutObject* column_object(std::size_t id) const;
    // rows and expressions (data_state.cpp, evaluate.cpp)
    DataState& data() const;
    void reset_data();
    /// Fills the primary buffer with the layout's stored data( rows, unmodified, the first row current.
    void load_stored_rows();
    void forget_evaluations();  // compiled texts may name objects a Modify changed
    rt::String describe_evaluate(std::u16string_view path);
    std::optional<rt::String> expression_fault(std::u16string_view key, const rt::String& value) const;
    std::int32_t change_row(std::int32_t row);
    /// In the data view, scrolls vertically as little as brings a row's detail into view (view/control.cpp).
    void bring_row_into_view(std::int32_t row);
    view::ControlState& control_state() const;
    rt::ReportPoint view_point(std::int32_t x, std::int32_t y) const;
    std::pair<rt::String, std::int32_t> pointer_target() const;
    void drag_to(rt::ReportPoint point);

    // editing forms in place (platform/engine/edit/form_edit.cpp)
    struct EditState;
    EditState& edit_state() const;
    bool form_view() const;
    std::int32_t page_row(bool down);
    std::vector<const LayoutObject*> tab_columns() const;
    const LayoutObject* editable_column(std::int32_t number) const;
    const std::vector<rt::EditChoice>* dropdown_rows(const rt::ReportEdit& style) const;
    void colour_choices(const rt::String& syntax, const Layout& child, const rt::String& display_column,
                        std::vector<rt::EditChoice>& choices) const;
    std::int32_t toggle_check(const rt::ReportEdit& edit);
    /// After a press's clicked: a press on a row of a form makes it current, and on an editable column
    /// that column (a check box toggles). True when the press was taken so.
    bool press_cell(std::int32_t row, const rt::String& object);
    /// Emptied rows start again at the first column by tab order.
    void forget_current_column();
    /// The text being edited at a cell, when there is one (items.cpp).
    bool pending_text(std::int32_t row, const rt::String& column, rt::String* text) const;
    /// Print's sheets, told to `progress` when there is one (view/print.cpp).
    std::int32_t print_sheets(rt::PrintProgress* progress);
    using JobStart = std::function<std::unique_ptr<rt::PrintJob>(const rt::PrintRequest&, rt::String& error)>;
    /// The sheets into the job `start` makes (one copy when `one_copy`): 1, or -1 with `failure`.
    std::int32_t print_into(const JobStart& start, rt::PrintProgress* progress, bool one_copy, rt::String& failure);
    /// The file SaveAs writes: 1, or -1 with save_error_.
    std::int32_t write_file(const rt::String& file, rt::SaveAsType type, bool headings);
    /// The name the save dialog proposes, without an extension: the document name, else the object's name,
    /// by the file-name rule.
    rt::String save_as_proposal() const;

    rt::ReportEnvironment environment_;
    EngineServices services_;
    rt::String dataobject_;
    std::unique_ptr<Layout> layout_;
    std::unique_ptr<Display> display_;
    mutable std::optional<rt::String> syntax_cache_;
    std::uint64_t layout_revision_ = 0;        // counts the changes of the layout
    std::shared_ptr<ModifyMemo> modify_memo_;  // what Modify keeps from one call to the next
    std::vector<rt::String> transient_prefixes_;
    std::shared_ptr<rt::Object> transaction_;
    rt::ReportListener* listener_ = nullptr;
    bool modified_ = false;         // changed since the baseline; modified() then compares the texts
    bool forced_modified_ = false;  // Syntax.Modified=Yes: modified whatever the text
    rt::String baseline_;           // the text created from (raw) or the kept text at Modified=No
    bool baseline_raw_ = true;
    bool redraw_ = true;
    rt::String print_error_;
    rt::String save_error_;
    mutable std::shared_ptr<DataState> data_;
    mutable std::unique_ptr<view::ControlState> control_;
    mutable std::shared_ptr<EditState> edit_;
};

}  // namespace dw
