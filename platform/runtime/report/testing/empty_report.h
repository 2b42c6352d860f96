// A report for tests: every call answers as a report without rows or layout would, so a test overrides only
// the calls it scripts.
#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/report/report.h"

namespace rt::testing {

// Implements the Report interface with fixed answers that neither read a database nor draw. The
// only state is the data object name and the listener pointer, both protected so that a scripted
// subclass can use them. Calls that return 1 accept their arguments and drop them, so a sort,
// filter or selection set here can't be read back; set_dataobject and set_listener are the ones
// that store something. The row calls agree with each other: the count stays 0 whatever is called,
// and adding, deleting, moving or setting items gives -1.
class EmptyReport : public Report {
public:
    // The String pointer is left untouched, so a caller that reads it afterwards finds what it put
    // there.
    std::int32_t create(const String&, String*) override { return 1; }
    std::int32_t set_dataobject(const String& name) override {
        // Only the name is kept and no definition is loaded, so describe and row_count answer the
        // same before and after.
        dataobject_ = name;
        return 1;
    }
    const String& dataobject() const override { return dataobject_; }
    // The answer is the same for every expression, so code under test that parses a property needs
    // an override.
    String describe(const String&) override { return u"?"; }
    String modify(const String&) override { return u""; }
    void set_transient_object_prefixes(std::vector<String>) override {}
    std::int32_t set_position(const String&, const String&, bool) override { return 1; }
    PropertyResult get_property(const String&) override { return {}; }
    PropertyResult set_property(const String&, const Value&) override { return {}; }

    std::int32_t set_trans_object(std::shared_ptr<Object>) override { return 1; }
    std::int32_t retrieve() override { return 0; }
    std::int32_t insert_row(std::int32_t) override { return -1; }
    std::int32_t delete_row(std::int32_t) override { return -1; }
    std::int32_t reset() override { return 1; }
    std::int32_t row_count() const override { return 0; }
    std::int32_t set_item(std::int32_t, const String&, const Value&) override { return -1; }
    String get_item_string(std::int32_t, const String&) override { return String::null(); }
    // The string, decimal and datetime getters return an explicit null; this one returns a
    // default-constructed Value.
    Value get_item_number(std::int32_t, const String&) override { return {}; }
    Decimal get_item_decimal(std::int32_t, const String&) override { return Decimal::null(); }
    DateTime get_item_datetime(std::int32_t, const String&) override { return DateTime::null_datetime(); }
    ItemStatus get_item_status(std::int32_t, const String&) override { return ItemStatus::NotModified; }
    std::int32_t reset_update() override { return 1; }
    std::int32_t accept_text() override { return 1; }
    std::int32_t get_row() const override { return 0; }
    std::int32_t get_clicked_row() const override { return 0; }
    std::int32_t scroll_to_row(std::int32_t) override { return 1; }
    std::int32_t scroll_prior_page() override { return 1; }
    std::int32_t scroll_next_page() override { return 1; }
    std::int32_t select_row(std::int32_t, bool) override { return 1; }
    bool is_selected(std::int32_t) const override { return false; }
    std::int32_t get_selected_row(std::int32_t) const override { return 0; }
    // Fails without touching the target report, so a test can pass any Report there.
    std::int32_t rows_move(std::int32_t, std::int32_t, ReportBuffer, Report&, std::int32_t, ReportBuffer) override {
        return -1;
    }
    std::int32_t find(const String&, std::int32_t, std::int32_t) override { return 0; }
    std::int32_t set_filter(const String&) override { return 1; }
    std::int32_t filter() override { return 1; }
    std::int32_t set_sort(const String&) override { return 1; }
    std::int32_t sort() override { return 1; }
    std::int32_t copy_data_from(Report&) override { return -1; }

    // The pointer is stored but not owned, and no method here calls it: events reach the listener
    // only when a subclass sends them through listener_.
    void set_listener(ReportListener* listener) override { listener_ = listener; }
    std::int32_t set_redraw(bool) override { return 1; }
    void paint(ReportPainter&, const ReportRect&) override {}
    void mouse_press(std::uint32_t, std::int32_t, std::int32_t) override {}
    void mouse_release(std::uint32_t, std::int32_t, std::int32_t) override {}
    void mouse_move(std::uint32_t, std::int32_t, std::int32_t) override {}
    void mouse_double_click(std::uint32_t, std::int32_t, std::int32_t) override {}
    void right_press(std::uint32_t, std::int32_t, std::int32_t) override {}
    void key_press(std::int32_t, std::uint32_t) override {}
    String get_object_at_pointer() const override { return u""; }
    std::int32_t print(bool) override { return 1; }
    // A subclass that overrides just one save_as hides the other for calls made through the
    // subclass type; calls through Report still find both.
    std::int32_t save_as() override { return 1; }
    std::int32_t save_as(const String&, SaveAsType, bool) override { return 1; }

protected:
    ReportListener* listener_ = nullptr;
    String dataobject_;
};

}  // namespace rt::testing
