// The presenter: widgets of the runtime's windows and controls, made by the binding of their kind and kept in
// step with the model's changes, and the input boundary every widget sends the user's actions through.
#include "platform/gui/qt_presenter.h"

#include <algorithm>
#include <utility>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>

#include "platform/gui/access_key_filter.h"
#include "platform/gui/controls/bindings.h"
#include "platform/gui/edge_overlay.h"
#include "platform/gui/menu_views.h"
#include "platform/gui/presenter_entry.h"
#include "platform/gui/widgets/report_view.h"
#include "platform/gui/title_strip.h"
#include "platform/gui/widgets/client_area.h"
#include "platform/gui/widgets/window_widget.h"
#include "platform/render/font.h"
#include "platform/render/qt_painter.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

namespace gui {
namespace {

using render::to_qstring;

int px_x(std::int32_t units) { return rt::units_to_px_x(units); }
int px_y(std::int32_t units) { return rt::units_to_px_y(units); }

// Builds the Qt font from the control's own text properties.
QFont font_of(const rt::Control& c) {
    QFont f(to_qstring(c.facename()));
    // Qt accepts only pixel sizes above zero, so a tiny or zero text size ends up as 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(rt::font_size_to_px(c.textsize())))));
    // Qt's weights run on the same scale of hundreds, 400 being normal and 700 bold; a value
    // outside 100 to 900 is drawn in to the nearer end.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(c.weight(), 100, 900)));
    f.setItalic(c.italic());
    f.setUnderline(c.underline());
    return f;
}

}  // namespace

// The access-key filter sits on the application object and so sees the events of all widgets. The
// table below gives each kind of control its binding; a kind without an entry gets plain_ through
// binding_of().
QtPresenter::QtPresenter() : access_keys_(std::make_unique<AccessKeyFilter>(*this)), plain_(plain_binding()) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(access_keys_.get());
    using K = rt::UiKind;
    bindings_.emplace(K::static_text, static_text_binding());
    bindings_.emplace(K::command_button, command_button_binding());
    bindings_.emplace(K::check_box, check_box_binding());
    bindings_.emplace(K::radio_button, radio_button_binding());
    bindings_.emplace(K::group_box, group_box_binding());
    bindings_.emplace(K::picture, picture_binding());
    bindings_.emplace(K::line, line_binding());
    bindings_.emplace(K::rectangle, rectangle_binding());
    bindings_.emplace(K::multi_line_edit, multi_line_edit_binding());
    bindings_.emplace(K::edit_mask, edit_mask_binding());
    bindings_.emplace(K::drop_down_list_box, drop_down_list_box_binding());
    bindings_.emplace(K::list_box, list_box_binding());
    bindings_.emplace(K::tab, tab_binding());
    bindings_.emplace(K::datawindow, datawindow_binding());
    bindings_.emplace(K::mdi_client, mdi_client_binding());
    bindings_.emplace(K::user_object, user_object_binding());
}

// Takes the filters off first, then deletes the widgets that have no parent; Qt deletes the rest
// along with their parents.
QtPresenter::~QtPresenter() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(access_keys_.get());
    // The widgets stop reporting to this presenter first: deleting one sends events its filter would see.
    for (auto& [object, e] : entries_)
        if (e->widget) e->widget->removeEventFilter(this);
    // The entries hold QPointers, which turn null when a widget goes with its parent, so an entry
    // met later in the loop is not deleted a second time.
    for (auto& [object, e] : entries_) {
        if (e->widget && !e->widget->parentWidget()) delete e->widget.data();
    }
    if (override_cursor_) QApplication::restoreOverrideCursor();
}

// The entries are keyed by the object's address and owned by the map. The pointer stays good while
// other entries come and go, but not past destroyed() for this object.
QtPresenter::Entry* QtPresenter::entry(const rt::UiObject& object) const {
    const auto it = entries_.find(&object);
    return it == entries_.end() ? nullptr : it->second.get();
}

QWidget* QtPresenter::widget_of(const rt::UiObject& object) const {
    const Entry* e = entry(object);
    return e ? e->widget.data() : nullptr;
}

