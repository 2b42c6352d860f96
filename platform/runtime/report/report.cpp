// The registration point of the report engine.
#include "platform/runtime/report/report.h"

#include <mutex>

namespace rt {
namespace {

// Keeps the one factory that reports are made with, in a slot created on first use and accessed
// under its mutex.
struct FactorySlot {
    std::mutex mutex;
    ReportFactory factory;
};

FactorySlot& slot() {
    static FactorySlot s;
    return s;
}

}  // namespace

void set_report_factory(ReportFactory factory) {
    std::lock_guard lock(slot().mutex);
    slot().factory = std::move(factory);
}

bool has_report_factory() {
    std::lock_guard lock(slot().mutex);
    return static_cast<bool>(slot().factory);
}

std::unique_ptr<Report> make_report(const ReportEnvironment& environment) {
    ReportFactory factory;
    {
        std::lock_guard lock(slot().mutex);
        // Copied under the lock but called after it is released, so a factory may use these
        // functions without deadlocking.
        factory = slot().factory;
    }
    return factory ? factory(environment) : nullptr;
}

}  // namespace rt
