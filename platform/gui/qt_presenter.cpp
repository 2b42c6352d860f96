// Widgets of the runtime's model objects, kept in step with their properties, and the screen's input.
#include "platform/gui/qt_presenter.h"

#include <algorithm>
#include <utility>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "platform/gui/access_key_filter.h"
#include "platform/gui/caption_label.h"
#include "platform/gui/edge_overlay.h"
#include "platform/gui/input_gate.h"
#include "platform/gui/keys.h"
#include "platform/gui/pictures.h"
#include "platform/gui/report_view.h"
#include "platform/gui/title_strip.h"
#include "platform/render/font.h"
#include "platform/render/qt_painter.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/key_press.h"
#include "platform/runtime/window/edit_controls.h"
#include "platform/runtime/window/list_controls.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

namespace gui {
namespace {

using render::to_qstring;

int px_x(std::int32_t units) { return rt::units_to_px_x(units); }
int px_y(std::int32_t units) { return rt::units_to_px_y(units); }
std::int16_t int16_of(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)); }

// Sets the keys the scripts can ask about (shift, control) from the modifiers of an input event.
void note_modifiers(Qt::KeyboardModifiers modifiers) {
    auto& keys = rt::Ui::current().keys();
    keys.set(rt::vk::kShift, (modifiers & Qt::ShiftModifier) != 0);
    keys.set(rt::vk::kControl, (modifiers & Qt::ControlModifier) != 0);
}

// A window: closing from the frame asks the model, which closes (or keeps) the window itself.
class WindowWidget final : public QMainWindow {
public:
    WindowWidget(rt::Window& model, QtPresenter& presenter) : model_(rt::ref_of(&model)), presenter_(presenter) {}
    bool may_close = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (may_close || !rt::is_valid(model_) || !model_.get()->is_open()) {
            event->accept();
            return;
        }
        event->ignore();
        const rt::Ref<rt::Window> w = model_;
        if (!w.get()->controlmenu()) return;
        presenter_.dispatch([w] {
            if (rt::is_valid(w) && w.get()->is_open()) rt::close_window(w);
        });
    }

private:
    rt::Ref<rt::Window> model_;
    QtPresenter& presenter_;
};

// A window's client area. When the user, the window system or a bar shown or hidden changes its size, the
// model learns the window's size and the client's, and raises its resize.
class ClientArea final : public QScrollArea {
public:
    ClientArea(rt::Window& model, QtPresenter& presenter, QWidget* parent)
        : QScrollArea(parent), model_(rt::ref_of(&model)), presenter_(presenter) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (presenter_.syncing() || !rt::is_valid(model_) || !model_.get()->is_open()) return;
        const std::int32_t width = rt::px_to_units_x(window()->width());
        const std::int32_t height = rt::px_to_units_y(window()->height());
        const std::int32_t client_width = rt::px_to_units_x(event->size().width());
        const std::int32_t client_height = rt::px_to_units_y(event->size().height());
        rt::Window& w = *model_.get();
        if (w.width() == width && w.height() == height && w.client_width() == client_width &&
            w.client_height() == client_height) {
            return;
        }
        const rt::Ref<rt::Window> ref = model_;
        presenter_.dispatch([ref, width, height, client_width, client_height] {
            if (rt::is_valid(ref) && ref.get()->is_open()) ref.get()->resize_to(width, height, client_width, client_height);
        });
    }

private:
    rt::Ref<rt::Window> model_;
    QtPresenter& presenter_;
};

// A custom visual user object: a frame that hands the mouse to its events in layout units.
class UserObjectWidget final : public QFrame {
public:
    UserObjectWidget(rt::Control& model, QtPresenter& presenter) : model_(rt::ref_of(&model)), presenter_(presenter) {
        setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        send(e->button() == Qt::RightButton ? u"rbuttondown" : u"lbuttondown", e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) send(u"lbuttonup", e);
    }
    void mouseMoveEvent(QMouseEvent* e) override { send(u"mousemove", e); }

private:
    void send(const char16_t* event, QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        const bool release = std::u16string_view(event) == u"lbuttonup";
        const std::uint32_t flags = mouse_flags(e->buttons(), e->modifiers());
        const rt::Ref<rt::Control> c = model_;
        const bool captured = (e->buttons() & Qt::LeftButton) != 0 || release ||
                              (rt::is_valid(model_) && rt::Ui::current().capture() == model_.get()->handle());
        presenter_.dispatch([c, event, flags, p, captured] {
            if (!rt::is_valid(c) || (!captured && !c.get()->accepts_input())) return;
            c.get()->raise(event, {rt::Value(flags), rt::Value(int16_of(rt::px_to_units_x(p.x()))),
                                   rt::Value(int16_of(rt::px_to_units_y(p.y())))});
        });
        e->accept();
    }
    rt::Ref<rt::Control> model_;
    QtPresenter& presenter_;
};

// Lines and rectangles: painted from the model, never in the pointer's way.
class ShapeWidget final : public QWidget {
public:
    explicit ShapeWidget(rt::Control& model) : model_(rt::ref_of(&model)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!rt::is_valid(model_)) return;
        QPainter p(this);
        if (auto* line = dynamic_cast<rt::LineControl*>(model_.get())) {
            QPen pen(render::to_qcolor(line->linecolor()));
            pen.setWidthF(std::max(1.0, line->linethickness() / 4.57));
            p.setPen(pen);
            const QPoint origin = pos();
            p.drawLine(QPoint(px_x(line->beginx()), px_y(line->beginy())) - origin,
                       QPoint(px_x(line->endx()), px_y(line->endy())) - origin);
        } else if (auto* rect = dynamic_cast<rt::RectangleControl*>(model_.get())) {
            QPen pen(render::to_qcolor(rect->linecolor()));
            pen.setWidthF(std::max(1.0, rect->linethickness() / 4.57));
            p.setPen(pen);
            p.setBrush(render::to_qcolor(rect->fillcolor()));
            p.drawRect(rect_of(pen.widthF()));
        }
    }

