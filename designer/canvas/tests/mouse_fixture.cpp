// The canvas in its recording window, with the scripted property sheet and the real popup menu.
#include "designer/canvas/tests/mouse_fixture.h"

#include "designer/window/m_dwdyn_pop.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/value/number.h"

// A property sheet that only closes: the test script gives the text it closes with.
class w_dwdyn_properties : public rt::Window {
    RT_CLASS(w_dwdyn_properties, rt::Window)

public:
    w_dwdyn_properties() : rt::Window(rt::WindowType::response) {}
};
RT_CLASS_TABLE(w_dwdyn_properties) { return table; }

// The two functions are recorded under the names the canvas calls its window by. The events are
// the popup's commands, of which only properties and cut are noted.
RT_CLASS_TABLE(w_mouse) {
    return table.function(u"wf_set_statusbar", &w_mouse::wf_set_statusbar)
        .function(u"wf_dwdyntax_clickobject", &w_mouse::wf_dwdyntax_clickobject)
        .event(u"ue_pop_properties", &w_mouse::ue_pop_properties)
        .event(u"ue_pop_cut", &w_mouse::ue_pop_cut)
        .child(&w_mouse::uo_1);
}

void w_mouse::ue_pop_properties() {
    calls.push_back("properties");
    // The sheet is reached through the canvas's own double-click handler, at the popup position
    // and on the object the canvas kept, so both ways in share one path.
    uo_1->doubleclicked(static_cast<std::int16_t>(uo_1->ll_popx), static_cast<std::int16_t>(uo_1->ll_popy), 0,
                        uo_1->idw_dwo);
}

namespace canvas::testing {

// The classes are registered before the first create, and the layout is loaded only once the
// window is open and idle. Calls made during this set-up are dropped at the end, so each test
// starts with an empty record.
MouseTest::MouseTest() {
    registry.add_class(rt::class_info<w_mouse>());
    registry.add_class(rt::class_info<w_dwdyn_properties>());
    registry.add_class(rt::class_info<m_dwdyn_pop>());
    registry.add_class(rt::class_info<m_pop>());
    registry.add_class(rt::class_info<m_dwdyn_pop_item>());
    w = rt::create<w_mouse>();
    rt::open_window(w);
    driver.run_to_idle();
    c = w->uo_1;
    rt::String error;
    EXPECT_EQ(c->create(golden("edit.txt"), &error), 1) << error.to_utf8();
    c->ue_init();
    w->calls.clear();
}

MouseTest::~MouseTest() = default;

// The lambda keeps `seen` as a bare pointer, so the string must live until the sheet has opened.
// is_mouse is read before the close.
void MouseTest::sheet_answers(const rt::String& answer, std::string* seen) {
    driver.on_modal_open(u"w_dwdyn_properties", [this, answer, seen](rt::Window& sheet) {
        if (seen) *seen = utf8(c->is_mouse);
        rt::close_with_return(rt::ref_of(&sheet), answer);
    });
}

void MouseTest::press(std::int32_t x, std::int32_t y, bool ctrl) {
    driver.ui().keys().set(17, ctrl);
    EXPECT_TRUE(driver.press(c, x, y));
    // The key goes up again at once, so that a Ctrl press doesn't colour the next input.
    driver.ui().keys().set(17, false);
}

void MouseTest::move(std::int32_t x, std::int32_t y) { EXPECT_TRUE(driver.move(c, x, y)); }

void MouseTest::release(std::int32_t x, std::int32_t y, bool ctrl) {
    driver.ui().keys().set(17, ctrl);
    EXPECT_TRUE(driver.release(c, x, y));
    driver.ui().keys().set(17, false);
}

void MouseTest::drag(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    press(x0, y0);
    // The way is split in two moves: a drag from (100, 100) to (500, 400) passes through (300,
    // 250).
    move((x0 + x1) / 2, (y0 + y1) / 2);
    move(x1, y1);
    release(x1, y1);
}

void MouseTest::select(const std::vector<const char16_t*>& names) {
    // The handles go first, while is_obj still lists their objects.
    c->uf_dealwithdot(uo_report::deldot);
    c->is_obj.clear();
    bool first = true;
    for (const char16_t* n : names) {
        const auto [x, y] = centre(n);
        // Ctrl on an object already selected takes it out again, so the names must be distinct.
        press(x, y, !first);
        release(x, y, !first);
        first = false;
    }
    w->calls.clear();
}

std::pair<std::int32_t, std::int32_t> MouseTest::centre(const char16_t* name) {
    const rt::String n = name;
    if (describe(c, n + u".type") == "line") {
        const std::int32_t x1 = num(n + u".x1"), y1 = num(n + u".y1"), x2 = num(n + u".x2"), y2 = num(n + u".y2");
        // Signed differences keep the point on a line running either way: l_b from (400, 300) to
        // (100, 340) gives (325, 310).
        return {x1 + (x2 - x1) / 4, y1 + (y2 - y1) / 4};
    }
    return {num(n + u".x") + num(n + u".width") / 2, num(n + u".y") + num(n + u".height") / 2};
}

std::int32_t MouseTest::num(const rt::String& path) { return rt::text::to_long(c->describe(path)); }

bool MouseTest::has_handles(const rt::String& name) {
    // Only the first handle is asked for; a missing one answers "!", which is no number.
    return rt::text::is_number(c->describe(u"sz__dot_" + name + u"_1.x"));
}

std::vector<std::string> MouseTest::selection() const {
    std::vector<std::string> out;
    // Empty entries are kept, so a test sees the slot that a deselected object leaves.
    for (const auto& e : c->is_obj) out.push_back(utf8(e));
    return out;
}

bool MouseTest::no_previews() {
    return describe(c, u"sz__sel_range.type") == "!" && describe(c, u"sz__line_move.type") == "!";
}

}  // namespace canvas::testing
