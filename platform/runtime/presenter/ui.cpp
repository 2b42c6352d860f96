// The installed user-interface services, the silent fallback, and the free functions scripts call.
#include "platform/runtime/presenter/ui.h"

#include "platform/runtime/object/runtime.h"

namespace rt {
namespace {

// Answers what a user who only presses Enter would: the default button, cancel for dialogs and popups.
class SilentPresenter final : public Presenter {
public:
    // The free message_box has already forced the default into the range of the buttons, so it can
    // be returned as it is.
    int message_box(const MessageBoxRequest& r) override { return r.default_button; }
    FileDialogAnswer file_dialog(const FileDialogRequest&) override { return {}; }
    Menu* popup_menu(Menu&, int, int) override { return nullptr; }
    void run_modal(Window&, ModalLoop& loop) override {
        // Posted events get their chance to end the loop first; cancelling covers the case where
        // none did, since no user is there to close the window.
        loop.run_posted();
        if (!loop.done()) loop.cancel();
    }
    ScreenSize screen_size() const override { return {}; }
};

InstalledSlot<Ui>& installed() {
    static InstalledSlot<Ui> slot;
    return slot;
}

Ui& fallback() {
    // The presenter is declared first because the Ui keeps a pointer to it; statics are destroyed
    // in reverse order, so it outlives the Ui.
    static SilentPresenter presenter;
    static Ui ui(presenter);
    return ui;
}

}  // namespace

// Only the address is kept, so the presenter must outlive this object.
Ui::Ui(Presenter& presenter) : presenter_(&presenter), random_(std::make_unique<TwisterRandom>()) {}
Ui::~Ui() = default;

Ui& Ui::current() {
    Ui* ui = installed().get();
    return ui ? *ui : fallback();
}

bool Ui::is_installed() { return installed().get() != nullptr; }

void Ui::set_random_source(std::unique_ptr<RandomSource> source) {
    // A null source is ignored, which keeps random_ non-null for random_source() to dereference.
    if (source) random_ = std::move(source);
}

void Ui::set_pointer(PointerShape shape) {
    // The presenter hears of real changes only; setting busy twice notifies it once.
    if (shape == pointer_) return;
    pointer_ = shape;
    presenter_->pointer_changed(shape);
}

void Ui::leave_dispatch() {
    if (dispatch_depth_ > 0) --dispatch_depth_;
    if (dispatch_depth_ != 0) return;
    while (!deferred_.empty()) {
        // The list is moved out before it runs because work may open and leave a dispatch of its
        // own, which re-enters this function and drains deferred_. The loop below then iterates
        // over a local list that no such call can alter.
        auto work = std::move(deferred_);
        deferred_.clear();
        for (auto& w : work) w();
    }
    // Comes after the deferred work, so a busy pointer set there reverts too. Other shapes, such
    // as size_ns, stay.
    if (pointer_ == PointerShape::busy) set_pointer(PointerShape::arrow);
}

void Ui::defer(std::function<void()> work) {
    if (dispatch_depth_ == 0) work();
    else deferred_.push_back(std::move(work));
}

void Ui::run_posted() {
    DispatchScope scope;
    Runtime::current().run_posted();
}

UiScope::UiScope(Ui& ui) : installation_(installed(), ui) {}

UiScope::~UiScope() = default;

int message_box(const String& title, const String& text, Icon icon, Buttons buttons, int default_button) {
    MessageBoxRequest r{title, text, icon, buttons, default_button};
    if (r.default_button < 1 || r.default_button > button_count(buttons)) r.default_button = 1;
    const int answer = Ui::current().presenter().message_box(r);
    // An answer that names no button, such as 0 or 4 of three, is replaced by the default, so
    // callers get a valid button number.
    return (answer < 1 || answer > button_count(buttons)) ? r.default_button : answer;
}

String file_base_name(const String& path) {
    if (path.is_null()) return path;
    const std::u16string& s = path.str();
    const auto cut = s.find_last_of(u"/\\");
    // A path without a separator is its own base name; one that ends in a separator gives an empty
    // name.
    return cut == std::u16string::npos ? path : String(s.substr(cut + 1));
}

std::vector<std::pair<String, String>> parse_file_filter(const String& filter) {
    std::vector<String> parts;
    std::u16string cur;
    for (char16_t c : filter.str()) {
        if (c == u',') {
            parts.emplace_back(cur);
            cur.clear();
        } else cur += c;
    }
    // The last part has no comma after it and is added here. After a trailing comma cur is empty,
    // so "a,*.x," gives two parts, not three.
    if (!cur.empty()) parts.emplace_back(cur);
    std::vector<std::pair<String, String>> pairs;
    if (parts.size() % 2 != 0) return pairs;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        // One empty pattern rejects the whole filter, including pairs already collected; an empty
        // description is accepted.
        if (parts[i + 1].empty()) return {};
        pairs.emplace_back(parts[i], parts[i + 1]);
    }
    return pairs;
}

namespace {

int file_dialog(FileDialogKind kind, const String& title, String& path, String& name, const String& default_ext,
                const String& filter) {
    // An empty filter is allowed, while one that yields no pairs is an error reported before any
    // dialog appears.
    if (!filter.empty() && parse_file_filter(filter).empty()) return -1;
    FileDialogRequest r{kind, title, path, default_ext, filter};
    FileDialogAnswer a = Ui::current().presenter().file_dialog(r);
    // Only 1 means chosen: a result of 2 becomes 0 and -5 becomes -1. The caller's path and name
    // are written only past these checks, so they survive a cancelled or failed dialog.
    if (a.result != 1) return a.result < 0 ? -1 : 0;
    if (a.path.is_null() || a.path.empty()) return 0;
    path = a.path;
    name = file_base_name(a.path);
    return 1;
}

}  // namespace

int save_file_dialog(const String& title, String& path, String& name, const String& default_ext, const String& filter) {
    return file_dialog(FileDialogKind::save, title, path, name, default_ext, filter);
}

int open_file_dialog(const String& title, String& path, String& name, const String& default_ext, const String& filter) {
    return file_dialog(FileDialogKind::open, title, path, name, default_ext, filter);
}

bool key_down(std::int32_t vk) { return Ui::current().keys().is_down(vk); }

// For n below 1 no number is drawn, so the sequence of a seeded source does not advance.
std::int32_t random(std::int32_t n) { return n < 1 ? 1 : Ui::current().random_source().next(n); }

void set_pointer(PointerShape shape) { Ui::current().set_pointer(shape); }
PointerShape pointer() { return Ui::current().pointer(); }

std::uint32_t set_capture(std::uint32_t handle) {
    // Read before the change, which overwrites the holder.
    const std::uint32_t previous = Ui::current().capture();
    Ui::current().set_capture(handle);
    return previous;
}

void release_capture() { Ui::current().release_capture(); }

std::int32_t screen_width() { return Ui::current().presenter().screen_size().width; }
std::int32_t screen_height() { return Ui::current().presenter().screen_size().height; }
OsVersion os_version() { return Ui::current().os_version(); }

}  // namespace rt
