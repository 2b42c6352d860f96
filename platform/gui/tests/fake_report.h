// A small design-view report for the screen tests: band bars, objects with texts in named faces, selection
// handles, and objects that follow the pointer while the left button drags them.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/report/testing/empty_report.h"

namespace guitest {

struct FakeObject {
    std::string name;
    rt::ReportRect box;
    std::string text;
    std::string face;
};

class FakeDesignReport final : public rt::testing::EmptyReport {
public:
    FakeDesignReport();

    std::vector<FakeObject> objects;
    std::string selected;
    /// Every pointer call as "press x y", "move x y", "release x y", "double x y", "right x y".
    std::vector<std::string> calls;

    // --- display ---
    void paint(rt::ReportPainter& painter, const rt::ReportRect& visible) override;
    void mouse_press(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void mouse_release(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void mouse_move(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void mouse_double_click(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void right_press(std::uint32_t flags, std::int32_t x, std::int32_t y) override;
    void key_press(std::int32_t key, std::uint32_t keyflags) override;
    rt::String get_object_at_pointer() const override;

    /// The header band's bar, in layout units.
    static constexpr rt::ReportRect kHeaderBar{0, 200, 4000, 32};

private:
    FakeObject* hit(std::int32_t x, std::int32_t y);

    rt::ReportPoint origin_{};
    rt::ReportPoint pointer_{};
    bool dragging_ = false;
    rt::ReportPoint grab_{};
};

/// Registers the fake as the runtime's report engine.
void register_fake_engine();

}  // namespace guitest
