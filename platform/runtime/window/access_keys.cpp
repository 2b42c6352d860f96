// Access keys of captions and the search for the control that Alt+letter reaches.
#include "platform/runtime/window/access_keys.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/value/ascii.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

namespace rt {
namespace {

// Every control of the window, parents before their children, in creation order.
void flatten(const Ref<Control>& c, std::vector<Ref<Control>>& out) {
    if (!is_valid(c) || c.get()->destroyed()) return;
    out.push_back(c);
    for (const auto& child : c.get()->child_controls()) flatten(child, out);
}

// Visible up to its open window and on the selected page of any tab it lies in; enabled or not.
bool shown_to_user(const Control& c) {
    const UiObject* below = &c;
    for (const UiObject* o = &c; o; below = o, o = o->ui_parent()) {
        if (o->kind() == UiKind::window) return static_cast<const Window*>(o)->is_open();
        const auto* ctl = static_cast<const Control*>(o);
        if (ctl->destroyed() || !ctl->visible()) return false;
        if (const auto* tab = dynamic_cast<const Tab*>(ctl); tab && tab->page(tab->selected_tab()).get() != below)
            return false;
    }
    return false;
}

bool tab_stop(const Control& c) { return c.takes_focus() && c.taborder() > 0 && c.accepts_input(); }

bool captioned(UiKind k) { return k == UiKind::command_button || k == UiKind::check_box || k == UiKind::radio_button; }

// The control a static text at `at` labels: with a tab order of its own, the next stop after it in tab order;
// without, the next stop after it in creation order. Both wrap around.
Ref<Control> labelled(const std::vector<Ref<Control>>& all, std::size_t at) {
    const std::int32_t order = all[at].get()->taborder();
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (tab_stop(*all[i].get())) stops.push_back(i);
    }
    if (stops.empty()) return {};
    if (order <= 0) {
        const auto next = std::find_if(stops.begin(), stops.end(), [at](std::size_t i) { return i > at; });
        return all[next == stops.end() ? stops.front() : *next];
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [&](std::size_t a, std::size_t b) { return all[a].get()->taborder() < all[b].get()->taborder(); });
    const auto next = std::find_if(stops.begin(), stops.end(), [&](std::size_t i) {
        const std::int32_t t = all[i].get()->taborder();
        return t > order || (t == order && i > at);
    });
    return all[next == stops.end() ? stops.front() : *next];
}

}  // namespace

char16_t access_key_of(const String& caption) {
    const std::u16string& s = caption.str();
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != u'&') continue;
        if (s[i + 1] == u'&') {
            ++i;
            continue;
        }
        return ascii_lower(s[i + 1]);
    }
    return 0;
}

String caption_shown(const String& caption) {
    std::u16string out;
    const std::u16string& s = caption.str();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'&') {
            if (i + 1 < s.size() && s[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return String(std::move(out));
}

Ref<Control> access_key_target(const Window& w, char16_t key) {
    if (key == 0 || !w.is_open()) return {};
    key = ascii_lower(key);
    std::vector<Ref<Control>> all;
    for (const auto& c : w.control()) flatten(c, all);
    std::vector<Ref<Control>> targets;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Control& c = *all[i].get();
        Ref<Control> target;
        if (c.accelerator() > 0 && ascii_lower(static_cast<char16_t>(c.accelerator())) == key && c.takes_focus() &&
            c.accepts_input()) {
            target = all[i];
        } else if (captioned(c.kind()) && access_key_of(c.text()) == key && c.accepts_input()) {
            target = all[i];
        } else if (c.kind() == UiKind::static_text && access_key_of(c.text()) == key && shown_to_user(c)) {
            target = labelled(all, i);
        }
        if (!target.is_null() && std::find(targets.begin(), targets.end(), target) == targets.end())
            targets.push_back(target);
    }
    if (targets.empty()) return {};
    const auto focused = std::find(targets.begin(), targets.end(), w.focused());
    if (focused == targets.end() || focused + 1 == targets.end()) return targets.front();
    return *(focused + 1);
}

bool press_access_key(Window& w, char16_t key) {
    const Ref<Control> target = access_key_target(w, key);
    if (target.is_null()) return false;
    if (target.get()->kind() == UiKind::radio_button) target.get()->user_click();
    else set_focus(target);
    return true;
}

}  // namespace rt
