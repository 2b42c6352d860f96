// The on-screen presenter: the runtime's windows, controls and menus as Qt widgets, its boxes and dialogs as
// Qt dialogs, and the screen's input sent back to the runtime as the events the headless driver raises.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QObject>
#include <QPointer>

#include "platform/gui/controls/control_binding.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/presenter/presenter.h"
#include "platform/runtime/window/ui_object.h"

class QAction;
class QEventLoop;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace rt {
class Control;
class DataWindow;
class ListControl;
class Menu;
class UiObject;
class Window;
}  // namespace rt

namespace gui {

class AccessKeyFilter;
class ReportView;
struct MenuViews;
struct PresenterEntry;

/// Needs a QApplication made before it. Widgets follow the model: a property change of a model object is
/// applied to its widget, and what the user does to a widget reaches the model through the same operations
/// the test driver uses (clicks, picks, typing, focus, mouse and keys), each followed by the posted events.
class QtPresenter final : public QObject, public rt::Presenter, public ControlHost {
public:
    QtPresenter();
    ~QtPresenter() override;
    QtPresenter(const QtPresenter&) = delete;
    QtPresenter& operator=(const QtPresenter&) = delete;

    // --- rt::Presenter ---
    void created(rt::UiObject& object) override;
    void changed(rt::UiObject& object, rt::Change change, std::string_view property) override;
    void destroyed(rt::UiObject& object) override;
    int message_box(const rt::MessageBoxRequest& request) override;
    rt::FileDialogAnswer file_dialog(const rt::FileDialogRequest& request) override;
    bool save_dialog_confirms_overwrite() const override { return true; }
    rt::Menu* popup_menu(rt::Menu& menu, int x_px, int y_px) override;
    void run_modal(rt::Window& window, rt::ModalLoop& loop) override;
    void process_pending(rt::Window& window) override;
    void pointer_changed(rt::PointerShape shape) override;
    rt::ScreenSize screen_size() const override;
    void draw_edge(rt::UiObject& object, const rt::EdgeRect& rect, std::uint32_t edge, std::uint32_t flags) override;
    void capture_changed(std::uint32_t handle) override;

    // --- what is on screen ---
    /// The top-level widget of a window or the widget of a control; null when it has none.
    QWidget* widget_of(const rt::UiObject& object) const;
    /// The widget that holds a window's controls (inside its scroll area).
    QWidget* client_of(const rt::Window& window) const;
    ReportView* report_view(const rt::DataWindow& control) const;
    QMenuBar* menu_bar_of(const rt::Window& window) const;
    QToolBar* toolbar_of(const rt::Window& window) const;
    /// The title strip of a DataWindow control with a title bar; null when it shows none.
    QWidget* title_strip_of(const rt::DataWindow& control) const;
    /// The model object whose widget this is (a window's top-level widget, a control's widget), or null.
    rt::UiObject* model_of(const QObject* widget) const override;
    /// The action of a menu item in its window's menu bar, and its toolbar button's action; null when none.
    QAction* menu_action(const rt::Menu& item) const;
    QAction* toolbar_action(const rt::Menu& item) const;
    /// Warnings shown so far (pictures that could not be found).
    const std::vector<std::string>& warnings() const { return warnings_; }

    /// Runs one input from the screen at the runtime's event boundary, then the posted events to idle; a
    /// response window that closed ends its modal loop. Script errors end the input, never the process.
    void dispatch(const std::function<void()>& input) override;
    /// True while the presenter itself applies the model to the screen.
    bool syncing() const override { return syncing_ > 0; }

    // --- what the control bindings ask of it ---
    QObject& receiver() override { return *this; }
    void reapply(rt::Control& control) override;
    void dispatch_typing(const rt::Control* control, const std::function<void()>& input) override;
    bool typing_into(const rt::Control& control) const override { return editing_ == &control; }
    void warn(std::string message) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Entry = PresenterEntry;
    struct Modal {
        rt::ModalLoop* loop;
        QEventLoop* events;
    };

    Entry* entry(const rt::UiObject& object) const;
    QWidget* ensure_widget(rt::UiObject& object);
    QWidget* make_window(rt::Window& window);
    QWidget* make_control(rt::Control& control);
    void attach(rt::Control& control);
    void apply_window(rt::Window& window, std::string_view property);
    /// Shows the model's state on a control's widget: all of it for a property change.
    void apply_control(rt::Control& control, rt::Change change);
    /// The binding of a kind of control; kinds without one show as a plain frame.
    const ControlBinding& binding_of(rt::UiKind kind) const;
    void update_extent(rt::Window& window);
    void stack_controls(const std::vector<rt::Ref<rt::Control>>& controls);
    void place_title_bar(rt::DataWindow& control, QWidget& view);
    void build_menus(rt::Window& window);
    void add_menu_items(QMenu* into, QMenuBar* bar, rt::Menu& parent);
    void add_toolbar_items(QToolBar& bar, rt::Menu& parent);
    void apply_menu(rt::Menu& item);
    QAction* make_tool_action(rt::Menu& item, QObject* owner);
    void show_window(rt::Window& window);
    void after_input();
    void check_modals();
    rt::Window* active_window() const;

    std::unordered_map<const rt::UiObject*, std::unique_ptr<Entry>> entries_;
    std::unordered_map<const QObject*, rt::UiObject*> owners_;
    std::unordered_map<const rt::Menu*, std::unique_ptr<MenuViews>> menu_views_;
    std::vector<Modal> modals_;
    std::vector<std::string> warnings_;
    std::unique_ptr<AccessKeyFilter> access_keys_;
    std::unordered_map<rt::UiKind, std::unique_ptr<ControlBinding>> bindings_;
    std::unique_ptr<ControlBinding> plain_;
    QPointer<QWidget> grabbed_;  // the widget that holds the pointer for the model's capture
    int syncing_ = 0;
    const rt::Control* editing_ = nullptr;  // the control whose widget the user is typing into
    bool override_cursor_ = false;
};

}  // namespace gui