private:
    QRectF rect_of(double pen_width) const {
        const double h = pen_width / 2;
        return QRectF(h, h, width() - pen_width, height() - pen_width);
    }
    rt::Ref<rt::Control> model_;
};

// An edit mask with spin buttons: each step is the model's own spin within its range.
class SpinEdit final : public QAbstractSpinBox {
public:
    SpinEdit(rt::EditMask& model, QtPresenter& presenter) : model_(rt::ref_of(&model)), presenter_(presenter) {}
    void stepBy(int steps) override {
        const rt::Ref<rt::EditMask> e = model_;
        presenter_.dispatch([e, steps] {
            if (rt::is_valid(e) && e.get()->accepts_input()) e.get()->spin(steps > 0 ? 1 : -1);
        });
    }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    rt::Ref<rt::EditMask> model_;
    QtPresenter& presenter_;
};

bool passes_mouse_when_disabled(rt::UiKind k) {
    return k == rt::UiKind::static_text || k == rt::UiKind::picture || k == rt::UiKind::group_box;
}

QFont font_of(const rt::Control& c) {
    QFont f(to_qstring(c.facename()));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(rt::font_size_to_px(c.textsize())))));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(c.weight(), 100, 900)));
    f.setItalic(c.italic());
    f.setUnderline(c.underline());
    return f;
}

Qt::Alignment alignment_of(std::int32_t a) {
    switch (a) {
        case 1: return Qt::AlignRight | Qt::AlignVCenter;
        case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QString name_filter(const rt::String& description, const rt::String& pattern) {
    QString p = to_qstring(pattern);
    p.replace(QLatin1Char(';'), QLatin1Char(' '));
    return to_qstring(description) + QStringLiteral(" (") + p.trimmed() + QLatin1Char(')');
}

QMessageBox::Icon qt_icon(rt::Icon i) {
    switch (i) {
        case rt::Icon::information: return QMessageBox::Information;
        case rt::Icon::question: return QMessageBox::Question;
        case rt::Icon::warning: return QMessageBox::Warning;
        case rt::Icon::error: return QMessageBox::Critical;
        default: return QMessageBox::NoIcon;
    }
}

bool has_pictured_child(const rt::Menu& m) {
    for (const auto& c : m.item()) {
        if (c.get()->visible() && !c.get()->toolbaritemname().empty()) return true;
    }
    return false;
}

}  // namespace

struct QtPresenter::Entry {
    rt::UiObject* object = nullptr;
    QPointer<QWidget> widget;
    QPointer<QWidget> client;    // a window's control area; a user object's own frame
    QPointer<QToolBar> toolbar;  // a window's toolbar
    QPointer<QWidget> title;     // a DataWindow control's title strip
};

struct QtPresenter::MenuViews {
    std::vector<QPointer<QAction>> bar;   // in the menu bar and its drop-downs
    std::vector<QPointer<QAction>> tool;  // on the toolbar (buttons and drop-down group heads)
};

QtPresenter::QtPresenter() : access_keys_(std::make_unique<AccessKeyFilter>(*this)) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(access_keys_.get());
}

QtPresenter::~QtPresenter() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(access_keys_.get());
    for (auto& [object, e] : entries_) {
        if (e->widget && !e->widget->parentWidget()) delete e->widget.data();
    }
    if (override_cursor_) QApplication::restoreOverrideCursor();
}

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
    return e && e->title && !e->title->isHidden() ? e->title.data() : nullptr;
}

rt::UiObject* QtPresenter::model_of(const QObject* widget) const {
    const auto it = owners_.find(widget);
    return it == owners_.end() ? nullptr : it->second;
}

ReportView* QtPresenter::report_view(const rt::DataWindow& control) const {
    return dynamic_cast<ReportView*>(widget_of(control));
}

QMenuBar* QtPresenter::menu_bar_of(const rt::Window& window) const {
    auto* w = dynamic_cast<QMainWindow*>(widget_of(window));
    return w ? w->menuBar() : nullptr;
}

QToolBar* QtPresenter::toolbar_of(const rt::Window& window) const {
    const Entry* e = entry(window);
    return e ? e->toolbar.data() : nullptr;
}

QAction* QtPresenter::menu_action(const rt::Menu& item) const {
    const auto it = menu_views_.find(&item);
    if (it == menu_views_.end()) return nullptr;
    for (const auto& a : it->second->bar) {
        if (a) return a.data();
    }
    return nullptr;
}

QAction* QtPresenter::toolbar_action(const rt::Menu& item) const {
    const auto it = menu_views_.find(&item);
    if (it == menu_views_.end()) return nullptr;
    for (const auto& a : it->second->tool) {
        if (a) return a.data();
    }
    return nullptr;
}

void QtPresenter::warn(std::string message) {
    qWarning("%s", message.c_str());
    warnings_.push_back(std::move(message));
}

// --- model to screen ---

void QtPresenter::created(rt::UiObject& object) {
    if (object.kind() == rt::UiKind::menu || object.kind() == rt::UiKind::menu_cascade) return;
    ensure_widget(object);
}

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
    if (window.type() == rt::WindowType::response) w->setWindowModality(Qt::ApplicationModal);
    e->widget = w;
    e->client = client;
    e->toolbar = toolbar;
    owners_[w] = &window;
    entries_[&window] = std::move(e);
    ++syncing_;
    apply_window(window, "");
    --syncing_;
    return w;
}

