// The host's library loading and its commands.
#include "host/host_app.h"

#include <ostream>

#include "host/base_objects.h"
#include "host/call_command.h"
#include "host/database.h"
#include "host/demo_database.h"
#include "host/demo_preview.h"
#include "host/demo_print.h"
#include "host/designer_command.h"
#include "host/globals.h"
#include "host/ini_file.h"
#include "platform/runtime/value/utf8.h"
#include "host/report_commands.h"
#include "platform/engine/engine.h"
#ifdef HOST_QT_SCREEN
#include "platform/render/report_measurer.h"
#endif
#include "platform/runtime/file/ini.h"
#include "platform/runtime/file/settings.h"
#include "platform/runtime/object/runtime.h"
#include "platform/spool/pdf_file.h"
#include "platform/spool/print_spooler.h"

namespace host {

namespace {

// The expression function f_sys_chineseamount(amount): the amount in capital words, as f_chnmoney of the
// loaded libraries writes it; the empty text while no library offers f_chnmoney.
rt::FunctionInfo chinese_amount_function(const rt::Registry& registry) {
    rt::FunctionInfo f;
    f.name = u"f_sys_chineseamount";
    f.params = {rt::Param{u"ad_amount", rt::Type::Decimal}};
    f.result = rt::Type::String;
    f.body = [&registry](std::vector<rt::Value>& args) -> rt::Value {
        if (const auto* words = registry.find_functions(u"f_chnmoney"))
            for (const auto& overload : *words)
                if (overload.body && overload.params.size() == 1) {
                    std::vector<rt::Value> amount{args.empty() ? rt::Value() : args[0]};
                    return overload.body(amount);
                }
        return rt::Value(rt::String(u""));
    };
    return f;
}

/// A settings problem ("[section] key: cannot use \"VALUE\"") with its quoted value cut to an excerpt.
std::string value_excerpt(const std::string& problem) {
    const auto open = problem.find('"');
    const auto close = problem.rfind('"');
    if (open == std::string::npos || close <= open) return rt::excerpt(problem);
    return problem.substr(0, open + 1) + rt::excerpt(problem.substr(open + 1, close - open - 1)) +
           problem.substr(close);
}

}  // namespace

HostApp::HostApp(std::filesystem::path bin_dir)
    : bin_dir_(std::move(bin_dir)), globals_(std::make_unique<HostGlobals>(runtime_.runtime())) {}

HostApp::~HostApp() = default;

std::string HostApp::load(const std::filesystem::path& ini) {
    ini_ = ini;
    if (auto e = ini_file_problem(ini); !e.empty()) return e;
    const rt::String file = rt::String::from_utf8(ini.string());
    const rt::String missing = rt::String::null();
    const rt::String list = rt::ini_read(file, u"host", u"libraries", missing);
    if (list.is_null()) return "no library list: key libraries of section [host] is missing in " + ini.string();
    rt::Runtime& runtime = runtime_.runtime();
    rt::Settings settings = rt::Settings::load();
    for (const auto& p : settings.problems()) warnings_.push_back("settings.ini: " + value_excerpt(p.to_utf8()));
    if (auto w = ini_password_warning(ini); !w.empty()) warnings_.push_back(w);
    runtime.configure(std::move(settings));
    runtime.set_registry(&registry_);
    dw::EngineServices services;
#ifdef HOST_QT_SCREEN
    services.measurer = std::make_shared<render::ReportMeasurer>();
#endif
    services.printing = spool::make_print_service(runtime.settings());
    services.pdf_file = spool::start_pdf_file;
    services.max_text_length = static_cast<std::size_t>(runtime.settings().max_text_length());
    dw::register_engine(services);
    registry_.begin_library("host");
    register_base_objects(registry_);
    registry_.add_function(chinese_amount_function(registry_));
    return libraries_.load_list(registry_, list.to_utf8(), bin_dir_);
}

int HostApp::open_database(std::ostream& out, std::ostream& err, bool verbose) {
    const rt::String ini = rt::String::from_utf8(ini_.string());
    db::Transaction& sqlca = globals_->sqlca();
    if (!sqlca.connected()) {
        if (auto e = connect_sqlca(globals_->sqlca_value(), sqlca, ini); !e.empty()) {
            err << e << "\n";
            return kLoadOrUsageError;
        }
    }
    if (verbose) out << "connected sqlca: " << sqlca.DBMS.to_utf8() << " database " << sqlca.Database.to_utf8() << "\n";
    const DemoOutcome demo = prepare_demo_database(sqlca);
    if (verbose)
        for (const auto& line : demo.lines) out << line << "\n";
    if (!demo.error.empty()) {
        err << "demo database: " << demo.error << "\n";
        return kLoadOrUsageError;
    }
    return kSuccess;
}

int HostApp::list(std::ostream& out) {
    for (const auto& lib : registry_.libraries()) {
        const auto entries = registry_.entries_of(lib);
        out << lib << ": " << (entries.empty() ? "registers nothing" : std::to_string(entries.size()) + " entries")
            << "\n";
        for (const auto& e : entries) out << "  " << e << "\n";
    }
    return kSuccess;
}

int HostApp::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "usage: host [--ini FILE] list | call FUNCTION ARG... | demo [--print [PAPER]]"
               " | demo --preview [PAPER] | designer NAME [--screenshot FILE | --headless [--script FILE]]"
               " | print NAME [PAPER] | preview NAME [PAPER] [--headless --script FILE]"
               " | excel NAME [TITLE [SUBTITLE]]\n";
        return kLoadOrUsageError;
    }
    if (args[0] == "list") return list(out);
    if (args[0] == "call") {
        // The look-ups in the system tables answer from the database the ini names.
        if (!database_section_absent(rt::String::from_utf8(ini_.string())))
            if (const int rc = open_database(out, err, false); rc != kSuccess) return rc;
        return call_command(registry_, {args.begin() + 1, args.end()}, out, err);
    }
    if (args[0] == "print") return print_command(*this, {args.begin() + 1, args.end()}, out, err);
    if (args[0] == "preview") return preview_command(*this, {args.begin() + 1, args.end()}, out, err);
    if (args[0] == "excel") return excel_command(*this, {args.begin() + 1, args.end()}, out, err);
    if (args[0] == "demo") {
        const bool print = (args.size() == 2 || args.size() == 3) && args[1] == "--print";
        const bool preview = (args.size() == 2 || args.size() == 3) && args[1] == "--preview";
        if (args.size() > 1 && !print && !preview) {
            err << "usage: host [--ini FILE] demo [--print [PAPER]] | demo --preview [PAPER]\n";
            return kLoadOrUsageError;
        }
        const int opened = open_database(out, err, true);
        if (opened != kSuccess || (!print && !preview)) return opened;
        if (preview) return preview_demo_bill(*this, args.size() == 3 ? args[2] : std::string(), out, err);
        return args.size() == 3 ? print_demo_bill_on(*this, args[2], out, err) : print_demo_bill(*this, out, err);
    }
    if (args[0] == "designer") return designer_command(*this, {args.begin() + 1, args.end()}, out, err);
    err << "unknown command: " << args[0] << "\n";
    return kLoadOrUsageError;
}

void print_script_errors(rt::Runtime& runtime, std::ostream& err) {
    runtime.set_error_hook([&err](const rt::ErrorReport& r) {
        err << "script error " << r.code;
        if (!r.class_name.empty()) err << " in " << r.class_name.to_utf8() << "." << r.event_name.to_utf8();
        err << ": " << r.text.to_utf8() << "\n";
    });
}

int host_main(const std::vector<std::string>& argv, const std::filesystem::path& bin_dir, std::ostream& out,
              std::ostream& err) {
    std::filesystem::path ini = "host.ini";
    std::vector<std::string> args;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        if (argv[i] == "--ini") {
            if (i + 1 >= argv.size()) {
                err << "--ini needs a file name\n";
                return kLoadOrUsageError;
            }
            ini = argv[++i];
        } else {
            args.push_back(argv[i]);
        }
    }
    HostApp app(bin_dir);
    if (auto e = app.load(ini); !e.empty()) {
        err << e << "\n";
        return kLoadOrUsageError;
    }
    for (const auto& w : app.warnings()) err << "warning: " << w << "\n";
    return app.run(args, out, err);
}

}  // namespace host