QWidget* QtPresenter::client_of(const rt::Window& window) const {
    const Entry* e = entry(window);
    return e ? e->client.data() : nullptr;
}

QWidget* QtPresenter::title_strip_of(const rt::DataWindow& control) const {
    const Entry* e = entry(control);
    // isHidden() is true only after an explicit hide, so the strip of a window that is not on
    // screen yet still counts, which isVisible() would deny.
    return e && e->title && !e->title->isHidden() ? e->title.data() : nullptr;
}

// Finds only the widget registered for a window or control. An inner widget, such as a window's
// client area, gives null.
rt::UiObject* QtPresenter::model_of(const QObject* widget) const {
    const auto it = owners_.find(widget);
    return it == owners_.end() ? nullptr : it->second;
}

ReportView* QtPresenter::report_view(const rt::DataWindow& control) const {
    return dynamic_cast<ReportView*>(widget_of(control));
}

QMenuBar* QtPresenter::menu_bar_of(const rt::Window& window) const {
    auto* w = dynamic_cast<QMainWindow*>(widget_of(window));
    // QMainWindow creates an empty menu bar on the first call if the window has none, so null
    // means only that there is no such widget.
    return w ? w->menuBar() : nullptr;
}

QToolBar* QtPresenter::toolbar_of(const rt::Window& window) const {
    const Entry* e = entry(window);
    return e ? e->toolbar.data() : nullptr;
}

void QtPresenter::warn(std::string message) {
    // The text goes in through "%s" so that a percent sign in it is not read as a format. It must
    // be logged before the move below empties it.
    qWarning("%s", message.c_str());
    warnings_.push_back(std::move(message));
}

const ControlBinding& QtPresenter::binding_of(rt::UiKind kind) const {
    const auto it = bindings_.find(kind);
    return it == bindings_.end() ? *plain_ : *it->second;
}

void QtPresenter::reapply(rt::Control& control) { apply_control(control, rt::Change::property); }

void QtPresenter::dispatch_typing(const rt::Control* control, const std::function<void()>& input) {
    // The mark covers the input and also the posted events, because dispatch() runs after_input()
    // before it returns.
    editing_ = control;  // the widget shows what was typed already
    dispatch(input);
    editing_ = nullptr;
}

// --- model to screen ---

void QtPresenter::created(rt::UiObject& object) {
    // Menus get no widget of their own here; build_menus() makes their views for a whole window.
    if (object.kind() == rt::UiKind::menu || object.kind() == rt::UiKind::menu_cascade) return;
    ensure_widget(object);
}

// Returns the existing widget or makes one. Through attach() it also makes missing parents, so a
// control may be created before its window has a widget. A widget that Qt has deleted meanwhile
// reads as null and is made anew.
QWidget* QtPresenter::ensure_widget(rt::UiObject& object) {
    if (Entry* e = entry(object); e && e->widget) return e->widget;
    if (auto* w = dynamic_cast<rt::Window*>(&object)) return make_window(*w);
    if (auto* c = dynamic_cast<rt::Control*>(&object)) return make_control(*c);
    return nullptr;
}

QWidget* QtPresenter::make_window(rt::Window& window) {
    auto e = std::make_unique<Entry>();
    e->object = &window;
    auto* w = new WindowWidget(window, *this);
    auto* scroll = new ClientArea(window, *this, w);
    // The client fills the viewport but never shrinks below its minimum size; that is why the
    // minimum set in update_extent() decides when scroll bars appear.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    scroll->setWidget(client);
    w->setCentralWidget(scroll);
    auto* toolbar = new QToolBar(w);
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->hide();
    w->addToolBar(Qt::TopToolBarArea, toolbar);
    // Qt takes a new modality into account only when a window is shown, so it is set here, while
    // the window is still hidden.
    if (window.type() == rt::WindowType::response) w->setWindowModality(Qt::ApplicationModal);
    e->widget = w;
    e->client = client;
    e->toolbar = toolbar;
    owners_[w] = &window;
    // The entry must be registered before apply_window(), which finds the widget through it.
    entries_[&window] = std::move(e);
    // A counter rather than a flag, because these sections nest: attach() can make a parent window
    // or tab, which raises it again. Each increment needs its decrement on every way out.
    ++syncing_;
    apply_window(window, "");
    --syncing_;
    return w;
}

