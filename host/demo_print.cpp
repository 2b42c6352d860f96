// Printing the grouped demo bill: a report without a screen, its rows from the demo database, one Print.
#include "host/demo_print.h"

#include <ostream>

#include "host/globals.h"
#include "host/host_app.h"
#include "platform/engine/datawindow/datawindow.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/report/report.h"
#include "platform/runtime/window/datawindow.h"

namespace host {

// Prints the demo bill by two routes that share the same data object and the application's
// `sqlca`. This one builds a report without any control and prints it directly; the other fills a
// DataWindow control and lets a script function print it on a named paper. Both go through data
// object, transaction and retrieve in that order, and stop with a message at the first step that
// fails.
int print_demo_bill(HostApp& app, std::ostream& out, std::ostream& err) {
    std::unique_ptr<rt::Report> report = rt::make_report({&app.registry(), true});
    if (!report || report->set_dataobject(u"d_sales_bill_dept") != 1) {
        err << "demo print: the grouped demo bill cannot be made\n";
        return kLoadOrUsageError;
    }
    report->set_trans_object(app.globals().sqlca_value().get<std::shared_ptr<rt::Object>>());
    const std::int32_t rows = report->retrieve();
    // Only a negative count is a failure; a bill with zero rows is still printed.
    if (rows < 0) {
        err << "demo print: the bill's rows cannot be retrieved\n";
        return kLoadOrUsageError;
    }
    if (report->print(false) != 1) {
        // The error text belongs to the engine's class, not to the report interface, so a report
        // of another type gets the general message.
        const auto* engine = dynamic_cast<const dw::DataWindow*>(report.get());
        err << "demo print: " << (engine ? engine->print_error().to_utf8() : std::string("printing failed")) << "\n";
        return kLoadOrUsageError;
    }
    out << "printed the grouped demo bill (" << rows << " rows) to the default printer\n";
    return kSuccess;
}

int print_demo_bill_on(HostApp& app, const std::string& paper, std::ostream& out, std::ostream& err) {
    if (app.registry().functions(u"f_print").empty()) {
        err << "demo print: no library of the library list registers f_print\n";
        return kLoadOrUsageError;
    }
    // The registry must be set before the call by name further down, which goes through the
    // runtime.
    rt::runtime().set_registry(&app.registry());
    const rt::Ref<rt::DataWindow> bill = rt::create<rt::DataWindow>();
    if (bill->set_dataobject(u"d_sales_bill_dept") != 1) {
        err << "demo print: the grouped demo bill cannot be made\n";
        return kLoadOrUsageError;
    }
    bill->set_trans_object(app.globals().sqlca_value().get<std::shared_ptr<rt::Object>>());
    const std::int32_t rows = bill->retrieve();
    if (rows < 0) {
        err << "demo print: the bill's rows cannot be retrieved\n";
        return kLoadOrUsageError;
    }
    // The paper name comes first, then the control, cast to the base object pointer before it is
    // wrapped in a value.
    std::vector<rt::Value> args{rt::String::from_utf8(paper),
                                rt::Value(std::static_pointer_cast<rt::Object>(bill.shared()))};
    rt::Value result;
    try {
        result = rt::runtime().call_global(u"f_print", args);
    } catch (const rt::ScriptError& e) {
        err << "demo print: " << e.text.to_utf8() << "\n";
        return kLoadOrUsageError;
    }
    // Taken after the call, so that an error recorded during printing can be read from the
    // control's report.
    const auto* engine = dynamic_cast<const dw::DataWindow*>(bill->report());
    // Success is exactly a 16-bit integer 1. A null, a value of another type or another number
    // counts as failure, with the engine's error text when there is one.
    if (result.is_null() || !result.holds<std::int16_t>() || result.get<std::int16_t>() != 1) {
        err << "demo print: "
            << (engine && !engine->print_error().empty() ? engine->print_error().to_utf8()
                                                         : std::string("printing failed"))
            << "\n";
        return kLoadOrUsageError;
    }
    // The paper size is read back from the control, so the line shows what the report holds after
    // printing beside the name that was asked for.
    out << "printed the grouped demo bill (" << rows << " rows) to the default printer on paper \"" << paper
        << "\" (paper size " << bill->describe(u"DataWindow.Print.Paper.Size").to_utf8() << ")\n";
    return kSuccess;
}

}  // namespace host
