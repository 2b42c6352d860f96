// The Qt screen: one widgets application for the process and the Qt presenter over it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "host/screen.h"
#include "platform/gui/input_gate.h"
#include "platform/gui/qt_presenter.h"
#include "platform/gui/widgets/report_view.h"
#include "platform/render/gui_start.h"
#include "platform/runtime/headless/headless.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/window.h"

namespace host {

namespace {

/// Qt's own notes on what the offscreen platform cannot do (raise, grab the mouse) are no news of the run.
void quiet_offscreen_notes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fputs((qFormatLogMessage(type, context, message) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

/// The process's widgets application, made on first use and kept to the end, as Qt wants of it.
QApplication* widgets_application(bool offscreen, std::string& why) {
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        auto* app = qobject_cast<QApplication*>(existing);
        if (!app) why = "the process already runs a Qt application without widgets";
        return app;
    }
    render::use_shipped_font_config();
    // The offscreen screen is as large as the headless one, without window frames, so that a window has the
    // size its model gives it.
    QTemporaryFile config;
    if (offscreen) {
        std::string platform = "offscreen";
        if (config.open()) {
            config.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [)"
                         R"({"name": "offscreen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.flush();
            platform += ":configfile=" + config.fileName().toStdString();
        }
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        qInstallMessageHandler(quiet_offscreen_notes);
    }
    static int argc = 1;
    static char name[] = "host";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    if (offscreen) QApplication::setCursorFlashTime(0);  // a blinking caret is no change of the window
    return app;
}

/// Writes the picture as PNG: "" or "cannot write FILE: the reason".
std::string write_png(const QImage& picture, const std::filesystem::path& file) {
    const QString name = QString::fromStdString(file.string());
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return "cannot write " + file.string() + ": it is a folder";
    const auto folder = file.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return "cannot write " + file.string() + ": the folder " + folder.string() + " does not exist";
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return "cannot write " + file.string() + ": " + out.errorString().toStdString();
    if (!picture.save(&out, "PNG") || !out.flush()) {
        const std::string why = out.errorString().toStdString();
        out.close();
        out.remove();
        return "cannot write " + file.string() + (why.empty() ? std::string() : ": " + why);
    }
    return {};
}

/// The pixels in which two pictures differ; where their sizes differ, what one has and the other lacks.
long differing_pixels(QImage a, QImage b) {
    a = a.convertToFormat(QImage::Format_RGB32);
    b = b.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
    long n = static_cast<long>(a.width()) * a.height() + static_cast<long>(b.width()) * b.height() -
             2L * static_cast<long>(w) * h;
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (ra[x] != rb[x]) ++n;
    }
    return n;
}

/// The Qt presenter for a run that nobody watches (a screenshot): every box is recorded as the headless screen
/// records it and answered with its default button, dialogs and popups are cancelled and response windows
/// closed, so the run never waits for a user.
class UnattendedPresenter final : public rt::Presenter {
public:
    explicit UnattendedPresenter(rt::Presenter& screen) : screen_(screen) {}
    void created(rt::UiObject& o) override { screen_.created(o); }
    void changed(rt::UiObject& o, rt::Change change, std::string_view property) override {
        screen_.changed(o, change, property);
    }
    void destroyed(rt::UiObject& o) override { screen_.destroyed(o); }
    int message_box(const rt::MessageBoxRequest& request) override {
        failed("unexpected " + rt::describe_box(request));
        return request.default_button;
    }
    rt::FileDialogAnswer file_dialog(const rt::FileDialogRequest& request) override {
        failed(std::string("unexpected ") + (request.kind == rt::FileDialogKind::save ? "save" : "open") +
               " dialog \"" + request.title.to_utf8() + "\"");
        return {};
    }
    rt::Menu* popup_menu(rt::Menu& menu, int, int) override {
        failed("unexpected popup menu " + menu.name().to_utf8());
        return nullptr;
    }
    void run_modal(rt::Window& window, rt::ModalLoop& loop) override {
        loop.run_posted();
        if (loop.done()) return;
        failed("unexpected response window " + window.class_name().to_utf8() + " \"" + window.title().to_utf8() + "\"");
        loop.cancel();
    }
    void process_pending(rt::Window& window) override { screen_.process_pending(window); }
    void draw_edge(rt::UiObject& o, const rt::EdgeRect& rect, std::uint32_t edge, std::uint32_t flags) override {
        screen_.draw_edge(o, rect, edge, flags);
    }
    void pointer_changed(rt::PointerShape shape) override { screen_.pointer_changed(shape); }
    void capture_changed(std::uint32_t handle) override { screen_.capture_changed(handle); }
    rt::ScreenSize screen_size() const override { return screen_.screen_size(); }

