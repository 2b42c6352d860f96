// A preview on the desktop: its screen, f_printview until the user closes it, and the windows it leaves.
#include "host/desktop_preview.h"

#include <ostream>
#include <vector>

#include "host/host_app.h"
#include "host/screen.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

namespace host {

std::unique_ptr<Screen> desktop_screen(const std::string& who, const std::string& hint, std::ostream& err) {
    if (!display_present()) {
        err << who << ": the preview needs a desktop (an X or Wayland display)" << hint << "\n";
        return nullptr;
    }
    std::string why;
    std::unique_ptr<Screen> screen = make_qt_screen(false, false, why);
    if (!screen) err << who << ": " << why << "\n";
    return screen;
}

int preview_until_closed(const std::string& paper, const rt::Ref<rt::DataWindow>& bill, const std::string& who,
                         std::ostream& out, std::ostream& err) {
    std::vector<rt::Value> args{rt::String::from_utf8(paper),
                                rt::Value(std::static_pointer_cast<rt::Object>(bill.shared()))};
    try {
        rt::runtime().call_global(u"f_printview", args);
        out << "the preview closed\n";
        return kSuccess;
    } catch (const rt::ScriptError& e) {
        err << who << ": " << e.text.to_utf8() << "\n";
        return kScriptError;
    }
}

void close_preview_windows(rt::Ui& ui, Screen& screen) {
    auto windows = ui.windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->destroy();
    ui.windows().clear();
    screen.settle();
}

}  // namespace host
