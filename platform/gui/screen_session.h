// A process's screen: its Qt application, the Qt presenter installed as the runtime's user interface, and
// the event loop that runs while runtime windows are open. The host makes one to show real windows.
#pragma once

#include <memory>

#include "platform/gui/qt_presenter.h"
#include "platform/runtime/presenter/ui.h"

class QApplication;

namespace gui {

class ScreenSession {
public:
    /// Makes the QApplication when the process has none (the project's face mapping selected first) and
    /// installs a Qt presenter for the session's lifetime. Called from the main thread.
    ScreenSession(int& argc, char** argv);
    ~ScreenSession();
    ScreenSession(const ScreenSession&) = delete;
    ScreenSession& operator=(const ScreenSession&) = delete;

    QtPresenter& presenter() { return presenter_; }
    rt::Ui& ui() { return ui_; }

    /// Runs the screen until no runtime window is open (posted events included); answers 0.
    int run();

private:
    std::unique_ptr<QApplication> app_;  // only when the session made it
    QtPresenter presenter_;
    rt::Ui ui_;
    rt::UiScope scope_;
};

}  // namespace gui
