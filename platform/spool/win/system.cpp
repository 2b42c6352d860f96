// The system in use: the one a scope installed, else one over the installation's print system.
#include "platform/spool/win/system.h"

#include "platform/runtime/object/runtime.h"
#include "platform/spool/print_spooler.h"
#include "platform/spool/win/cups_backend.h"

namespace spool::win {
namespace {

System* g_installed = nullptr;

}  // namespace

System& system() {
    if (g_installed) return *g_installed;
    static System machine(std::make_shared<CupsBackend>(spool_settings(rt::runtime().settings())));
    return machine;
}

ScopedSystem::ScopedSystem(std::shared_ptr<PrinterBackend> backend)
    : system_(std::make_unique<System>(std::move(backend))), previous_(g_installed) {
    g_installed = system_.get();
}

ScopedSystem::~ScopedSystem() { g_installed = previous_; }

}  // namespace spool::win
