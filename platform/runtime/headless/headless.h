// The headless presenter: keeps the screen as model state, records every box, dialog, popup and pointer change,
// and answers them from scripted answers; anything unanswered is reported as a failure and cancelled.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/presenter/presenter.h"

namespace rt {

/// What a test meets that it did not script (a message box, a dialog, a popup, a modal window). Thrown by the
/// headless presenter when no failure handler is set, so the test fails with the box's text; it is no script
/// error, so no event boundary swallows it.
class UnexpectedInteraction : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class HeadlessPresenter final : public Presenter {
public:
    using BoxPredicate = std::function<bool(const MessageBoxRequest&)>;
    using ModalScript = std::function<void(Window&)>;
    using FailureHandler = std::function<void(const std::string&)>;

    struct BoxRecord {
        MessageBoxRequest request;
        int answer = 0;
        bool expected = false;
    };
    struct DialogRecord {
        FileDialogRequest request;
        FileDialogAnswer answer;
        bool expected = false;
    };
    struct PopupRecord {
        String menu;  // the popped item's name
        int x_px = 0, y_px = 0;
        String chosen;              // "" when nothing was chosen
        std::vector<String> shown;  // the visible item texts as the user sees them ("-" for separators)
        std::vector<bool> enabled;  // whether each shown item can be chosen
    };
    struct EdgeRecord {
        std::uint32_t handle = 0;  // the object drawn on
        String control;            // its name
        EdgeRect rect;
        std::uint32_t edge = 0;
        std::uint32_t flags = 0;
        std::vector<EdgeLine> lines;
        bool shown = true;  // false once the object has been repainted
    };

    // --- scripted answers (each is used once, first match first) ---
    /// The next box that `matches` is answered with `button` (1-based).
    void answer_message_box(BoxPredicate matches, int button);
    /// The next box whose text contains `text_part` is answered with `button`.
    void answer_message_box(const String& text_part, int button);
    /// The next save (open) dialog chooses `path`; an empty path cancels.
    void answer_save_dialog(const String& path);
    void answer_open_dialog(const String& path);
    /// The next popup chooses the item with this member name; "" chooses nothing.
    void answer_popup(const String& item);
    /// The next response window of this class runs `script` inside its modal loop (the script closes it).
    void on_modal_open(const String& window_class, ModalScript script);
    /// Input given while a long operation runs: `action` runs the next time the operation lets the user act
    /// (process_pending), after the actions posted before it.
    void post_input(std::function<void()> action);
    /// False for a window other than the one a running process_pending lets the user act on.
    bool takes_input(const Window* window) const { return !input_only_ || window == input_only_; }

    // --- what happened ---
    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    const std::vector<DialogRecord>& dialogs() const { return dialogs_; }
    const std::vector<PopupRecord>& popups() const { return popups_; }
    const std::vector<PointerShape>& pointer_changes() const { return pointers_; }
    /// Every edge drawn so far, and those still on an object's surface (not yet repainted away).
    const std::vector<EdgeRecord>& edges() const { return edges_; }
    std::vector<EdgeRecord> edges_shown(const UiObject& o) const;
    /// Every failure met so far (unexpected boxes, dialogs, popups, modal windows left open). Without a failure
    /// handler each one also throws `UnexpectedInteraction`.
    const std::vector<std::string>& failures() const { return failures_; }
    /// Scripted answers that nothing used.
    std::vector<std::string> unused_answers() const;
    /// Objects the presenter holds a widget for (created and not yet destroyed).
    std::size_t live_widgets() const { return live_.size(); }
    bool has_widget(const UiObject& o) const { return live_.count(&o) != 0; }

    void set_failure_handler(FailureHandler h) { on_failure_ = std::move(h); }
    void set_screen_size(ScreenSize s) { screen_ = s; }
    /// A screen that shows the model as well (the Qt presenter of an offscreen run): it hears of every object
    /// made, changed and destroyed, of the edges, the pointer and the capture. Boxes, dialogs, popups and modal
    /// loops stay this presenter's. Null stops it.
    void show_on(Presenter* screen) { screen_view_ = screen; }

    // --- Presenter ---
    void created(UiObject& o) override;
    void changed(UiObject& o, Change change, std::string_view property) override;
    void destroyed(UiObject& o) override;
    int message_box(const MessageBoxRequest& request) override;
    FileDialogAnswer file_dialog(const FileDialogRequest& request) override;
    Menu* popup_menu(Menu& menu, int x_px, int y_px) override;
    void run_modal(Window& window, ModalLoop& loop) override;
    void process_pending(Window& window) override;
    void pointer_changed(PointerShape shape) override;
    void capture_changed(std::uint32_t handle) override;
    void draw_edge(UiObject& o, const EdgeRect& rect, std::uint32_t edge, std::uint32_t flags) override;
    ScreenSize screen_size() const override { return screen_; }

private:
    struct BoxAnswer {
        BoxPredicate matches;
        int button;
        std::string what;
    };
    struct DialogAnswer {
        FileDialogKind kind;
        String path;
    };
    struct ModalAnswer {
        String window_class;
        ModalScript script;
    };
    void fail(const std::string& message);
    void repainted(const UiObject& o);

    std::deque<BoxAnswer> box_answers_;
    std::deque<DialogAnswer> dialog_answers_;
    std::deque<String> popup_answers_;
    std::deque<ModalAnswer> modal_answers_;
    std::deque<std::function<void()>> posted_input_;
    const Window* input_only_ = nullptr;
    std::vector<BoxRecord> boxes_;
    std::vector<DialogRecord> dialogs_;
    std::vector<PopupRecord> popups_;
    std::vector<PointerShape> pointers_;
    std::vector<EdgeRecord> edges_;
    std::vector<std::string> failures_;
    std::set<const UiObject*> live_;
    FailureHandler on_failure_;
    ScreenSize screen_;
    Presenter* screen_view_ = nullptr;
};

/// One line describing a box for failure texts: title, text, buttons.
std::string describe_box(const MessageBoxRequest& r);

}  // namespace rt