QWidget* QtPresenter::make_control(rt::Control& c) {
    QWidget* w = binding_of(c.kind()).make(c, *this);
    // A binding may return null; an empty widget then stands in, so that the control still has a
    // place and can hold children.
    if (!w) w = new QWidget;
    auto e = std::make_unique<Entry>();
    e->object = &c;
    e->widget = w;
    // The control's widget doubles as the container of its child controls; attach() puts them into
    // it.
    e->client = w;
    owners_[w] = &c;
    w->installEventFilter(this);
    entries_[&c] = std::move(e);
    // attach() looks the widget up, so it follows the registration. It precedes apply_control()
    // because that treats a tab page differently from other children.
    attach(c);
    ++syncing_;
    apply_control(c, rt::Change::property);
    --syncing_;
    return w;
}

void QtPresenter::attach(rt::Control& c) {
    QWidget* w = widget_of(c);
    rt::UiObject* parent = c.ui_parent();
    if (!w || !parent) return;
    if (auto* tab = dynamic_cast<rt::Tab*>(parent)) {
        auto* tabs = dynamic_cast<QTabWidget*>(ensure_widget(*tab));
        // show_window() attaches every control again; the check keeps a page from being added
        // twice.
        if (!tabs || tabs->indexOf(w) >= 0) return;
        // Adding the first page makes it current and emits a signal, though the user has done
        // nothing.
        ++syncing_;
        tabs->addTab(w, to_qstring(c.text()));
        --syncing_;
        return;
    }
    QWidget* container = nullptr;
    if (auto* win = dynamic_cast<rt::Window*>(parent)) {
        ensure_widget(*win);
        container = client_of(*win);
    } else {
        ensure_widget(*parent);
        const Entry* pe = entry(*parent);
        container = pe ? pe->client.data() : nullptr;
    }
    // setParent() hides the widget even if the parent is the same, so it is called only for a real
    // move, and the apply_control() that follows makes the control visible again.
    if (container && w->parentWidget() != container) w->setParent(container);
}

// Title, enabled state and background are written on every call. Position and size follow only for
// an empty property name, meaning everything, or for one of the four geometry names.
void QtPresenter::apply_window(rt::Window& window, std::string_view property) {
    auto* w = dynamic_cast<WindowWidget*>(widget_of(window));
    if (!w) return;
    w->setWindowTitle(to_qstring(window.title()));
    w->setEnabled(window.enabled());
    if (QWidget* client = client_of(window)) {
        QPalette pal = client->palette();
        QColor back = render::to_qcolor(window.backcolor());
        // A fully transparent colour stands for no colour of its own, and the application's
        // default background takes its place.
        if (back.alpha() == 0) back = QApplication::palette().color(QPalette::Window);
        pal.setColor(QPalette::Window, back);
        client->setPalette(pal);
    }
    // Without this return a new title would also move a window that the user has dragged back to
    // the model's position.
    if (!property.empty() && property != "x" && property != "y" && property != "width" && property != "height") {
        return;
    }
    // A window larger than the screen fits the screen; its client scrolls over the controls.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1920, 1080);
    // A window 2500 pixels wide becomes 1920 on a screen of that width. The inner max keeps the
    // upper bound from falling below 1, as clamp requires.
    const int width = std::clamp(px_x(window.width()), 1, std::max(1, screen.width()));
    const int height = std::clamp(px_y(window.height()), 1, std::max(1, screen.height()));
    w->move(px_x(window.x()), px_y(window.y()));
    w->resize(width, height);
}

void QtPresenter::update_extent(rt::Window& window) {
    QWidget* client = client_of(window);
    if (!client) return;
    // The client scrolls over the window's own client area, not beyond it: a control past its edge is clipped.
    QSize extent;
    for (QWidget* child : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect g = child->geometry();
        // QRect::right() is the last pixel inside, x + width - 1: a child at 10 that is 100 wide
        // reports 109, and the client must reach 110.
        extent = extent.expandedTo(QSize(g.right() + 1, g.bottom() + 1));
    }
    client->setMinimumSize(extent.boundedTo(QSize(px_x(window.client_width()), px_y(window.client_height()))));
}