    const std::string& failures() const { return failures_; }

private:
    void failed(const std::string& what) {
        if (!failures_.empty()) failures_ += "\n";
        failures_ += what;
    }
    rt::Presenter& screen_;
    std::string failures_;
};

/// Eats the input events the platform itself sends (pointer moves under a window that appears, a grab's
/// crossing events): in a scripted run only the script acts. Not gui::InputGate's set: crossing and hover
/// events go too, close requests stay.
class NoPlatformInput final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Enter:
            case QEvent::Leave:
            case QEvent::HoverEnter:
            case QEvent::HoverMove:
            case QEvent::HoverLeave: return true;
            default: return gui::is_pointer_or_key_event(event->type());
        }
    }
};

/// A caption as the screen shows it: "&X" is X, "&&" one "&".
QString shown_caption(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

/// What of the widget's text does not fit (or "" when it fits): the text, the pixels it needs and has.
std::string overflow(const QString& text, int needs, int has) {
    if (text.isEmpty() || needs <= has) return {};
    return "\"" + text.toStdString() + "\" needs " + std::to_string(needs) + " px, has " + std::to_string(has);
}

QStyleOptionSpinBox option_of(QAbstractSpinBox& spin) {
    QStyleOptionSpinBox opt;
    opt.initFrom(&spin);
    opt.subControls = QStyle::SC_SpinBoxEditField;
    opt.buttonSymbols = spin.buttonSymbols();
    opt.frame = spin.hasFrame();
    return opt;
}

QStyleOptionComboBox option_of(QComboBox& combo) {
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    opt.editable = combo.isEditable();
    opt.frame = combo.hasFrame();
    return opt;
}

/// Where the edit field of a spin box or combo box stands (`inset` pixels in at either side) and whether the
/// text fits in it.
std::string field_problem(QWidget& w, const QStyleOptionComplex& opt, QStyle::ComplexControl control,
                          QStyle::SubControl field, int inset, const QString& text, QRect& area) {
    area = w.style()->subControlRect(control, &opt, field, &w).adjusted(inset, 0, -inset, 0);
    return overflow(text, QFontMetrics(w.font()).horizontalAdvance(text), area.width());
}

/// Where the widget's own text stands and whether it fits: "" or what is cut off.
std::string text_problem(QWidget& w, QRect& area) {
    const QFontMetrics fm(w.font());
    area = QRect();
    if (auto* line = qobject_cast<QLineEdit*>(&w)) {
        const QMargins m = line->textMargins();
        area = line->contentsRect().marginsRemoved(m).adjusted(2, 0, -2, 0);
        return overflow(line->text(), fm.horizontalAdvance(line->text()), area.width());
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&w))
        return field_problem(*spin, option_of(*spin), QStyle::CC_SpinBox, QStyle::SC_SpinBoxEditField, 2, spin->text(),
                             area);
    if (auto* combo = qobject_cast<QComboBox*>(&w))
        return field_problem(*combo, option_of(*combo), QStyle::CC_ComboBox, QStyle::SC_ComboBoxEditField, 0,
                             combo->currentText(), area);
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        const bool push = qobject_cast<QPushButton*>(button) != nullptr;
        const auto element = push                                  ? QStyle::SE_PushButtonContents
                             : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_CheckBoxContents;
        area = button->style()->subElementRect(element, &opt, button);
        const QString text = shown_caption(button->text());
        int needs = fm.horizontalAdvance(text);
        if (!button->icon().isNull()) needs += button->iconSize().width() + 4;
        return overflow(text, needs, area.width());
    }
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        const QRect box = label->contentsRect();
        const QString text = shown_caption(label->text());
        if (text.isEmpty()) return {};
        area = box;
        const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | static_cast<int>(label->alignment());
        const QRect needs = fm.boundingRect(QRect(0, 0, area.width(), 100000), flags, text);
        if (needs.width() > area.width()) return overflow(text, needs.width(), area.width());
        // Lines beyond the first need their line spacing; one line needs the height of its ink.
        const int lines = std::max(1, needs.height() / std::max(1, fm.lineSpacing()));
        const int ink = fm.tightBoundingRect(text).height();
        const int down = lines > 1 ? ink + (lines - 1) * fm.lineSpacing() : ink;
        // A pixel of a glyph's antialiased edge above and below may go.
        if (down > area.height() + 2)
            return "\"" + text.toStdString() + "\" needs " + std::to_string(down) + " px down, has " +
                   std::to_string(area.height());
        // Where the text stands in the box, for the check of what covers it.
        const Qt::Alignment a = label->alignment();
        int x = area.left();
        if (a & Qt::AlignRight) x = area.right() + 1 - needs.width();
        else if (a & Qt::AlignHCenter) x = area.left() + (area.width() - needs.width()) / 2;
        int y = area.top() + (area.height() - down) / 2;
        if (a & Qt::AlignTop) y = area.top();
        area = QRect(x, y, needs.width(), down).adjusted(0, 1, 0, -1);  // less the antialiased edge
        return {};
    }
    if (auto* group = qobject_cast<QGroupBox*>(&w)) {
        if (group->title().isEmpty()) return {};
        area = QRect(0, 0, fm.horizontalAdvance(group->title()) + 8, fm.height());
        return overflow(group->title(), fm.horizontalAdvance(group->title()) + 8, w.width());
    }
    return {};
}

