// The system in use: the one a scope installed, else one over the installation's print system.
#include "platform/spool/win/system.h"

#include "platform/runtime/object/runtime.h"
#include "platform/spool/print_spooler.h"
#include "platform/spool/cups_backend.h"
#include "platform/spool/win/options_dialog.h"

namespace spool::win {
namespace {

rt::InstalledSlot<System>& installed() {
    static rt::InstalledSlot<System> slot;
    return slot;
}

}  // namespace

std::shared_ptr<System> shared_system() {
    if (System* s = installed().get()) return s->shared_from_this();
    // Made anew when the installation's printing settings change; holders of the one before keep it.
    static std::shared_ptr<System> machine;
    static SpoolSettings made_for;
    const SpoolSettings now = spool_settings(rt::runtime().settings());
    if (!machine || now.builtin_printer != made_for.builtin_printer || now.builtin_folder != made_for.builtin_folder ||
        now.timeout_ms != made_for.timeout_ms) {
        machine = std::make_shared<System>(std::make_shared<CupsBackend>(now));
        machine->set_property_dialog(&show_options_dialog);
        made_for = now;
    }
    return machine;
}

System& system() { return *shared_system(); }

ScopedSystem::ScopedSystem(std::shared_ptr<PrinterBackend> backend)
    : system_(std::make_shared<System>(std::move(backend))), installation_(installed(), *system_) {}

ScopedSystem::~ScopedSystem() = default;

}  // namespace spool::win
