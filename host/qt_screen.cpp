// The Qt screen: one widgets application for the process and the Qt presenter over it.
#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "host/screen.h"
#include "platform/gui/qt_presenter.h"
#include "platform/render/gui_start.h"
#include "platform/runtime/headless/headless.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/window.h"

namespace host {

namespace {

/// The process's widgets application, made on first use and kept to the end, as Qt wants of it.
QApplication* widgets_application(bool offscreen, std::string& why) {
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        auto* app = qobject_cast<QApplication*>(existing);
        if (!app) why = "the process already runs a Qt application without widgets";
        return app;
    }
    render::use_shipped_font_config();
    if (offscreen) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "host";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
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
        failed("unexpected response window " + window.class_name().to_utf8() + " \"" + window.title().to_utf8() +
               "\"");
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

class QtScreen final : public Screen {
public:
    explicit QtScreen(bool unattended) {
        if (unattended) unattended_ = std::make_unique<UnattendedPresenter>(presenter_);
    }
    rt::Presenter& presenter() override {
        if (unattended_) return *unattended_;
        return presenter_;
    }
    std::string failures() const override { return unattended_ ? unattended_->failures() : std::string(); }
    void settle() override {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // A window manager may still be placing and sizing the window: give it a moment before the picture.
    void settle_for_picture() {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::string save_picture(rt::Window& window, const std::filesystem::path& file) override {
        QWidget* widget = presenter_.widget_of(window);
        if (!widget) return "the window has nothing on screen";
        settle_for_picture();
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
                settle_for_picture();
            }
        }
        const QPixmap picture = widget->grab();
        if (picture.isNull()) return "the window could not be drawn";
        if (!picture.save(QString::fromStdString(file.string()), "PNG")) return "cannot write " + file.string();
        return {};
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
};

}  // namespace

bool qt_screen_available() { return true; }

std::unique_ptr<Screen> make_qt_screen(bool offscreen, bool unattended, std::string& why) {
    if (!widgets_application(offscreen, why)) return nullptr;
    return std::make_unique<QtScreen>(unattended);
}

}  // namespace host
