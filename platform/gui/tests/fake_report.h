// A small design-view report for the screen tests: band bars, objects with texts in named faces, selection
// handles, and objects that follow the pointer while the left button drags them.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/report/report.h"

namespace guitest {

struct FakeObject {
    std::string name;
    rt::ReportRect box;
    std::string text;
    std::string face;
};

class FakeDesignReport final : public rt::Report {
public:
    FakeDesignReport();

    std::vector<FakeObject> objects;
    std::string selected;
    /// Every pointer call as "press x y", "move x y", "release x y", "double x y", "right x y".
    std::vector<std::string> calls;

    // --- display ---
    void set_listener(rt::ReportListener* listener) override { listener_ = listener; }
    std::int32_t set_redraw(bool) override { return 1; }
    void paint(rt::ReportPainter& painter, const rt::ReportRect& visible) override;
    void mouse_press(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void mouse_release(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void mouse_move(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void mouse_double_click(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void right_press(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void key_press(std::int32_t key, std::uint32_t keyflags) override;
    rt::String get_object_at_pointer() const override;

    // --- the rest answers as a report without rows ---
    std::int32_t create(const rt::String&, rt::String*) override { return 1; }
    std::int32_t set_dataobject(const rt::String& name) override {
        dataobject_ = name;
        return 1;
    }
    const rt::String& dataobject() const override { return dataobject_; }
    rt::String describe(const rt::String&) override { return u"?"; }
    rt::String modify(const rt::String&) override { return {}; }
    void set_transient_object_prefixes(std::vector<rt::String>) override {}
    std::int32_t set_position(const rt::String&, const rt::String&, bool) override { return 1; }
    rt::PropertyResult get_property(const rt::String&) override { return {}; }
    rt::PropertyResult set_property(const rt::String&, const rt::Value&) override { return {}; }
    std::int32_t set_trans_object(std::shared_ptr<rt::Object>) override { return 1; }
    std::int32_t retrieve() override { return 0; }
    std::int32_t insert_row(std::int32_t) override { return -1; }
    std::int32_t delete_row(std::int32_t) override { return -1; }
    std::int32_t reset() override { return 1; }
    std::int32_t row_count() const override { return 0; }
    std::int32_t set_item(std::int32_t, const rt::String&, const rt::Value&) override { return -1; }
    rt::String get_item_string(std::int32_t, const rt::String&) override { return rt::String::null(); }
    rt::Value get_item_number(std::int32_t, const rt::String&) override { return {}; }
    rt::Decimal get_item_decimal(std::int32_t, const rt::String&) override { return {}; }
    rt::DateTime get_item_datetime(std::int32_t, const rt::String&) override { return {}; }
    rt::ItemStatus get_item_status(std::int32_t, const rt::String&) override { return rt::ItemStatus::NotModified; }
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
    std::int32_t rows_move(std::int32_t, std::int32_t, rt::ReportBuffer, rt::Report&, std::int32_t,
                           rt::ReportBuffer) override {
        return -1;
    }
    std::int32_t find(const rt::String&, std::int32_t, std::int32_t) override { return 0; }
    std::int32_t set_filter(const rt::String&) override { return 1; }
    std::int32_t filter() override { return 1; }
    std::int32_t set_sort(const rt::String&) override { return 1; }
    std::int32_t sort() override { return 1; }
    std::int32_t copy_data_from(rt::Report&) override { return -1; }
    std::int32_t print(bool) override { return 1; }
    std::int32_t save_as() override { return 1; }

    /// The header band's bar, in layout units.
    static constexpr rt::ReportRect kHeaderBar{0, 200, 4000, 32};

private:
    FakeObject* hit(std::int32_t x, std::int32_t y);

    rt::ReportListener* listener_ = nullptr;
    rt::String dataobject_;
    rt::ReportPoint origin_{};
    rt::ReportPoint pointer_{};
    bool dragging_ = false;
    rt::ReportPoint grab_{};
};

/// Registers the fake as the runtime's report engine.
void register_fake_engine();

}  // namespace guitest
