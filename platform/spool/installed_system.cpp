// The system in use: the one a scope installed, else one over the installation's print system.
#include "platform/spool/win/system.h"

#include "platform/runtime/object/runtime.h"
#include "platform/spool/print_spooler.h"
#include "platform/spool/cups_backend.h"
#include "platform/spool/win/options_dialog.h"

namespace spool::win {
namespace {

System* g_installed = nullptr;

}  // namespace

System& system() {
    if (g_installed) return *g_installed;
    // Made anew when the installation's printing settings change.
    static std::unique_ptr<System> machine;
    static SpoolSettings made_for;
    const SpoolSettings now = spool_settings(rt::runtime().settings());
    if (!machine || now.builtin_printer != made_for.builtin_printer || now.builtin_folder != made_for.builtin_folder ||
        now.timeout_ms != made_for.timeout_ms) {
        machine = std::make_unique<System>(std::make_shared<CupsBackend>(now));
        machine->set_property_dialog(&show_options_dialog);
        made_for = now;
    }
    return *machine;
}

ScopedSystem::ScopedSystem(std::shared_ptr<PrinterBackend> backend)
    : system_(std::make_unique<System>(std::move(backend))), previous_(g_installed) {
    g_installed = system_.get();
}

ScopedSystem::~ScopedSystem() { g_installed = previous_; }

}  // namespace spool::win
