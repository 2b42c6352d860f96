// Previewing the grouped demo bill: its rows from the demo database, shown by f_printview on the desktop.
#include "host/demo_preview.h"

#include <ostream>

#include "host/desktop_preview.h"
#include "host/globals.h"
#include "host/host_app.h"
#include "host/screen.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

namespace host {

// Shows the demo bill in a print preview on the desktop and returns once the preview is closed.
// The script function is looked up before a screen is made, and the runtime gets its registry
// before the control is created. The control is then filled through the application's `sqlca` and
// handed to the preview loop.
int preview_demo_bill(HostApp& app, const std::string& paper, std::ostream& out, std::ostream& err) {
    if (app.registry().functions(u"f_printview").empty()) {
        err << "demo preview: no library of the library list registers f_printview\n";
        return kLoadOrUsageError;
    }
    std::unique_ptr<Screen> screen = desktop_screen("demo preview", "", err);
    if (!screen) return kLoadOrUsageError;
    rt::runtime().set_registry(&app.registry());
    int rc = kSuccess;
    {
        rt::Ui ui(screen->presenter());
        rt::UiScope scope(ui);
        const rt::Ref<rt::DataWindow> bill = rt::create<rt::DataWindow>();
        // Starting at -1 lets a refused data object and a failed retrieve share one test; zero
        // rows still open a preview.
        std::int32_t rows = -1;
        if (bill->set_dataobject(u"d_sales_bill_dept") == 1) {
            bill->set_trans_object(app.globals().sqlca_value().get<std::shared_ptr<rt::Object>>());
            rows = bill->retrieve();
        }
        if (rows < 0) {
            err << "demo preview: the grouped demo bill cannot be made with its rows\n";
            rc = kLoadOrUsageError;
        } else {
            out << "previewing the grouped demo bill (" << rows << " rows); close the preview to end\n" << std::flush;
            rc = preview_until_closed(paper, bill, "demo preview", out, err);
        }
        // Runs after success and failure alike, inside the block, while the user-interface
        // services and the screen still exist.
        rt::destroy(bill);
        close_preview_windows(ui, *screen);
    }
    return rc;
}

}  // namespace host