/// The sibling in front of `w` (or of one of its parents up to the window) that covers part of `area`
/// (`w`'s own pixels), or null.
const QWidget* covering(const QWidget& w, const QRect& area) {
    const QWidget* child = &w;
    QRect at = QRect(w.mapTo(w.window(), area.topLeft()), area.size());
    for (const QWidget* parent = w.parentWidget(); parent; child = parent, parent = parent->parentWidget()) {
        const auto siblings = parent->children();
        bool in_front = false;
        for (const QObject* o : siblings) {
            if (o == child) {
                in_front = true;
                continue;
            }
            const auto* s = qobject_cast<const QWidget*>(o);
            if (!in_front || !s || s->isHidden() || s->isWindow()) continue;
            // A text without a background of its own hides nothing under it.
            if (qobject_cast<const QLabel*>(s) && !s->autoFillBackground()) continue;
            const QRect r(s->mapTo(w.window(), QPoint(0, 0)), s->size());
            // A control wholly behind another is not shown at all.
            if (r.contains(QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size()))) return nullptr;
            if (r.intersects(at) && !qobject_cast<const QGroupBox*>(s)) return s;
        }
        if (parent->isWindow()) break;
    }
    return nullptr;
}

class QtScreen final : public Screen {
public:
    explicit QtScreen(bool unattended) {
        if (unattended) unattended_ = std::make_unique<UnattendedPresenter>(presenter_);
    }
    ~QtScreen() override {
        if (no_input_) QCoreApplication::instance()->removeEventFilter(no_input_.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void take_no_platform_input() {
        no_input_ = std::make_unique<NoPlatformInput>();
        QCoreApplication::instance()->installEventFilter(no_input_.get());
    }
    rt::Presenter& presenter() override {
        if (unattended_) return *unattended_;
        return presenter_;
    }
    std::string failures() const override { return unattended_ ? unattended_->failures() : std::string(); }
    void settle() override {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        }
        // Widgets of windows that went are deleted now, while the models they point to are still loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A window manager may still be placing and sizing the window: the picture waits, sleeping in the event
    // loop, until the window is exposed and has kept its size for a moment, or 400 ms have gone.
    void settle_for_picture(QWidget& widget) {
        QEventLoop loop;
        QTimer tick;
        QElapsedTimer waited;
        waited.start();
        QSize last(-1, -1);
        int still = 0;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            const QWindow* handle = widget.windowHandle();
            const bool exposed = handle && handle->isExposed();
            still = exposed && widget.size() == last ? still + 1 : 0;
            last = widget.size();
            if (still >= 2 || waited.elapsed() >= 400) loop.quit();
        });
        tick.start(50);
        loop.exec();
        settle();
    }
    std::string save_shown(rt::Window& window, const std::filesystem::path& file) override {
        QWidget* widget = presenter_.widget_of(window);
        if (!widget || !widget->isVisible() || !widget->screen()) return "the window has nothing on screen";
        settle();
        const QPixmap shown = widget->screen()->grabWindow(widget->winId());
        if (shown.isNull()) return "the screen gives no picture of the window";
        return write_png(shown.toImage(), file);
    }
    long stale_pixels(rt::Window& window) override {
        QWidget* widget = presenter_.widget_of(window);
        if (!widget || !widget->isVisible() || !widget->screen()) return 0;
        const QImage shown = widget->screen()->grabWindow(widget->winId()).toImage();
        const QImage fresh = widget->grab().toImage();
        return differing_pixels(shown, fresh);
    }
    std::string save_picture(rt::Window& window, const std::filesystem::path& file) override {
        QWidget* widget = presenter_.widget_of(window);
        if (!widget) return "the window has nothing on screen";
        settle_for_picture(*widget);
        // Without a window manager (Xvfb) nobody sizes a maximised window: it takes the screen's free area, as
        // the user would have resized it.
        if (widget->isMaximized() && widget->screen()) {
            const QSize free = widget->screen()->availableGeometry().size();
            if (widget->size() != free) {
                const rt::Ref<rt::Window> model = rt::ref_of(&window);
                presenter_.dispatch([model, free] {
                    if (rt::is_valid(model) && model->is_open())
                        model->resize_to(rt::px_to_units_x(free.width()), rt::px_to_units_y(free.height()));
                });
                settle_for_picture(*widget);
            }
        }
        const QPixmap picture = widget->grab();
        if (picture.isNull()) return "the window could not be drawn";
        return write_png(picture.toImage(), file);
    }
    std::vector<std::string> clipped_texts(rt::Window& window) override {
        settle();
        std::vector<std::string> found;
        std::vector<rt::Ref<rt::Control>> stack = window.control();
        std::reverse(stack.begin(), stack.end());
        while (!stack.empty()) {
            const rt::Ref<rt::Control> c = stack.back();
            stack.pop_back();
            if (!rt::is_valid(c) || !c->visible()) continue;
            auto children = c->child_controls();
            stack.insert(stack.end(), children.rbegin(), children.rend());
            QWidget* w = presenter_.widget_of(*c.get());
            if (!w) continue;
            std::string name = c->name().to_utf8();
            if (!c->text().empty()) name += " \"" + c->text().to_utf8() + "\"";
            if (auto* view = dynamic_cast<gui::ReportView*>(w)) {
                // The libraries' own forms, not the reports a user designs.
                const auto* dw = dynamic_cast<rt::DataWindow*>(c.get());
                const rt::Registry* registry = rt::runtime().registry();
                if (!dw || dw->dataobject().empty() || !registry || !registry->find_dataobject(dw->dataobject()))
                    continue;
                view->viewport()->repaint();
                const QRect shown = view->viewport()->rect();
                for (const auto& t : view->last_paint().texts) {
                    if (t.wider) found.push_back(name + ": \"" + t.text.toStdString() + "\" is wider than its box");
                    else if (t.taller)
                        found.push_back(name + ": \"" + t.text.toStdString() + "\" is cut off below by its box");
                    else if (!view->horizontalScrollBar()->isVisible() && t.ink.left() <= shown.right() &&
                             t.ink.right() > shown.right())
                        found.push_back(name + ": \"" + t.text.toStdString() + "\" is cut at the control's edge");
                }
                continue;
            }
            // Controls on a tab page that is not selected are not on screen now.
            if (!w->isVisibleTo(w->window())) continue;
            QWidget* text_widget = w;
            QRect area;
            if (auto problem = text_problem(*text_widget, area); !problem.empty()) {
                found.push_back(name + ": " + problem);
            } else if (!area.isEmpty()) {
                if (const QWidget* over = covering(*text_widget, area)) {
                    const rt::UiObject* model = presenter_.model_of(over);
                    std::string what = model ? model->name().to_utf8() : over->metaObject()->className();
                    if (const auto* oc = dynamic_cast<const rt::Control*>(model); oc && !oc->text().empty())
                        what += " \"" + oc->text().to_utf8() + "\"";
                    found.push_back(name + ": its text lies under " + what);
                }
            }
        }
        return found;
    }
    void run_until(const std::function<bool()>& closed) override {
        if (closed()) return;
        QEventLoop loop;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [&closed, &loop] {
            if (closed()) loop.quit();
        });
        watch.start(50);
        loop.exec();
    }

private:
    gui::QtPresenter presenter_;
    std::unique_ptr<UnattendedPresenter> unattended_;
    std::unique_ptr<NoPlatformInput> no_input_;
};

}  // namespace

bool qt_screen_available() { return true; }

std::unique_ptr<Screen> make_qt_screen(bool offscreen, bool unattended, std::string& why) {
    if (!widgets_application(offscreen, why)) return nullptr;
    return std::make_unique<QtScreen>(unattended);
}

std::unique_ptr<Screen> make_offscreen_qt_screen(std::string& why) {
    if (!widgets_application(true, why)) return nullptr;
    auto screen = std::make_unique<QtScreen>(false);
    screen->take_no_platform_input();
    return screen;
}

}  // namespace host
