// The Qt screen: one widgets application for the process and the Qt presenter over it.
#include <cstdlib>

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

class QtScreen final : public Screen {
public:
    rt::Presenter& presenter() override { return presenter_; }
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
};

}  // namespace

bool qt_screen_available() { return true; }

std::unique_ptr<Screen> make_qt_screen(bool offscreen, std::string& why) {
    if (!widgets_application(offscreen, why)) return nullptr;
    return std::make_unique<QtScreen>();
}

}  // namespace host
