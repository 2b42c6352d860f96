// The functions that the `datawindow` control and the `datastore` share, forwarded to the engine's report.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/report/report.h"
#include "platform/runtime/value/string.h"

namespace rt {

/// Holds one report from the registered engine. Without an engine (or before one registered) every function
/// answers as for a report without a layout: -1, "!" or null, never a crash.
class ReportFunctions {
public:
    explicit ReportFunctions(bool headless);
    virtual ~ReportFunctions();
    ReportFunctions(const ReportFunctions&) = delete;
    ReportFunctions& operator=(const ReportFunctions&) = delete;

    /// The engine's report; null when no engine is registered.
    Report* report() { return report_.get(); }

    std::int32_t create(const String& syntax, String* error = nullptr);
    std::int32_t set_dataobject(const String& name);
    String dataobject() const;
    String describe(const String& path);
    String modify(const String& text);
    std::int32_t set_trans_object(const std::shared_ptr<Object>& transaction);
    std::int32_t retrieve();
    std::int32_t insert_row(std::int32_t row);
    std::int32_t delete_row(std::int32_t row);
    std::int32_t reset();
    std::int32_t row_count() const;
    std::int32_t set_item(std::int32_t row, const String& column, const Value& value);
    String get_item_string(std::int32_t row, const String& column);
    Value get_item_number(std::int32_t row, const String& column);
    std::int32_t accept_text();
    std::int32_t get_row() const;
    std::int32_t set_redraw(bool on);
    std::int32_t set_position(const String& object, const String& band, bool to_front);
    std::int32_t set_filter(const String& expression);
    std::int32_t set_sort(const String& keys);
    std::int32_t sort();
    std::int32_t find(const String& expression, std::int32_t start, std::int32_t end);
    std::int32_t print(bool show_cancel_dialog = true);
    /// SaveAs with the report's own dialog, and SaveAs into a file of a format: 1 or -1.
    std::int32_t save_as();
    std::int32_t save_as(const String& file, SaveAsType type, bool headings = true);

protected:
    /// Makes the report (again) with a listener; the control passes itself, the store passes none.
    void attach_listener(ReportListener* listener);

private:
    std::unique_ptr<Report> report_;
};

}  // namespace rt