QWidget* QtPresenter::make_control(rt::Control& c) {
    QWidget* w = nullptr;
    const rt::Ref<rt::Control> ref = rt::ref_of(&c);
    switch (c.kind()) {
        case rt::UiKind::static_text: {
            auto* l = new CaptionLabel;
            l->setWordWrap(true);
            w = l;
            break;
        }
        case rt::UiKind::command_button: {
            auto* b = new QPushButton;
            connect(b, &QPushButton::clicked, this, [this, ref] {
                dispatch([ref] {
                    if (!rt::is_valid(ref) || !ref.get()->accepts_input()) return;
                    rt::set_focus(ref);
                    ref.get()->user_click();
                });
            });
            w = b;
            break;
        }
        case rt::UiKind::check_box:
        case rt::UiKind::radio_button: {
            QAbstractButton* b = nullptr;
            if (c.kind() == rt::UiKind::check_box) {
                b = new QCheckBox;
            } else {
                auto* r = new QRadioButton;
                r->setAutoExclusive(false);  // the model groups radio buttons by parent
                b = r;
            }
            connect(b, &QAbstractButton::clicked, this, [this, ref] {
                dispatch([ref] {
                    if (!rt::is_valid(ref) || !ref.get()->accepts_input()) return;
                    if (ref.get()->takes_focus()) rt::set_focus(ref);
                    ref.get()->user_click();
                });
                // The model decides the mark; a click it ignored leaves the mark as it was.
                if (rt::is_valid(ref)) apply_control(*ref.get(), "checked");
            });
            w = b;
            break;
        }
        case rt::UiKind::group_box: w = new QGroupBox; break;
        case rt::UiKind::picture: {
            auto* l = new QLabel;
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = l;
            break;
        }
        case rt::UiKind::line:
        case rt::UiKind::rectangle: w = new ShapeWidget(c); break;
        case rt::UiKind::multi_line_edit: {
            auto* m = new QPlainTextEdit;
            const rt::Ref<rt::MultiLineEdit> me = rt::ref_cast<rt::MultiLineEdit>(ref);
            connect(m, &QPlainTextEdit::textChanged, this, [this, m, me] {
                if (syncing_ > 0 || !rt::is_valid(me)) return;
                const rt::String typed = render::from_qstring(m->toPlainText());
                if (typed == me.get()->text()) return;
                const auto caret = static_cast<std::int32_t>(m->textCursor().position());
                editing_ = me.get();  // the widget shows what was typed already
                dispatch([me, typed, caret] {
                    if (!rt::is_valid(me) || !me.get()->accepts_input()) return;
                    me.get()->select_text(1, static_cast<std::int32_t>(me.get()->text().size()));
                    me.get()->type_text(typed);
                    me.get()->select_text(caret + 1, 0);
                });
                editing_ = nullptr;
            });
            w = m;
            break;
        }
        case rt::UiKind::edit_mask: {
            auto* em = dynamic_cast<rt::EditMask*>(&c);
            const rt::Ref<rt::EditMask> me = rt::ref_cast<rt::EditMask>(ref);
            QLineEdit* line = nullptr;
            if (em) {
                // Spin buttons show or hide with the model's setting (made after the widget).
                auto* s = new SpinEdit(*em, *this);
                line = s->findChild<QLineEdit*>();
                w = s;
            } else {
                line = new QLineEdit;
                w = line;
            }
            if (line) {
                connect(line, &QLineEdit::textEdited, this, [this, me](const QString& text) {
                    const rt::String typed = render::from_qstring(text);
                    editing_ = me.get();
                    dispatch([me, typed] {
                        if (rt::is_valid(me) && me.get()->accepts_input()) me.get()->type_text(typed);
                    });
                    editing_ = nullptr;
                });
            }
            break;
        }
        case rt::UiKind::drop_down_list_box: {
            auto* box = new QComboBox;
            const rt::Ref<rt::ListControl> list = rt::ref_cast<rt::ListControl>(ref);
            connect(box, &QComboBox::activated, this, [this, list](int index) { select_item(list, index); });
            w = box;
            break;
        }
        case rt::UiKind::list_box: {
            auto* box = new QListWidget;
            const rt::Ref<rt::ListControl> list = rt::ref_cast<rt::ListControl>(ref);
            connect(box, &QListWidget::itemClicked, this,
                    [this, box, list](QListWidgetItem* item) { select_item(list, box->row(item)); });
            w = box;
            break;
        }
        case rt::UiKind::tab: {
            auto* tabs = new QTabWidget;
            const rt::Ref<rt::Tab> tab = rt::ref_cast<rt::Tab>(ref);
            connect(tabs, &QTabWidget::currentChanged, this, [this, tab](int index) {
                if (syncing_ > 0 || index < 0) return;
                dispatch([tab, index] {
                    if (rt::is_valid(tab) && tab.get()->accepts_input()) tab.get()->select_tab(index + 1);
                });
                if (rt::is_valid(tab)) apply_control(*tab.get(), "selectedtab");
            });
            w = tabs;
            break;
        }
        case rt::UiKind::datawindow: {
            auto* dw = dynamic_cast<rt::DataWindow*>(&c);
            if (dw) w = new ReportView(*dw, *this);
            break;
        }
        case rt::UiKind::mdi_client: w = new QMdiArea; break;
        default: w = new UserObjectWidget(c, *this); break;
    }
    if (!w) w = new QWidget;
    auto e = std::make_unique<Entry>();
    e->object = &c;
    e->widget = w;
    e->client = w;
    owners_[w] = &c;
    w->installEventFilter(this);
    entries_[&c] = std::move(e);
    attach(c);
    ++syncing_;
    apply_control(c, "");
    --syncing_;
    return w;
}

