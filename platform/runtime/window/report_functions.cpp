// Forwarding of the shared report functions, with the answers of a report without a layout when there is none.
#include "platform/runtime/window/report_functions.h"

#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/print_dialog.h"

namespace rt {

// Makes one report from the current runtime's registry and forwards the shared functions to it.
// The report lives as long as this object, and each forwarder checks for it first, answering a
// fixed value when there is none. Printing adds a step of its own: with a screen and the cancel
// dialog asked for, it goes through a watcher that shows the dialog.
ReportFunctions::ReportFunctions(bool headless) {
    ReportEnvironment env;
    env.registry = Runtime::current().registry();
    env.headless = headless;
    report_ = make_report(env);
}

// Detaches the listener before the report is freed. A derived object that passed itself as
// listener is already partly destroyed here, so the report must not call it any more.
ReportFunctions::~ReportFunctions() {
    if (report_) report_->set_listener(nullptr);
}

// Swaps the listener of the existing report; the report and its contents stay. Without a report
// the listener is dropped, not kept for later.
void ReportFunctions::attach_listener(ReportListener* listener) {
    if (report_) report_->set_listener(listener);
}

// `error` may be null, in which case the failure shows in the -1 alone.
std::int32_t ReportFunctions::create(const String& syntax, String* error) {
    if (!report_) {
        if (error) *error = u"No report engine";
        return -1;
    }
    return report_->create(syntax, error);
}

std::int32_t ReportFunctions::set_dataobject(const String& name) {
    return report_ ? report_->set_dataobject(name) : -1;
}
String ReportFunctions::dataobject() const { return report_ ? report_->dataobject() : String(); }
String ReportFunctions::describe(const String& path) { return report_ ? report_->describe(path) : String(u"!"); }
// Without a report the answer is a non-empty error text, so a caller that tests for "" sees the
// failure.
String ReportFunctions::modify(const String& text) {
    return report_ ? report_->modify(text) : String(u"Line 1 Column 1: no report engine");
}
std::int32_t ReportFunctions::set_trans_object(const std::shared_ptr<Object>& transaction) {
    return report_ ? report_->set_trans_object(transaction) : -1;
}
std::int32_t ReportFunctions::retrieve() { return report_ ? report_->retrieve() : -1; }
std::int32_t ReportFunctions::insert_row(std::int32_t row) { return report_ ? report_->insert_row(row) : -1; }
std::int32_t ReportFunctions::delete_row(std::int32_t row) { return report_ ? report_->delete_row(row) : -1; }
std::int32_t ReportFunctions::reset() { return report_ ? report_->reset() : -1; }
// Answers 0 instead of -1 without a report, so a loop from row 1 to the count runs no times.
std::int32_t ReportFunctions::row_count() const { return report_ ? report_->row_count() : 0; }
std::int32_t ReportFunctions::set_item(std::int32_t row, const String& column, const Value& value) {
    return report_ ? report_->set_item(row, column, value) : -1;
}
// Null, not "", marks the missing report, which keeps it distinct from an empty text.
String ReportFunctions::get_item_string(std::int32_t row, const String& column) {
    return report_ ? report_->get_item_string(row, column) : String::null();
}
Value ReportFunctions::get_item_number(std::int32_t row, const String& column) {
    return report_ ? report_->get_item_number(row, column) : Value();
}
std::int32_t ReportFunctions::accept_text() { return report_ ? report_->accept_text() : -1; }
std::int32_t ReportFunctions::get_row() const { return report_ ? report_->get_row() : 0; }
std::int32_t ReportFunctions::set_redraw(bool on) { return report_ ? report_->set_redraw(on) : -1; }
std::int32_t ReportFunctions::set_position(const String& object, const String& band, bool to_front) {
    return report_ ? report_->set_position(object, band, to_front) : -1;
}
std::int32_t ReportFunctions::set_filter(const String& expression) {
    return report_ ? report_->set_filter(expression) : -1;
}
std::int32_t ReportFunctions::set_sort(const String& keys) { return report_ ? report_->set_sort(keys) : -1; }
std::int32_t ReportFunctions::sort() { return report_ ? report_->sort() : -1; }
std::int32_t ReportFunctions::find(const String& expression, std::int32_t start, std::int32_t end) {
    return report_ ? report_->find(expression, start, end) : -1;
}
std::int32_t ReportFunctions::print(bool show_cancel_dialog) {
    if (!report_) return -1;
    // Without a screen nobody could press Cancel: the report prints as it would without the dialog.
    if (!show_cancel_dialog || !Ui::is_installed()) return report_->print(show_cancel_dialog);
    // Lives on the stack until the print has returned, so its destructor closes the dialog on
    // success, failure and cancel alike.
    PrintCancelProgress progress;
    return report_->print_watched(progress);
}

std::int32_t ReportFunctions::save_as() { return report_ ? report_->save_as() : -1; }
std::int32_t ReportFunctions::save_as(const String& file, SaveAsType type, bool headings) {
    return report_ ? report_->save_as(file, type, headings) : -1;
}

}  // namespace rt
