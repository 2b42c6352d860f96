// The screen tests' design-view report: paints its bands and objects and moves the object being dragged.
#include "platform/gui/tests/fake_report.h"

namespace guitest {
namespace {

// Builds the log lines in calls, so a test can compare a whole call as text, such as "press 10
// 20". Key presses use it too, with the key and its flags as the two numbers.
std::string at(const char* what, std::int32_t x, std::int32_t y) {
    return std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
}

}  // namespace

// The order matters when objects overlap after a drag: paint() draws from first to last, and the
// hit tests search from last to first, so the object drawn on top is the one found.
FakeDesignReport::FakeDesignReport() {
    objects = {
        {"t_title", {300, 40, 1200, 120}, "报表标题", "宋体"},
        {"t_name", {100, 300, 600, 80}, "姓名", "黑体"},
        {"t_note", {800, 300, 900, 80}, "楷体说明", "楷体"},
        {"c_total", {100, 480, 900, 80}, "合计 Total", "Arial"},
    };
}

void FakeDesignReport::paint(rt::ReportPainter& painter, const rt::ReportRect& visible) {
    // Pointer calls arrive relative to the visible area, and the handlers add this origin to reach
    // report coordinates. With the view scrolled to y 400, a press at y 100 means 500. Before the
    // first paint the origin is 0, 0.
    origin_ = {visible.x, visible.y};
    painter.fill({0, 0, 4000, 2000}, 0xFFFFFF);
    painter.fill(kHeaderBar, 0xC0C0C0);
    painter.draw_text(kHeaderBar, u"Header", rt::ReportFont{}, 0, 0);
    for (const FakeObject& o : objects) {
        painter.draw_rectangle(o.box, rt::ReportPen{0, 1, 0x808080}, rt::ReportBrush{7, 0});
        rt::ReportFont font;
        font.face = rt::u8s(o.face);
        font.height = -12;
        painter.draw_text(o.box, rt::u8s(o.text), font, 0, 0);
        if (o.name == selected) {
            // The handles are drawn after the box and text so that they lie on top. For t_name at
            // 100, 300 with size 600 by 80, the second handle starts at 680, 364 and ends exactly
            // at the box's corner.
            for (const auto& corner : {rt::ReportPoint{o.box.x, o.box.y},
                                       rt::ReportPoint{o.box.x + o.box.width - 20, o.box.y + o.box.height - 16}}) {
                painter.fill({corner.x, corner.y, 20, 16}, 0x000000);
            }
        }
    }
}

// The right and bottom edges are exclusive, so t_name covers x 100 to 699. The result points into
// objects and is valid until that vector is changed in size; over empty space it is null.
FakeObject* FakeDesignReport::hit(std::int32_t x, std::int32_t y) {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const auto& b = it->box;
        if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) return &*it;
    }
    return nullptr;
}

void FakeDesignReport::mouse_press(std::uint32_t flags, std::int32_t x, std::int32_t y) {
    calls.push_back(at("press", x, y));
    pointer_ = {x + origin_.x, y + origin_.y};
    FakeObject* o = hit(pointer_.x, pointer_.y);
    selected = o ? o->name : std::string();
    dragging_ = o != nullptr;
    // The distance from the box's corner to the pointer is kept so that the object doesn't jump
    // when the drag starts. A press at 400, 340 on t_name gives 300, 40.
    if (o) grab_ = {pointer_.x - o->box.x, pointer_.y - o->box.y};
    if (listener_) {
        listener_->on_lbuttondown(flags, x, y);
        // The selection is already set when the listener is told, and a press on empty space is
        // reported under the name "datawindow".
        listener_->on_clicked(x, y, 0, o ? rt::u8s(o->name) : rt::String(u"datawindow"));
        listener_->on_invalidated();
    }
}

void FakeDesignReport::mouse_move(std::uint32_t flags, std::int32_t x, std::int32_t y) {
    calls.push_back(at("move", x, y));
    pointer_ = {x + origin_.x, y + origin_.y};
    // Bit 1 of the flags is the left button. Both conditions are needed, so a move without the
    // button held leaves the object alone even if no release was seen.
    if (dragging_ && (flags & 1u)) {
        for (FakeObject& o : objects) {
            if (o.name != selected) continue;
            // With a grab of 300, 40 and the pointer at 460, 360 the box goes to 160, 320. Nothing
            // limits the result, so an object can be dragged to negative coordinates.
            o.box.x = pointer_.x - grab_.x;
            o.box.y = pointer_.y - grab_.y;
        }
        if (listener_) listener_->on_invalidated();
    }
    if (listener_) listener_->on_mousemove(flags, x, y);
}

void FakeDesignReport::mouse_release(std::uint32_t flags, std::int32_t x, std::int32_t y) {
    calls.push_back(at("release", x, y));
    // Ends the drag but keeps the selection, so the handles are still painted afterwards.
    dragging_ = false;
    if (listener_) listener_->on_lbuttonup(flags, x, y);
}

void FakeDesignReport::mouse_double_click(std::uint32_t, std::int32_t x, std::int32_t y) {
    calls.push_back(at("double", x, y));
    // The name comes from the last left press and not from a new hit test.
    if (listener_) listener_->on_doubleclicked(x, y, 0, rt::u8s(selected));
}

void FakeDesignReport::right_press(std::uint32_t, std::int32_t x, std::int32_t y) {
    calls.push_back(at("right", x, y));
    pointer_ = {x + origin_.x, y + origin_.y};
    // A right press updates the pointer and names the object under it, but leaves the selection
    // and any drag state as they were.
    FakeObject* o = hit(pointer_.x, pointer_.y);
    if (listener_) listener_->on_rbuttondown(x, y, 0, o ? rt::u8s(o->name) : rt::String(u"datawindow"));
}

void FakeDesignReport::key_press(std::int32_t key, std::uint32_t keyflags) {
    calls.push_back(at("key", key, static_cast<std::int32_t>(keyflags)));
    if (listener_) listener_->on_keydown(key, keyflags);
}

// Repeats the search of hit(), which can't be called from a const method. It uses the point of the
// last press or move, and gives an empty string when nothing lies there.
rt::String FakeDesignReport::get_object_at_pointer() const {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const auto& b = it->box;
        if (pointer_.x >= b.x && pointer_.x < b.x + b.width && pointer_.y >= b.y && pointer_.y < b.y + b.height) {
            return rt::u8s(it->name + "\t0");
        }
    }
    return {};
}

void register_fake_engine() {
    // Each report asked for gets a fresh fake with its objects in their starting places, so a drag
    // in one doesn't show in another.
    rt::set_report_factory([](const rt::ReportEnvironment&) -> std::unique_ptr<rt::Report> {
        return std::make_unique<FakeDesignReport>();
    });
}

}  // namespace guitest