// Brings one widget in line with its model. Raising, repainting and report changes are handled
// alone and return early; any other change writes all properties again, so the caller need not say
// which one changed.
void QtPresenter::apply_control(rt::Control& c, rt::Change change) {
    QWidget* w = widget_of(c);
    if (!w) return;
    ++syncing_;
    if (change == rt::Change::bring_to_top) {
        w->raise();
        // The title strip is a separate sibling and would stay behind in the old order if it were
        // not moved along.
        if (const Entry* e = entry(c); e && e->title) e->title->stackUnder(w);
        --syncing_;
        return;
    }
    if (change == rt::Change::repaint) {
        w->update();
        --syncing_;
        return;
    }
    if (change == rt::Change::report) {
        // A scroll area paints its contents in the viewport, so that is the widget to update, not
        // the frame around it.
        if (auto* view = dynamic_cast<ReportView*>(w)) view->viewport()->update();
        --syncing_;
        return;
    }
    const ControlBinding& binding = binding_of(c.kind());
    // The binding may decline to give a box, and the widget then keeps its geometry. It is told
    // whether the control is a tab page, since a QTabWidget lays out its pages itself.
    if (auto box = binding.geometry(c, *w, dynamic_cast<rt::Tab*>(c.ui_parent()) != nullptr)) w->setGeometry(*box);
    const bool pass_through = binding.passes_mouse_when_disabled();
    w->setEnabled(pass_through || c.enabled());
    // Qt lets a disabled widget swallow clicks. For these kinds the widget stays enabled and is
    // made transparent to the mouse instead, so that the click reaches what lies below.
    if (pass_through) w->setAttribute(Qt::WA_TransparentForMouseEvents, !c.enabled());
    w->setFont(font_of(c));
    QPalette pal = w->palette();
    const QColor text = render::to_qcolor(c.textcolor());
    // Alpha 0 means no colour was set, and the palette keeps what it had.
    if (text.alpha() != 0) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(role, text);
    }
    const QColor back = render::to_qcolor(c.backcolor());
    const bool paints_back = back.alpha() != 0;
    if (paints_back) pal.setColor(QPalette::Window, back);
    w->setPalette(pal);
    // Runs after the common font, colours and geometry, so the binding works on those and has the
    // last word.
    binding.apply(c, *w, *this);
    if (auto* tab = dynamic_cast<rt::Tab*>(c.ui_parent())) {
        if (auto* tabs = dynamic_cast<QTabWidget*>(widget_of(*tab))) {
            const int index = tabs->indexOf(w);
            if (index >= 0) {
                tabs->setTabText(index, to_qstring(c.text()));
                // The tab widget decides which page is on screen; calling setVisible() on a page
                // would interfere with that, so the tab itself is shown or hidden.
                tabs->setTabVisible(index, c.visible());
            }
        }
    } else {
        w->setVisible(c.visible());
    }
    if (auto* dw = dynamic_cast<rt::DataWindow*>(&c); dw && !dynamic_cast<rt::Tab*>(c.ui_parent())) {
        // Has to follow setGeometry() above, because it takes the strip out of the full box placed
        // there.
        place_title_bar(*dw, *w);
    }
    // Only direct children of the window can change its extent, and the measuring comes last, when
    // the final geometry stands.
    if (rt::Window* win = c.window(); win && c.ui_parent() == win) update_extent(*win);
    --syncing_;
}

