// Answers and records of the headless presenter.
#include "platform/runtime/headless/headless.h"

#include "platform/runtime/object/registry.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/window/window.h"

namespace rt {
namespace {

// Requests for boxes, dialogs, popups and modal windows are met from queues of scripted answers;
// an answer leaves its queue when it is taken. Boxes, dialogs and modal windows search their queue
// for the first match, while a popup takes the front answer whatever it says. Interactions that go
// wrong end in `fail`, which may throw, so the code around it settles its records and the modal
// loop beforehand where they must survive. Posted input waits until `process_pending` runs it for
// one window. Object changes, edges and pointer shapes update this presenter's own books first and
// then go to `screen_view_` when one is set.
bool same_name(const String& a, const String& b) { return fold_name(a.view()) == fold_name(b.view()); }

}  // namespace

std::string describe_box(const MessageBoxRequest& r) {
    std::string buttons;
    // Button positions are 1-based here, as in the scripted answers, so the loop includes the
    // count itself.
    for (int i = 1; i <= button_count(r.buttons); ++i) {
        if (i > 1) buttons += "/";
        buttons += button_caption(r.buttons, i);
    }
    return "message box \"" + r.title.to_utf8() + "\": \"" + r.text.to_utf8() + "\" [" + buttons + "]";
}

void HeadlessPresenter::answer_message_box(BoxPredicate matches, int button) {
    box_answers_.push_back({std::move(matches), button, "a message box answered with " + std::to_string(button)});
}

void HeadlessPresenter::answer_message_box(const String& text_part, int button) {
    // The lambda captures `part` by value, which copies the string behind this reference, so the
    // answer can outlive `text_part`. An empty part is found in every text and so matches the next
    // box whatever it says.
    const std::u16string& part = text_part.str();
    box_answers_.push_back(
        {[part](const MessageBoxRequest& r) { return r.text.str().find(part) != std::u16string::npos; }, button,
         "a message box with \"" + text_part.to_utf8() + "\""});
}

void HeadlessPresenter::answer_save_dialog(const String& path) {
    dialog_answers_.push_back({FileDialogKind::save, path});
}
void HeadlessPresenter::answer_open_dialog(const String& path) {
    dialog_answers_.push_back({FileDialogKind::open, path});
}
void HeadlessPresenter::answer_popup(const String& item) { popup_answers_.push_back(item); }

void HeadlessPresenter::on_modal_open(const String& window_class, ModalScript script) {
    modal_answers_.push_back({window_class, std::move(script)});
}

// Used answers are erased from their queues, so whatever is still queued was never needed. Posted
// inputs are plain functions with no text to show, hence only their number.
std::vector<std::string> HeadlessPresenter::unused_answers() const {
    std::vector<std::string> out;
    for (const auto& a : box_answers_) out.push_back(a.what);
    for (const auto& a : dialog_answers_) {
        out.push_back(std::string(a.kind == FileDialogKind::save ? "save" : "open") + " dialog answer \"" +
                      a.path.to_utf8() + "\"");
    }
    for (const auto& a : popup_answers_) out.push_back("popup answer \"" + a.to_utf8() + "\"");
    for (const auto& a : modal_answers_) out.push_back("script for response window " + a.window_class.to_utf8());
    if (!posted_input_.empty()) out.push_back(std::to_string(posted_input_.size()) + " posted input(s)");
    return out;
}

void HeadlessPresenter::post_input(std::function<void()> action) {
    // An empty function is dropped here because calling it in `process_pending` would throw.
    if (action) posted_input_.push_back(std::move(action));
}

void HeadlessPresenter::process_pending(Window& window) {
    // What an action posts runs at the next chance, as input given meanwhile would.
    std::deque<std::function<void()>> now;
    // The swap empties the queue before anything runs, so an action that posts more input cannot
    // disturb the loop over `now`.
    now.swap(posted_input_);
    // Puts the previous window back even when an action throws. `only` refers to the member while
    // `before` copies its value, so this must be set up before the assignment below; a nested call
    // then returns to the outer window's restriction rather than to none.
    struct Restore {
        const Window*& only;
        const Window* before;
        ~Restore() { only = before; }
    } restore{input_only_, input_only_};
    input_only_ = &window;
    for (auto& action : now) action();
}

// The message is stored before the handler or the throw, so `failures()` has it either way. With a
// handler set this returns normally, and callers must go on with a usable fallback result.
void HeadlessPresenter::fail(const std::string& message) {
    failures_.push_back(message);
    if (on_failure_) on_failure_(message);
    else throw UnexpectedInteraction(message);
}

int HeadlessPresenter::message_box(const MessageBoxRequest& request) {
    for (auto it = box_answers_.begin(); it != box_answers_.end(); ++it) {
        if (!it->matches(request)) continue;
        // The button is copied out first because erasing the entry invalidates `it`.
        const int answer = it->button;
        box_answers_.erase(it);
        boxes_.push_back({request, answer, true});
        return answer;
    }
    // Recorded before `fail`, so a box that ends in an exception still shows up in `boxes()`,
    // marked as not expected.
    boxes_.push_back({request, request.default_button, false});
    fail("unexpected " + describe_box(request));
    return request.default_button;
}

FileDialogAnswer HeadlessPresenter::file_dialog(const FileDialogRequest& request) {
    // Only the kind is compared, so answers of the other kind do not block. With a save answer
    // queued before an open one, an open dialog takes the second and leaves the first for a later
    // save.
    for (auto it = dialog_answers_.begin(); it != dialog_answers_.end(); ++it) {
        if (it->kind != request.kind) continue;
        FileDialogAnswer a;
        // A null path counts as cancelled just like an empty one: result 0, otherwise 1.
        a.result = it->path.empty() || it->path.is_null() ? 0 : 1;
        a.path = it->path;
        dialog_answers_.erase(it);
        dialogs_.push_back({request, a, true});
        return a;
    }
    dialogs_.push_back({request, {}, false});
    fail(std::string("unexpected ") + (request.kind == FileDialogKind::save ? "save" : "open") + " dialog \"" +
         request.title.to_utf8() + "\"");
    return {};
}

Menu* HeadlessPresenter::popup_menu(Menu& menu, int x_px, int y_px) {
    PopupRecord rec{menu.name(), x_px, y_px, String(), {}};
    for (const auto& m : menu.item()) {
        // Hidden items are left out of both lists, so `shown` and `enabled` stay parallel: the
        // same index means the same item.
        if (!m.get()->visible()) continue;
        rec.shown.push_back(m.get()->is_separator() ? String(u"-") : m.get()->plain_text());
        rec.enabled.push_back(m.get()->enabled());
    }
    if (popup_answers_.empty()) {
        popups_.push_back(rec);
        fail("unexpected popup menu " + menu.name().to_utf8());
        return nullptr;
    }
    const String want = popup_answers_.front();
    // The answer is used up before it is checked, so one that names a missing or disabled item
    // does not carry over to the next popup.
    popup_answers_.pop_front();
    Menu* chosen = nullptr;
    if (!want.empty()) {
        for (const auto& m : menu.item()) {
            // Direct items are tried first, by member name under name folding or by exact caption,
            // and the first hit stays. Only when none fits does `find_item` get the name.
            if (!chosen && (same_name(m.get()->name(), want) || m.get()->plain_text() == want)) chosen = m.get();
        }
        if (!chosen) {
            auto deep = menu.find_item(want);
            chosen = deep.get();
        }
        // When a handler lets `fail` return, `chosen` is null in both failing cases, so the caller
        // sees a popup where nothing was picked.
        if (!chosen) fail("popup menu " + menu.name().to_utf8() + " has no item " + want.to_utf8());
        else if (!chosen->visible() || !chosen->enabled()) {
            fail("popup item " + want.to_utf8() + " cannot be chosen (hidden or disabled)");
            chosen = nullptr;
        }
    }
    rec.chosen = chosen ? chosen->name() : String();
    popups_.push_back(rec);
    return chosen;
}

void HeadlessPresenter::draw_edge(UiObject& o, const EdgeRect& rect, std::uint32_t edge, std::uint32_t flags) {
    // The record keeps the handle and name instead of a pointer, so it stays readable after the
    // object is destroyed.
    edges_.push_back({o.handle(), o.name(), rect, edge, flags, edge_lines(rect, edge, flags), true});
    if (screen_view_) screen_view_->draw_edge(o, rect, edge, flags);
}

void HeadlessPresenter::created(UiObject& o) {
    live_.insert(&o);
    if (screen_view_) screen_view_->created(o);
}

void HeadlessPresenter::pointer_changed(PointerShape shape) {
    pointers_.push_back(shape);
    if (screen_view_) screen_view_->pointer_changed(shape);
}

void HeadlessPresenter::capture_changed(std::uint32_t handle) {
    if (screen_view_) screen_view_->capture_changed(handle);
}

std::vector<HeadlessPresenter::EdgeRecord> HeadlessPresenter::edges_shown(const UiObject& o) const {
    std::vector<EdgeRecord> out;
    for (const auto& e : edges_) {
        if (e.shown && e.handle == o.handle()) out.push_back(e);
    }
    return out;
}

// A change of an object repaints it, and what was drawn on it for the moment goes.
void HeadlessPresenter::repainted(const UiObject& o) {
    // Records are only marked, not removed: `edges()` keeps the full history while `edges_shown`
    // filters on this flag.
    for (auto& e : edges_) {
        if (e.handle == o.handle()) e.shown = false;
    }
}

void HeadlessPresenter::changed(UiObject& o, Change change, std::string_view property) {
    // Any kind of change counts as a repaint, whichever property it concerns.
    repainted(o);
    if (screen_view_) screen_view_->changed(o, change, property);
}

void HeadlessPresenter::destroyed(UiObject& o) {
    repainted(o);
    // `live_` holds bare addresses, so the entry must go now; a later object at the same address
    // would otherwise seem to have a widget already.
    live_.erase(&o);
    if (screen_view_) screen_view_->destroyed(o);
}

void HeadlessPresenter::run_modal(Window& window, ModalLoop& loop) {
    // Events already posted may finish the loop by themselves; the scripted answer then stays
    // queued for another window.
    loop.run_posted();
    if (loop.done()) return;
    for (auto it = modal_answers_.begin(); it != modal_answers_.end(); ++it) {
        if (!same_name(it->window_class, window.class_name())) continue;
        // The script is moved out and its entry erased before it runs, because it may open another
        // response window and re-enter this method, which searches and changes the same queue.
        ModalScript script = std::move(it->script);
        modal_answers_.erase(it);
        script(window);
        // Gives a close that the script only posted the chance to take effect before the loop is
        // checked.
        loop.run_posted();
        if (!loop.done()) {
            const std::string what = "response window " + window.class_name().to_utf8() + " \"" +
                                     window.title().to_utf8() + "\" was left open by its script";
            // Cancelled before `fail`, since a throw there would skip the cancel and leave the
            // loop unfinished.
            loop.cancel();
            fail(what);
        }
        return;
    }
    const std::string what =
        "unexpected response window " + window.class_name().to_utf8() + " \"" + window.title().to_utf8() + "\"";
    loop.cancel();
    fail(what);
}

}  // namespace rt
