// The screen's hot paths: repainting a design canvas of the project's engine in the DataWindow widget, and
// one pointer move that drags an object across it.
#include <string>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QMouseEvent>

#include "platform/engine/engine.h"
#include "platform/gui/qt_presenter.h"
#include "platform/gui/widgets/report_view.h"
#include "platform/render/gui_start.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

namespace {

// Shows a DataWindow with 120 text objects in a Qt window and times repainting it, alone and after
// each step of a mouse drag. app() has to run before a Screen is built, because Qt widgets need an
// existing QApplication and the report needs the registered engine. Screen then opens the window,
// loads the layout and looks up the widget that draws it. Events are sent and repaints made
// synchronously, so each iteration contains its own painting.
class w_bench : public rt::Window {
    RT_CLASS(w_bench, rt::Window)

public:
    rt::Ref<rt::DataWindow> dw_1;
    void constructor() {
        set_width(6000);
        set_height(4000);
        dw_1->resize(5800, 3600);
    }
};
RT_CLASS_TABLE(w_bench) { return table.event(u"constructor", &w_bench::constructor).child(&w_bench::dw_1); }

// Places the texts six to a row, 900 apart across and 120 apart down: i = 7 goes to x = 1000, y =
// 220. With 120 objects the last one is at x = 4600, y = 2380.
std::string canvas(int objects) {
    std::string s =
        "datawindow(processing=0 units=0 color=16777215 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\n"
        "footer(height=0 )\r\ndetail(height=32000 )\r\ntable(column=(type=char(10) name=a dbname=\"a\" ) )\r\n";
    for (int i = 0; i < objects; ++i) {
        const int x = 100 + (i % 6) * 900;
        const int y = 100 + (i / 6) * 120;
        s += "text(name=t_" + std::to_string(i) + " visible=\"1\" band=detail x=" + std::to_string(x) +
             " y=" + std::to_string(y) + " width=800 height=80 text=\"字段" + std::to_string(i) +
             "\" font.face=\"宋体\" font.height=\"-10\" moveable=1 )\r\n";
    }
    return s;
}

struct Screen {
    // Members are initialised in the order they are declared, so the runtime scope, presenter, ui
    // and ui scope all exist before the window is created here.
    Screen() : ui(presenter), scope(ui) {
        window = rt::create<w_bench>();
        rt::open_window(window);
        window->dw_1->create(rt::u8s(canvas(120)));
        // No row is ever inserted; the layout itself is what is displayed.
        window->dw_1->modify(u"DataWindow.ShowDefinition=Yes");
        view = presenter.report_view(*window->dw_1);
        // Handles the events left pending by opening the window, so that they do not fall into the
        // first timed iteration.
        QApplication::processEvents();
    }
    // The destructor body runs before any member is destroyed, so the window goes while the
    // presenter and ui still exist.
    ~Screen() { window->destroy(); }
    rt::Runtime::Scope runtime;
    gui::QtPresenter presenter;
    rt::Ui ui;
    rt::UiScope scope;
    rt::Ref<w_bench> window;
    gui::ReportView* view = nullptr;
};

QApplication& app() {
    // QApplication keeps references to argc and argv, so they must live as long as it does; hence
    // the statics.
    static int argc = 1;
    static char name[] = "bench_gui";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        render::use_shipped_font_config();
        // The last argument 0 keeps a platform already set in the environment. The variable must
        // be set before the QApplication is constructed, since that is when it is read.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* made = new QApplication(argc, argv);
        dw::register_engine();
        return made;
    }();
    return *a;
}

void BM_RepaintDesignCanvas(benchmark::State& state) {
    app();
    Screen screen;
    for (auto _ : state) screen.view->viewport()->repaint();
    // The 120 repeats the object count passed to canvas() in Screen, so the two must change
    // together.
    state.SetItemsProcessed(state.iterations() * 120);
}
BENCHMARK(BM_RepaintDesignCanvas)->Unit(benchmark::kMillisecond);

void BM_DragStepAndRepaint(benchmark::State& state) {
    app();
    Screen screen;
    QWidget* port = screen.view->viewport();
    // The point lies inside t_0, which covers x 100 to 900 and y 100 to 180, so the press lands on
    // a moveable object and not on empty canvas.
    const QPoint start = screen.view->to_pixels({300, 140});
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(start), QPointF(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(port, &press);
    int step = 0;
    for (auto _ : state) {
        // The offset stays within 39 pixels across and 19 down and wraps to zero every 40 steps,
        // so the pointer remains near its start however many iterations run.
        const QPoint at = start + QPoint(step % 40, step % 20);
        ++step;
        // A move reports no button as its cause but the left button as held, which is what marks
        // it as a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        port->repaint();
    }
    // Ends the drag before the screen is torn down; the held buttons are empty because the left
    // one has just been let go.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(start), QPointF(start), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(port, &release);
}
BENCHMARK(BM_DragStepAndRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