void QtPresenter::attach(rt::Control& c) {
    QWidget* w = widget_of(c);
    rt::UiObject* parent = c.ui_parent();
    if (!w || !parent) return;
    if (auto* tab = dynamic_cast<rt::Tab*>(parent)) {
        auto* tabs = dynamic_cast<QTabWidget*>(ensure_widget(*tab));
        if (!tabs || tabs->indexOf(w) >= 0) return;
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
    if (container && w->parentWidget() != container) w->setParent(container);
}

void QtPresenter::apply_window(rt::Window& window, std::string_view property) {
    auto* w = dynamic_cast<WindowWidget*>(widget_of(window));
    if (!w) return;
    w->setWindowTitle(to_qstring(window.title()));
    w->setEnabled(window.enabled());
    if (QWidget* client = client_of(window)) {
        QPalette pal = client->palette();
        QColor back = render::to_qcolor(window.backcolor());
        if (back.alpha() == 0) back = QApplication::palette().color(QPalette::Window);
        pal.setColor(QPalette::Window, back);
        client->setPalette(pal);
    }
    if (!property.empty() && property != "x" && property != "y" && property != "width" && property != "height") {
        return;
    }
    // A window larger than the screen fits the screen; its client scrolls over the controls.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                           : QRect(0, 0, 1920, 1080);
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
        extent = extent.expandedTo(QSize(g.right() + 1, g.bottom() + 1));
    }
    client->setMinimumSize(extent.boundedTo(QSize(px_x(window.client_width()), px_y(window.client_height()))));
}

void QtPresenter::apply_control(rt::Control& c, std::string_view property) {
    QWidget* w = widget_of(c);
    if (!w) return;
    ++syncing_;
    if (property == "bringtotop") {
        w->raise();
        if (const Entry* e = entry(c); e && e->title) e->title->stackUnder(w);
        --syncing_;
        return;
    }
    if (property == "repaint") {
        w->update();
        --syncing_;
        return;
    }
    if (property == "report") {
        if (auto* view = dynamic_cast<ReportView*>(w)) view->viewport()->update();
        --syncing_;
        return;
    }
    if (c.kind() == rt::UiKind::line) {
        auto& l = static_cast<rt::LineControl&>(c);
        const QRect box = QRect(QPoint(px_x(l.beginx()), px_y(l.beginy())), QPoint(px_x(l.endx()), px_y(l.endy())))
                              .normalized()
                              .adjusted(-2, -2, 2, 2);
        w->setGeometry(box);
    } else if (!dynamic_cast<rt::Tab*>(c.ui_parent())) {
        int height = std::max(0, px_y(c.height()));
        // A drop-down list's height counts its dropped list; the closed box is one line high.
        if (c.kind() == rt::UiKind::drop_down_list_box) height = std::min(height, w->sizeHint().height());
        w->setGeometry(px_x(c.x()), px_y(c.y()), std::max(0, px_x(c.width())), height);
    }
    const bool pass_through = passes_mouse_when_disabled(c.kind());
    w->setEnabled(pass_through || c.enabled());
    if (pass_through) w->setAttribute(Qt::WA_TransparentForMouseEvents, !c.enabled());
    w->setFont(font_of(c));
    QPalette pal = w->palette();
    const QColor text = render::to_qcolor(c.textcolor());
    if (text.alpha() != 0) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(role, text);
    }
    const QColor back = render::to_qcolor(c.backcolor());
    const bool paints_back = back.alpha() != 0;
    if (paints_back) pal.setColor(QPalette::Window, back);
    w->setPalette(pal);
    apply_kind(c, *w);
    if (auto* tab = dynamic_cast<rt::Tab*>(c.ui_parent())) {
        if (auto* tabs = dynamic_cast<QTabWidget*>(widget_of(*tab))) {
            const int index = tabs->indexOf(w);
            if (index >= 0) {
                tabs->setTabText(index, to_qstring(c.text()));
                tabs->setTabVisible(index, c.visible());
            }
        }
    } else {
        w->setVisible(c.visible());
    }
    if (auto* dw = dynamic_cast<rt::DataWindow*>(&c); dw && !dynamic_cast<rt::Tab*>(c.ui_parent())) {
        place_title_bar(*dw, *w);
    }
    if (rt::Window* win = c.window(); win && c.ui_parent() == win) update_extent(*win);
    --syncing_;
}

// A title bar takes its strip off the top of the control: the report's view keeps the client area below it.
void QtPresenter::place_title_bar(rt::DataWindow& control, QWidget& view) {
    Entry* e = entry(control);
    if (!e) return;
    QWidget* parent = view.parentWidget();
    if (!control.titlebar() || !parent) {
        if (e->title) e->title->hide();
        return;
    }
    if (!e->title) e->title = new TitleStrip(control, *this, parent);
    if (e->title->parentWidget() != parent) e->title->setParent(parent);
    const QRect full(px_x(control.x()), px_y(control.y()), std::max(0, px_x(control.width())),
                     std::max(0, px_y(control.height())));
    const int strip = std::min(px_y(control.title_height()), full.height());
    e->title->setGeometry(full.x(), full.y(), full.width(), strip);
    view.setGeometry(full.x(), full.y() + strip, full.width(), full.height() - strip);
    e->title->stackUnder(&view);
    e->title->setVisible(control.visible());
    e->title->update();
}

