// The screen session: application start-up, the presenter's installation and the loop over open windows.
#include "platform/gui/screen_session.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/render/gui_start.h"
#include "platform/runtime/window/window.h"

namespace gui {
namespace {

std::unique_ptr<QApplication> make_application(int& argc, char** argv) {
    if (QCoreApplication::instance()) return {};
    render::use_shipped_font_config();
    return std::make_unique<QApplication>(argc, argv);
}

bool any_window_open(const rt::Ui& ui) {
    for (const auto& w : ui.windows()) {
        if (w->is_open()) return true;
    }
    return false;
}

}  // namespace

ScreenSession::ScreenSession(int& argc, char** argv)
    : app_(make_application(argc, argv)), ui_(presenter_), scope_(ui_) {}

ScreenSession::~ScreenSession() {
    // What is still open goes without a close query, as when the program ends.
    auto windows = ui_.windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->destroy();
    ui_.windows().clear();
    QCoreApplication::processEvents();
}

int ScreenSession::run() {
    presenter_.dispatch([] {});  // events posted before the loop starts
    if (!any_window_open(ui_)) return 0;
    QEventLoop loop;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [this, &loop] {
        presenter_.dispatch([] {});
        if (!any_window_open(ui_)) loop.quit();
    });
    watch.start(50);
    loop.exec();
    return 0;
}

}  // namespace gui
