// The screen tests' set-up: one QApplication on the offscreen platform with the project's face mapping, a
// fresh runtime with the Qt presenter installed per test, input helpers and the screenshot folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "platform/gui/qt_presenter.h"
#include "platform/gui/tests/fake_report.h"
#include "platform/gui/tests/test_application.h"
#include "platform/gui/tests/test_windows.h"
#include "platform/render/gui_start.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"

namespace guitest {

inline std::filesystem::path screenshot_dir() {
    std::filesystem::path dir = GUI_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

/// Paints `w` at once into an image. A repaint() draws nothing while the window system has not yet
/// exposed the window (X11 maps windows asynchronously), so tests that read what was painted use this.
inline QImage paint_now(QWidget* w) { return w->grab().toImage(); }

inline void send_mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, modifiers);
    QApplication::sendEvent(w, &e);
}

/// Runs `answer` once the next modal box, dialog or popup is up (from inside its own event loop).
inline void when_modal(std::function<void()> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget()) return;
        timer->stop();
        timer->deleteLater();
        answer();
    });
    timer->start();
}

class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        start_application();
        register_fake_engine();
    }
    ScreenTest() : ui(presenter), ui_scope(ui) {
        current_trace() = &trace;
        registry.add_class(rt::class_info<m_design>());
        runtime.runtime().set_registry(&registry);
    }
    ~ScreenTest() override {
        auto windows = ui.windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->destroy();
        ui.windows().clear();
        QApplication::processEvents();
        current_trace() = nullptr;
    }
    bool traced(const std::string& line) const {
        return std::find(trace.lines.begin(), trace.lines.end(), line) != trace.lines.end();
    }

    rt::Registry registry;
    rt::Runtime::Scope runtime;
    gui::QtPresenter presenter;
    rt::Ui ui;
    rt::UiScope ui_scope;
    Trace trace;
};

}  // namespace guitest