// A title bar takes its strip off the top of the control: the report's view keeps the client area below it.
void QtPresenter::place_title_bar(rt::DataWindow& control, QWidget& view) {
    Entry* e = entry(control);
    if (!e) return;
    QWidget* parent = view.parentWidget();
    if (!control.titlebar() || !parent) {
        // The strip is hidden but kept, ready for the title bar to be switched on again. The view
        // already has the full box from apply_control().
        if (e->title) e->title->hide();
        return;
    }
    if (!e->title) e->title = new TitleStrip(control, *this, parent);
    // The view may have moved to another container, and the strip must be its sibling for
    // stackUnder() to work.
    if (e->title->parentWidget() != parent) e->title->setParent(parent);
    const QRect full(px_x(control.x()), px_y(control.y()), std::max(0, px_x(control.width())),
                     std::max(0, px_y(control.height())));
    // The cap keeps the view's height from going negative. With a title of 20 pixels, a control at
    // y 40 and 200 high gives a view at 60, 180 high; a control only 12 high gives all 12 to the
    // strip.
    const int strip = std::min(px_y(control.title_height()), full.height());
    e->title->setGeometry(full.x(), full.y(), full.width(), strip);
    view.setGeometry(full.x(), full.y() + strip, full.width(), full.height() - strip);
    e->title->stackUnder(&view);
    e->title->setVisible(control.visible());
    e->title->update();
}

// Completes the whole window before it appears: widgets, stacking, menus, then geometry and scroll
// extent. An invisible window is prepared the same way but not shown.
void QtPresenter::show_window(rt::Window& window) {
    auto* w = dynamic_cast<WindowWidget*>(ensure_widget(window));
    if (!w) return;
    // Controls made before their window had a widget find their place now.
    std::vector<rt::Ref<rt::Control>> stack = window.control();
    while (!stack.empty()) {
        rt::Ref<rt::Control> c = stack.back();
        stack.pop_back();
        if (!rt::is_valid(c)) continue;
        ensure_widget(*c.get());
        attach(*c.get());
        apply_control(*c.get(), rt::Change::property);
        // The vector serves as a work list, so controls nested at any depth are reached, each
        // after its parent.
        for (const auto& child : c.get()->child_controls()) stack.push_back(child);
    }
    // Attaching can disturb the order of siblings, so the stacking is done once all of them are in
    // place.
    stack_controls(window.control());
    build_menus(window);
    apply_window(window, "");
    update_extent(window);
    if (!window.visible()) return;
    if (window.windowstate() == rt::WindowState::maximized) w->showMaximized();
    else w->show();
    w->raise();
    w->activateWindow();
}

// Siblings overlap front to back in creation order: the first control made lies on top.
void QtPresenter::stack_controls(const std::vector<rt::Ref<rt::Control>>& controls) {
    // Goes backwards and raises each widget in turn: of A, B and C it raises C, then B, then A,
    // which leaves A on top. The children of each control are ordered the same way within it.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (!rt::is_valid(*it)) continue;
        if (QWidget* w = widget_of(*it->get())) {
            w->raise();
            if (const Entry* e = entry(*it->get()); e && e->title) e->title->stackUnder(w);
        }
        stack_controls(it->get()->child_controls());
    }
}

void QtPresenter::changed(rt::UiObject& object, rt::Change change, std::string_view property) {
    if (auto* m = dynamic_cast<rt::Menu*>(&object)) {
        apply_menu(*m);
        return;
    }
    if (auto* window = dynamic_cast<rt::Window*>(&object)) {
        if (change == rt::Change::shown) {
            show_window(*window);
        } else if (change == rt::Change::hidden) {
            if (auto* w = dynamic_cast<WindowWidget*>(widget_of(*window))) {
                // The flag is set before hiding, so that it already holds for any event the hiding
                // causes.
                w->may_close = true;
                w->hide();
            }
            // Hiding the window may have finished a modal loop, whose event loop must then be told
            // to quit.
            check_modals();
        } else if (change == rt::Change::menu) {
            if (rt::Ui::current().dispatch_depth() > 0) {
                // A menu replaced from one of its own items: the running action goes first.
                const rt::Ref<rt::Window> w = rt::ref_of(window);
                // Queued, the call runs only when control is back in an event loop. The window may
                // be gone by then, hence the reference checked inside the lambda; with this object
                // as context, Qt drops the call if the presenter is destroyed first.
                QMetaObject::invokeMethod(
                    this,
                    [this, w] {
                        if (rt::is_valid(w)) build_menus(*w.get());
                    },
                    Qt::QueuedConnection);
            } else {
                build_menus(*window);
            }
        } else {
            ++syncing_;
            apply_window(*window, property);
            // apply_window() does not touch visibility. A window that is not open stays off the
            // screen here, since its first appearance belongs to show_window().
            if (property == "visible" && window->is_open()) {
                if (QWidget* w = widget_of(*window)) w->setVisible(window->visible());
            }
            --syncing_;
        }
        return;
    }
    if (auto* c = dynamic_cast<rt::Control*>(&object)) {
        // A change repaints the control: edges drawn on it for the moment go.
        if (QWidget* w = ensure_widget(*c)) EdgeOverlay::clear(*w);
        apply_control(*c, change);
    }
}

