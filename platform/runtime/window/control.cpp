// The common behaviour of controls: child lists, geometry, reachability, clicks and radio groups.
#include "platform/runtime/window/control.h"

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

namespace rt {

RT_CLASS_TABLE_NAMED(Control, u"dragobject") { return table; }
RT_CLASS_TABLE_NAMED(StaticText, u"statictext") { return table; }
RT_CLASS_TABLE_NAMED(CommandButton, u"commandbutton") { return table; }
RT_CLASS_TABLE_NAMED(CheckBox, u"checkbox") { return table; }
RT_CLASS_TABLE_NAMED(RadioButton, u"radiobutton") { return table; }
RT_CLASS_TABLE_NAMED(GroupBox, u"groupbox") { return table; }
RT_CLASS_TABLE_NAMED(Picture, u"picture") { return table; }
RT_CLASS_TABLE_NAMED(LineControl, u"line") { return table; }
RT_CLASS_TABLE_NAMED(RectangleControl, u"rectangle") { return table; }
RT_CLASS_TABLE_NAMED(MdiClient, u"mdiclient") { return table; }
RT_CLASS_TABLE_NAMED(UserObject, u"userobject") { return table; }

Control::Control(UiKind kind) : UiObject(kind) {}
Control::~Control() = default;

std::vector<Ref<Control>> Control::child_controls() const {
    std::vector<Ref<Control>> out;
    for (const auto& c : children()) {
        if (auto ctl = ref_cast<Control>(c); !ctl.is_null()) out.push_back(ctl);
    }
    return out;
}

void Control::move(std::int32_t x, std::int32_t y) {
    check_alive("Move");
    set_x(x);
    set_y(y);
    raise(u"move");
}

void Control::resize(std::int32_t width, std::int32_t height) {
    check_alive("Resize");
    set_width(width < 0 ? 0 : width);
    set_height(height < 0 ? 0 : height);
    raise(u"resize");
}

bool Control::accepts_input() const {
    if (destroyed() || !visible() || !enabled()) return false;
    const UiObject* p = ui_parent();
    const UiObject* below = this;
    while (p && p->kind() != UiKind::window) {
        const auto* c = static_cast<const Control*>(p);
        if (c->destroyed() || !c->visible() || !c->enabled()) return false;
        // Only the selected page of a tab takes input.
        if (const auto* tab = dynamic_cast<const Tab*>(c); tab && tab->page(tab->selected_tab()).get() != below)
            return false;
        below = p;
        p = p->ui_parent();
    }
    if (!p) return false;
    const auto* w = static_cast<const Window*>(p);
    if (!w->is_open() || !w->enabled()) return false;
    // A response window opened after this one takes all input.
    bool after = false;
    for (const auto& other : Ui::current().windows()) {
        if (other.get() == w) {
            after = true;
            continue;
        }
        if (after && other->type() == WindowType::response && other->is_open()) return false;
    }
    return after;
}

namespace {

// The offset of `inner` from `outer`'s top-left, when `inner` is `outer` or lies inside it.
bool offset_within(const Control& outer, const UiObject* inner, std::int32_t& dx, std::int32_t& dy) {
    dx = dy = 0;
    for (const UiObject* o = inner; o; o = o->ui_parent()) {
        if (o == &outer) return true;
        const auto* c = dynamic_cast<const Control*>(o);
        if (!c) return false;
        dx += c->x();
        dy += c->y();
    }
    return false;
}

const UiObject* by_handle(const UiObject& root, std::uint32_t handle) {
    if (root.handle() == handle) return &root;
    for (const auto& c : root.children()) {
        if (const auto* u = dynamic_cast<const UiObject*>(c.get())) {
            if (const auto* f = by_handle(*u, handle)) return f;
        }
    }
    return nullptr;
}

}  // namespace

std::int32_t Control::pointer_x() const {
    const auto pos = Ui::current().pointer_position();
    std::int32_t dx = 0, dy = 0;
    const UiObject* at = by_handle(*this, pos.handle);
    return at && offset_within(*this, at, dx, dy) ? pos.x + dx : 0;
}

std::int32_t Control::pointer_y() const {
    const auto pos = Ui::current().pointer_position();
    std::int32_t dx = 0, dy = 0;
    const UiObject* at = by_handle(*this, pos.handle);
    return at && offset_within(*this, at, dx, dy) ? pos.y + dy : 0;
}

void Control::user_click() {
    if (destroyed()) return;
    click_action();
    raise(u"clicked");
}

Ref<Control> find_in(const Ref<Control>& c, const String& member) {
    if (c.is_null()) return {};
    if (fold_name(c.get()->name().view()) == fold_name(member.view())) return c;
    for (const auto& child : c.get()->child_controls()) {
        if (auto f = find_in(child, member); !f.is_null()) return f;
    }
    return {};
}

void collect_tab_stops(const Ref<Control>& c, std::vector<Ref<Control>>& out) {
    const Control* ctl = c.get();
    if (!ctl || ctl->destroyed() || !ctl->visible() || !ctl->enabled()) return;
    if (ctl->takes_focus() && ctl->taborder() > 0) out.push_back(c);
    for (const auto& child : ctl->child_controls()) collect_tab_stops(child, out);
}

void RadioButton::set_checked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    changed("checked");
    if (!on) return;
    UiObject* p = ui_parent();
    if (!p) return;
    for (const auto& s : p->children()) {
        auto* r = dynamic_cast<RadioButton*>(s.get());
        if (r && r != this) r->set_checked(false);
    }
}

}  // namespace rt
