// The one way the process reaches a service: the instance installed last, else a process default.
#pragma once

namespace rt {

/// A service that the whole process reaches (the runtime, the user-interface services, the print system):
/// its accessor answers the instance a scope installed last, else a default the service makes for the process
/// on first use. The host and the tests install theirs with a Scope; scopes nest and end in the reverse order
/// of their start. Each service keeps its one slot in its own source file, behind its accessor
/// (`Runtime::current()`, `Ui::current()`, `spool::win::system()`).
template <class T>
class InstalledSlot {
public:
    /// The instance installed last; nullptr when none is.
    T* get() const { return current_; }

    /// Installs an instance for the scope's lifetime; the one before comes back after it.
    class Scope {
    public:
        Scope(InstalledSlot& slot, T& instance) : slot_(slot), previous_(slot.current_) { slot.current_ = &instance; }
        ~Scope() { slot_.current_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        InstalledSlot& slot_;
        T* previous_;
    };

private:
    T* current_ = nullptr;
};

}  // namespace rt