void QtPresenter::apply_kind(rt::Control& c, QWidget& widget) {
    const QString text = to_qstring(c.text());
    switch (c.kind()) {
        case rt::UiKind::static_text: {
            auto& l = static_cast<QLabel&>(widget);
            l.setText(text);
            l.setAlignment(alignment_of(c.alignment()));
            l.setAutoFillBackground(render::to_qcolor(c.backcolor()).alpha() != 0);
            l.setFrameStyle(c.border() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
            break;
        }
        case rt::UiKind::command_button: {
            auto& b = static_cast<QPushButton&>(widget);
            b.setText(text);
            b.setShortcut(QKeySequence());  // Alt+letter is the model's: it moves the focus, never presses
            break;
        }
        case rt::UiKind::check_box: {
            auto& b = static_cast<QCheckBox&>(widget);
            b.setText(text);
            b.setShortcut(QKeySequence());
            b.setChecked(static_cast<rt::CheckBox&>(c).checked());
            break;
        }
        case rt::UiKind::radio_button: {
            auto& b = static_cast<QRadioButton&>(widget);
            b.setText(text);
            b.setShortcut(QKeySequence());
            b.setChecked(static_cast<rt::RadioButton&>(c).checked());
            break;
        }
        case rt::UiKind::group_box: static_cast<QGroupBox&>(widget).setTitle(text); break;
        case rt::UiKind::picture: {
            auto& l = static_cast<QLabel&>(widget);
            auto& p = static_cast<rt::Picture&>(c);
            l.setScaledContents(!p.originalsize());
            const QString name = to_qstring(p.picturename());
            if (l.property("picturename").toString() == name && l.property("picturename").isValid()) break;
            l.setProperty("picturename", name);
            bool missing = false;
            const QImage img = load_picture(p.picturename(), &missing);
            if (missing) warn("picture not found: " + p.picturename().to_utf8());
            l.setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
            break;
        }
        case rt::UiKind::multi_line_edit: {
            auto& m = static_cast<QPlainTextEdit&>(widget);
            auto& me = static_cast<rt::MultiLineEdit&>(c);
            if (editing_ != &c && m.toPlainText() != text) m.setPlainText(text);
            m.setReadOnly(me.displayonly());
            m.setVerticalScrollBarPolicy(me.vscrollbar() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            m.setFrameStyle(c.border() || c.borderstyle() == 5 ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
            break;
        }
        case rt::UiKind::edit_mask: {
            QLineEdit* line = dynamic_cast<QLineEdit*>(&widget);
            if (!line) line = widget.findChild<QLineEdit*>();
            if (line && editing_ != &c && line->text() != text) line->setText(text);
            if (auto* spin = dynamic_cast<QAbstractSpinBox*>(&widget)) {
                spin->setButtonSymbols(static_cast<rt::EditMask&>(c).spin_buttons() ? QAbstractSpinBox::UpDownArrows
                                                                                   : QAbstractSpinBox::NoButtons);
                spin->setAlignment(c.alignment() == 1 ? Qt::AlignRight : Qt::AlignLeft);
            }
            break;
        }
        case rt::UiKind::drop_down_list_box:
        case rt::UiKind::list_box: {
            auto& list = static_cast<rt::ListControl&>(c);
            QStringList items;
            for (const auto& i : list.items()) items << to_qstring(i);
            if (auto* box = dynamic_cast<QComboBox*>(&widget)) {
                QStringList shown;
                for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
                if (shown != items) {
                    box->clear();
                    box->addItems(items);
                }
                box->setCurrentIndex(list.selected_index() - 1);
            } else if (auto* lw = dynamic_cast<QListWidget*>(&widget)) {
                QStringList shown;
                for (int i = 0; i < lw->count(); ++i) shown << lw->item(i)->text();
                if (shown != items) {
                    lw->clear();
                    lw->addItems(items);
                }
                lw->setCurrentRow(list.selected_index() - 1);
            }
            break;
        }
        case rt::UiKind::tab: {
            auto& tabs = static_cast<QTabWidget&>(widget);
            const int selected = static_cast<rt::Tab&>(c).selected_tab();
            if (selected > 0 && selected <= tabs.count()) tabs.setCurrentIndex(selected - 1);
            break;
        }
        case rt::UiKind::datawindow: {
            auto& view = static_cast<ReportView&>(widget);
            auto& dw = static_cast<rt::DataWindow&>(c);
            view.setFrameStyle(c.borderstyle() == 0 ? QFrame::NoFrame : QFrame::StyledPanel | QFrame::Sunken);
            view.setHorizontalScrollBarPolicy(dw.hscrollbar() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            view.setVerticalScrollBarPolicy(dw.vscrollbar() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            view.viewport()->update();
            break;
        }
        case rt::UiKind::user_object: {
            auto* frame = dynamic_cast<QFrame*>(&widget);
            if (!frame) break;
            const std::int32_t style = c.border() ? c.borderstyle() : 0;
            frame->setFrameStyle(style == 1   ? QFrame::Panel | QFrame::Raised
                                 : style == 2 ? QFrame::Box | QFrame::Plain
                                 : style == 5 ? QFrame::Panel | QFrame::Sunken
                                              : QFrame::NoFrame);
            frame->setAutoFillBackground(render::to_qcolor(c.backcolor()).alpha() != 0);
            break;
        }
        case rt::UiKind::mdi_client: {
            static_cast<QMdiArea&>(widget).setBackground(render::to_qcolor(c.backcolor()));
            break;
        }
        default: widget.update(); break;
    }
}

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
        apply_control(*c.get(), "");
        for (const auto& child : c.get()->child_controls()) stack.push_back(child);
    }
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
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (!rt::is_valid(*it)) continue;
        if (QWidget* w = widget_of(*it->get())) {
            w->raise();
            if (const Entry* e = entry(*it->get()); e && e->title) e->title->stackUnder(w);
        }
        stack_controls(it->get()->child_controls());
    }
}

void QtPresenter::changed(rt::UiObject& object, std::string_view property) {
    if (auto* m = dynamic_cast<rt::Menu*>(&object)) {
        apply_menu(*m);
        return;
    }
    if (auto* window = dynamic_cast<rt::Window*>(&object)) {
        if (property == "shown") {
            show_window(*window);
        } else if (property == "hidden") {
            if (auto* w = dynamic_cast<WindowWidget*>(widget_of(*window))) {
                w->may_close = true;
                w->hide();
            }
            check_modals();
        } else if (property == "menu") {
            if (rt::Ui::current().dispatch_depth() > 0) {
                // A menu replaced from one of its own items: the running action goes first.
                const rt::Ref<rt::Window> w = rt::ref_of(window);
                QMetaObject::invokeMethod(
                    this, [this, w] { if (rt::is_valid(w)) build_menus(*w.get()); }, Qt::QueuedConnection);
            } else {
                build_menus(*window);
            }
        } else {
            ++syncing_;
            apply_window(*window, property);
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
        apply_control(*c, property);
    }
}

// The control that holds the model's capture grabs the pointer: moves outside its face reach it too.
void QtPresenter::capture_changed(std::uint32_t handle) {
    QWidget* holder = nullptr;
    for (const auto& [object, e] : entries_) {
        if (handle != 0 && object->handle() == handle && e->widget && !dynamic_cast<rt::Window*>(e->object)) {
            holder = e->widget.data();
        }
    }
    // A DataWindow control takes the mouse on its view's viewport, where its input arrives.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(holder)) holder = area->viewport();
    if (grabbed_ && grabbed_ != holder && QWidget::mouseGrabber() == grabbed_) grabbed_->releaseMouse();
    grabbed_ = nullptr;
    if (holder && holder->isVisible()) {
        holder->grabMouse();
        grabbed_ = holder;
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
    std::unique_ptr<Entry> e = std::move(it->second);
    entries_.erase(it);
    if (e->title) e->title->deleteLater();
    if (e->widget) {
        owners_.erase(e->widget.data());
        e->widget->removeEventFilter(this);
        if (auto* w = dynamic_cast<WindowWidget*>(e->widget.data())) {
            w->may_close = true;
            w->hide();
        }
        e->widget->deleteLater();
    }
}

// --- menus and toolbars ---

void QtPresenter::build_menus(rt::Window& window) {
    auto* w = dynamic_cast<QMainWindow*>(widget_of(window));
    Entry* e = entry(window);
    if (!w || !e) return;
    QMenuBar* bar = w->menuBar();
    bar->clear();
    if (e->toolbar) e->toolbar->clear();
    const rt::Ref<rt::Menu> menu = window.menu();
    if (!rt::is_valid(menu)) {
        bar->hide();
        if (e->toolbar) e->toolbar->hide();
        return;
    }
    for (const auto& item : menu.get()->item()) {
        if (rt::is_valid(item)) menu_views_.erase(item.get());
    }
    add_menu_items(nullptr, bar, *menu.get());
    bar->show();
    if (e->toolbar) {
        add_toolbar_items(*e->toolbar, *menu.get());
        e->toolbar->setVisible(!e->toolbar->actions().isEmpty());
    }
}

void QtPresenter::add_menu_items(QMenu* into, QMenuBar* bar, rt::Menu& parent) {
    for (const auto& ref : parent.item()) {
        if (!rt::is_valid(ref)) continue;
        rt::Menu& item = *ref.get();
        auto& views = menu_views_[&item];
        if (!views) views = std::make_unique<MenuViews>();
        QAction* action = nullptr;
        if (item.item_count() > 0) {
            QMenu* sub = into ? into->addMenu(to_qstring(item.text())) : bar->addMenu(to_qstring(item.text()));
            add_menu_items(sub, nullptr, item);
            action = sub->menuAction();
        } else {
            action = into ? into->addAction(to_qstring(item.text())) : bar->addAction(to_qstring(item.text()));
            const rt::Ref<rt::Menu> m = ref;
            connect(action, &QAction::triggered, this, [this, m] {
                dispatch([m] {
                    if (rt::is_valid(m)) m.get()->user_click();
                });
                if (rt::is_valid(m)) apply_menu(*m.get());
            });
        }
        views->bar.emplace_back(action);
        apply_menu(item);
    }
}

QAction* QtPresenter::make_tool_action(rt::Menu& item, QObject* owner) {
    auto* action = new QAction(owner);
    const rt::Ref<rt::Menu> m = rt::ref_of(&item);
    connect(action, &QAction::triggered, this, [this, m] {
        dispatch([m] {
            if (rt::is_valid(m)) m.get()->user_click();
        });
        if (rt::is_valid(m)) apply_menu(*m.get());
    });
    auto& views = menu_views_[&item];
    if (!views) views = std::make_unique<MenuViews>();
    views->tool.emplace_back(action);
    return action;
}

void QtPresenter::add_toolbar_items(QToolBar& bar, rt::Menu& parent) {
    for (const auto& ref : parent.item()) {
        if (!rt::is_valid(ref)) continue;
        rt::Menu& item = *ref.get();
        if (item.toolbaritemspace() > 0) {
            auto* gap = new QWidget(&bar);
            gap->setFixedWidth(std::min(64, 6 * item.toolbaritemspace()));
            bar.addWidget(gap);
        }
        auto* cascade = dynamic_cast<rt::MenuCascade*>(&item);
        if (cascade && has_pictured_child(item)) {
            // One drop-down group: a button that opens a grid of the children's buttons in `columns` columns.
            auto* head = new QToolButton(&bar);
            head->setPopupMode(QToolButton::InstantPopup);
            auto* popup = new QMenu(head);
            auto* grid_host = new QWidget(popup);
            auto* grid = new QGridLayout(grid_host);
            grid->setContentsMargins(2, 2, 2, 2);
            grid->setSpacing(1);
            const int columns = std::max(1, cascade->columns());
            int n = 0;
            for (const auto& child : item.item()) {
                if (!rt::is_valid(child) || child.get()->toolbaritemname().empty()) continue;
                QAction* a = make_tool_action(*child.get(), grid_host);
                auto* b = new QToolButton(grid_host);
                b->setDefaultAction(a);
                b->setAutoRaise(true);
                b->setIconSize(QSize(16, 16));
                connect(a, &QAction::triggered, popup, &QMenu::close);
                grid->addWidget(b, n / columns, n % columns);
                ++n;
                apply_menu(*child.get());
            }
            auto* host_action = new QWidgetAction(popup);
            host_action->setDefaultWidget(grid_host);
            popup->addAction(host_action);
            head->setMenu(popup);
            QAction* in_bar = bar.addWidget(head);
            auto& views = menu_views_[&item];
            if (!views) views = std::make_unique<MenuViews>();
            views->tool.emplace_back(in_bar);
            apply_menu(item);
            continue;
        }
        if (item.item_count() > 0) {
            add_toolbar_items(bar, item);
            continue;
        }
        if (item.toolbaritemname().empty()) continue;
        bar.addAction(make_tool_action(item, &bar));
        apply_menu(item);
    }
}

void QtPresenter::apply_menu(rt::Menu& item) {
    const auto it = menu_views_.find(&item);
    if (it == menu_views_.end()) return;
    const bool leaf = item.item_count() == 0;
    for (const auto& a : it->second->bar) {
        if (!a) continue;
        if (item.is_separator()) {
            a->setSeparator(true);
        } else {
            a->setSeparator(false);
            a->setText(to_qstring(item.text()));
        }
        a->setVisible(item.visible());
        a->setEnabled(item.enabled());
        if (leaf) {
            a->setCheckable(item.checked());
            a->setChecked(item.checked());
        }
    }
    const bool pictured = !item.toolbaritemname().empty();
    QIcon icon;
    if (pictured) {
        bool missing = false;
        QImage img = load_picture(item.toolbaritemname(), &missing);
        if (missing) img = fallback_picture();
        icon = QIcon(QPixmap::fromImage(img));
    }
    const bool group = dynamic_cast<rt::MenuCascade*>(&item) && has_pictured_child(item);
    for (const auto& a : it->second->tool) {
        if (!a) continue;
        a->setVisible(item.visible() && (pictured || group));
        a->setEnabled(item.enabled());
        if (auto* wa = qobject_cast<QWidgetAction*>(a.data())) {
            if (auto* head = qobject_cast<QToolButton*>(wa->defaultWidget())) {
                head->setToolTip(to_qstring(item.toolbar_tip()));
                if (pictured) {
                    head->setIcon(icon);
                } else {
                    for (const auto& c : item.item()) {
                        if (rt::is_valid(c) && !c.get()->toolbaritemname().empty()) {
                            head->setIcon(QIcon(QPixmap::fromImage(load_picture(c.get()->toolbaritemname()))));
                            break;
                        }
                    }
                }
            }
            continue;
        }
        a->setText(to_qstring(item.plain_text()));
        a->setToolTip(to_qstring(item.toolbar_tip()));
        a->setIcon(icon);
        a->setCheckable(item.checked());
        a->setChecked(item.checked());
    }
}

// --- boxes, dialogs, popups, modal loops ---

int QtPresenter::message_box(const rt::MessageBoxRequest& request) {
    rt::Window* owner = active_window();
    QMessageBox box(qt_icon(request.icon), to_qstring(request.title), to_qstring(request.text), QMessageBox::NoButton,
                    owner ? widget_of(*owner) : nullptr);
    std::vector<QPushButton*> buttons;
    const int count = rt::button_count(request.buttons);
    QPushButton* escape = nullptr;
    for (int i = 1; i <= count; ++i) {
        const std::string caption = rt::button_caption(request.buttons, i);
        const auto role = caption == "Cancel" || caption == "No" ? QMessageBox::RejectRole
                          : caption == "Yes"                       ? QMessageBox::YesRole
                                                                   : QMessageBox::AcceptRole;
        QPushButton* b = box.addButton(QString::fromStdString(caption), role);
        if (caption == "Cancel" || (caption == "No" && !escape) || count == 1) escape = b;
        buttons.push_back(b);
    }
    const int def = std::clamp(request.default_button, 1, count);
    box.setDefaultButton(buttons[static_cast<std::size_t>(def - 1)]);
    if (escape) box.setEscapeButton(escape);
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    box.exec();
    const auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (pressed != buttons.end()) return static_cast<int>(pressed - buttons.begin()) + 1;
    const auto esc = std::find(buttons.begin(), buttons.end(), escape);
    return esc != buttons.end() ? static_cast<int>(esc - buttons.begin()) + 1 : def;
}

rt::FileDialogAnswer QtPresenter::file_dialog(const rt::FileDialogRequest& request) {
    const auto pairs = rt::parse_file_filter(request.filter);
    if (pairs.empty() && !request.filter.empty()) return {-1, {}};
    rt::Window* owner = active_window();
    QFileDialog dialog(owner ? widget_of(*owner) : nullptr, to_qstring(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.kind == rt::FileDialogKind::save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& [description, pattern] : pairs) filters << name_filter(description, pattern);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    const QString suffix = to_qstring(request.default_ext).trimmed();
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    if (!request.path.empty()) dialog.selectFile(to_qstring(request.path));
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {0, {}};
    return {1, render::from_qstring(dialog.selectedFiles().front())};
}

rt::Menu* QtPresenter::popup_menu(rt::Menu& menu, int x_px, int y_px) {
    QMenu popup;
    std::unordered_map<const QAction*, rt::Menu*> chosen_of;
    std::function<void(QMenu&, rt::Menu&)> fill = [&](QMenu& into, rt::Menu& parent) {
        for (const auto& ref : parent.item()) {
            if (!rt::is_valid(ref) || !ref.get()->visible()) continue;
            rt::Menu& item = *ref.get();
            if (item.is_separator()) {
                into.addSeparator();
            } else if (item.item_count() > 0) {
                QMenu* sub = into.addMenu(to_qstring(item.text()));
                sub->setEnabled(item.enabled());
                fill(*sub, item);
            } else {
                QAction* a = into.addAction(to_qstring(item.text()));
                a->setEnabled(item.enabled());
                a->setCheckable(item.checked());
                a->setChecked(item.checked());
                chosen_of[a] = &item;
            }
        }
    };
    fill(popup, menu);
    QPoint at(x_px, y_px);
    if (rt::Window* w = menu.window()) {
        if (QWidget* client = client_of(*w)) at = client->mapToGlobal(at);
    }
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    QAction* picked = popup.exec(at);
    const auto it = chosen_of.find(picked);
    return it == chosen_of.end() ? nullptr : it->second;
}

void QtPresenter::run_modal(rt::Window& window, rt::ModalLoop& loop) {
    loop.run_posted();
    if (loop.done()) return;
    QWidget* w = widget_of(window);
    if (!w) {
        loop.cancel();
        return;
    }
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (!w->isVisible()) w->show();
    w->raise();
    w->activateWindow();
    QEventLoop events;
    modals_.push_back({&loop, &events});
    events.exec();
    modals_.pop_back();
}

void QtPresenter::process_pending(rt::Window& window) {
    QWidget* w = widget_of(window);
    // The window the user may act on stays above every other, a response window it was opened from too.
    if (w && w->windowModality() != Qt::ApplicationModal) {
        w->hide();
        w->setWindowModality(Qt::ApplicationModal);
    }
    if (w && !w->isVisible()) w->show();
    const InputGate gate(w);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPresenter::check_modals() {
    for (const Modal& m : modals_) {
        if (m.loop->done()) m.events->quit();
    }
}

void QtPresenter::pointer_changed(rt::PointerShape shape) {
    if (shape == rt::PointerShape::arrow) {
        if (override_cursor_) QApplication::restoreOverrideCursor();
        override_cursor_ = false;
        return;
    }
    const Qt::CursorShape cursor = shape == rt::PointerShape::busy      ? Qt::WaitCursor
                                   : shape == rt::PointerShape::size_ns ? Qt::SizeVerCursor
                                                                        : Qt::CrossCursor;
    if (override_cursor_) {
        QApplication::changeOverrideCursor(QCursor(cursor));
    } else {
        QApplication::setOverrideCursor(QCursor(cursor));
        override_cursor_ = true;
    }
}

rt::ScreenSize QtPresenter::screen_size() const {
    if (QScreen* s = QGuiApplication::primaryScreen()) return {s->geometry().width(), s->geometry().height()};
    return {};
}

// --- screen to model ---

rt::Window* QtPresenter::active_window() const {
    const auto& list = rt::Ui::current().windows();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->is_open() && (*it)->visible()) return it->get();
    }
    return nullptr;
}

void QtPresenter::select_item(const rt::Ref<rt::ListControl>& list, int index) {
    dispatch([list, index] {
        if (!rt::is_valid(list) || !list.get()->accepts_input()) return;
        rt::set_focus(list);
        list.get()->user_select(index + 1);
    });
}

void QtPresenter::dispatch(const std::function<void()>& input) {
    try {
        rt::DispatchScope scope;
        input();
    } catch (const std::exception& e) {
        warn(std::string("input ended by an error: ") + e.what());
    }
    try {
        after_input();
    } catch (const std::exception& e) {
        warn(std::string("posted events ended by an error: ") + e.what());
    }
}

void QtPresenter::after_input() {
    rt::Ui::current().run_posted();
    // A script may have scrolled a report (Modify of its scroll position, paging in the preview).
    for (const auto& [object, e] : entries_) {
        if (auto* view = dynamic_cast<ReportView*>(e->widget.data())) view->follow_scroll_position();
    }
    if (rt::Window* w = active_window()) {
        const rt::Ref<rt::Control> focused = w->focused();
        if (rt::is_valid(focused)) {
            QWidget* fw = widget_of(*focused.get());
            if (fw && QApplication::focusWidget() != fw && !fw->isAncestorOf(QApplication::focusWidget())) {
                fw->setFocus(Qt::OtherFocusReason);
            }
        }
    }
    check_modals();
}

bool QtPresenter::eventFilter(QObject* watched, QEvent* event) {
    const auto owner = owners_.find(watched);
    if (owner == owners_.end()) return false;
    auto* control = dynamic_cast<rt::Control*>(owner->second);
    if (!control) return false;
    const rt::Ref<rt::Control> c = rt::ref_of(control);
    switch (event->type()) {
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason) return false;
            rt::Window* w = control->window();
            if (!w || w->focused() == c || !control->takes_focus()) return false;
            dispatch([c] {
                if (rt::is_valid(c) && c.get()->accepts_input()) rt::set_focus(c);
            });
            return false;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            note_modifiers(key->modifiers());
            const std::int16_t vk = virtual_key(key->key());
            if (vk == 0) return false;
            rt::Ui::current().keys().set(vk, true);
            std::uint32_t flags = key_flags(key->modifiers());
            if (key->key() == Qt::Key_Backtab) flags |= 1u;
            dispatch([c, vk, flags] {
                rt::Window* w = rt::is_valid(c) ? c.get()->window() : nullptr;
                if (!w) return;
                rt::Ref<rt::Control> target = w->focused();
                if (!rt::is_valid(target)) target = c;
                rt::press_key(*w, target, vk, flags);
            });
            // Arrows belong to a report (the design canvas moves objects with them), never to Qt's scrolling.
            const bool arrow = vk >= rt::vk::kLeft && vk <= rt::vk::kDown;
            return vk == rt::vk::kTab || (arrow && dynamic_cast<ReportView*>(watched) != nullptr);
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat()) return false;
            note_modifiers(key->modifiers());
            if (const std::int16_t vk = virtual_key(key->key()); vk != 0) rt::Ui::current().keys().set(vk, false);
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
            note_modifiers(static_cast<QMouseEvent*>(event)->modifiers());
            return false;
        default: return false;
    }
}

}  // namespace gui