void QtPresenter::draw_edge(rt::UiObject& object, const rt::EdgeRect& rect, std::uint32_t edge, std::uint32_t flags) {
    if (QWidget* w = widget_of(object)) EdgeOverlay::draw(*w, rt::edge_lines(rect, edge, flags));
}

void QtPresenter::destroyed(rt::UiObject& object) {
    if (auto* m = dynamic_cast<rt::Menu*>(&object)) {
        menu_views_.erase(m);
        return;
    }
    const auto it = entries_.find(&object);
    if (it == entries_.end()) return;
    // The entry leaves the map before the widget is taken down, so lookups made by events on the
    // way no longer find the object.
    std::unique_ptr<Entry> e = std::move(it->second);
    entries_.erase(it);
    // The strip is a child of the container, not of the control's widget, and would outlive it.
    if (e->title) e->title->deleteLater();
    if (e->widget) {
        owners_.erase(e->widget.data());
        e->widget->removeEventFilter(this);
        if (auto* w = dynamic_cast<WindowWidget*>(e->widget.data())) {
            w->may_close = true;
            w->hide();
        }
        // The object may be destroyed from within one of this widget's own events, so the deletion
        // waits until that event has been handled.
        e->widget->deleteLater();
    }
}

// --- screen to model ---

rt::Window* QtPresenter::active_window() const {
    const auto& list = rt::Ui::current().windows();
    // Searches from the end of the list, so that among several open, visible windows the last one
    // wins. Null means there is none, and the message box and file dialog then open without an
    // owner.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->is_open() && (*it)->visible()) return it->get();
    }
    return nullptr;
}

// The one way for user input into the model. Standard exceptions stop here and become warnings,
// because they must not travel through Qt's event handling.
void QtPresenter::dispatch(const std::function<void()>& input) {
    try {
        // The scope closes before after_input() runs, so posted events no longer count as part of
        // this input in the dispatch depth that changed() checks.
        rt::DispatchScope scope;
        input();
    } catch (const std::exception& e) {
        warn(std::string("input ended by an error: ") + e.what());
    }
    // A separate try block: the posted events and the check of the modal loops still get their
    // turn when the input itself has failed.
    try {
        after_input();
    } catch (const std::exception& e) {
        warn(std::string("posted events ended by an error: ") + e.what());
    }
}

void QtPresenter::after_input() {
    // Posted events go first, since they may scroll reports, move the focus or end a modal loop,
    // and the steps below pick up the result.
    rt::Ui::current().run_posted();
    // A script may have scrolled a report (Modify of its scroll position, paging in the preview).
    for (const auto& [object, e] : entries_) {
        if (auto* view = dynamic_cast<ReportView*>(e->widget.data())) view->follow_scroll_position();
    }
    if (rt::Window* w = active_window()) {
        const rt::Ref<rt::Control> focused = w->focused();
        if (rt::is_valid(focused)) {
            QWidget* fw = widget_of(*focused.get());
            // Composite controls keep the focus in an inner widget. Taking it back to the outer
            // one would disturb the user's typing, so focus anywhere inside counts as right.
            if (fw && QApplication::focusWidget() != fw && !fw->isAncestorOf(QApplication::focusWidget())) {
                fw->setFocus(Qt::OtherFocusReason);
            }
        }
    }
    check_modals();
}

}  // namespace gui
