// Printing the grouped demo bill: a report without a screen, its rows from the demo database, one Print.
#include "host/demo_print.h"

#include <ostream>

#include "host/globals.h"
#include "host/host_app.h"
#include "platform/engine/datawindow/datawindow.h"
#include "platform/runtime/report/report.h"

namespace host {

int print_demo_bill(HostApp& app, std::ostream& out, std::ostream& err) {
    std::unique_ptr<rt::Report> report = rt::make_report({&app.registry(), true});
    if (!report || report->set_dataobject(u"d_sales_bill_dept") != 1) {
        err << "demo print: the grouped demo bill cannot be made\n";
        return kLoadOrUsageError;
    }
    report->set_trans_object(app.globals().sqlca_value().get<std::shared_ptr<rt::Object>>());
    const std::int32_t rows = report->retrieve();
    if (rows < 0) {
        err << "demo print: the bill's rows cannot be retrieved\n";
        return kLoadOrUsageError;
    }
    if (report->print(false) != 1) {
        const auto* engine = dynamic_cast<const dw::DataWindow*>(report.get());
        err << "demo print: " << (engine ? engine->print_error().to_utf8() : std::string("printing failed")) << "\n";
        return kLoadOrUsageError;
    }
    out << "printed the grouped demo bill (" << rows << " rows) to the default printer\n";
    return kSuccess;
}

}  // namespace host
