// The runtime's boxes, dialogs and popups over the active window, and its modal loops run as Qt event loops.
#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include "platform/gui/dialogs/dialogs.h"
#include "platform/gui/input_gate.h"
#include "platform/gui/qt_presenter.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/window/window.h"

namespace gui {

int QtPresenter::message_box(const rt::MessageBoxRequest& request) {
    rt::Window* owner = active_window();
    return run_message_box(request, owner ? widget_of(*owner) : nullptr);
}

rt::FileDialogAnswer QtPresenter::file_dialog(const rt::FileDialogRequest& request) {
    rt::Window* owner = active_window();
    return run_file_dialog(request, owner ? widget_of(*owner) : nullptr);
}

rt::Menu* QtPresenter::popup_menu(rt::Menu& menu, int x_px, int y_px) {
    QPoint at(x_px, y_px);
    if (rt::Window* w = menu.window()) {
        if (QWidget* client = client_of(*w)) at = client->mapToGlobal(at);
    }
    return run_popup_menu(menu, at);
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

}  // namespace gui
