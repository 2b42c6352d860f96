// rt::Runtime: the state of the object runtime (message object, posted events, error hook, event depth, halt).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/file/file_table.h"
#include "platform/runtime/file/settings.h"
#include "platform/runtime/object/installed.h"

#include "platform/runtime/object/ref.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/value/value.h"

namespace rt {

class Object;
class Registry;

/// The message object: open parameters, close-with-return text and the default event result.
struct Message {
    String string_parm;
    Ref<Object> object_parm;
    double number_parm = 0;
    std::int32_t return_value = 0;  // reset to 0 before each top-level event
};

/// One script error as the error hook receives it.
struct ErrorReport {
    std::int32_t code = 0;
    String text;
    String class_name;  // the class whose event the error ended ("" outside any event)
    String event_name;
};

/// Thrown by halt(); it unwinds every event up to the outermost one.
struct HaltRequest {};

class Runtime {
public:
    /// Events nest at most this deep; one more is a script error.
    static constexpr int kMaxEventDepth = 256;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime in use: the one a Scope installed, else the process default (see InstalledSlot).
    static Runtime& current();

    /// Puts a fresh runtime in use for its lifetime (tests), then restores the one before.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Runtime& runtime() { return *runtime_; }

    private:
        std::unique_ptr<Runtime> runtime_;
        InstalledSlot<Runtime>::Scope installation_;
    };

    Message& message() { return message_; }

    /// The installation's settings (every setting at its default until configure()).
    const Settings& settings() const { return settings_; }
    /// Puts settings in use; the file table is made anew with their code page (files still open are closed).
    void configure(Settings settings);
    /// The open files of this runtime; line mode defaults to the settings' code page.
    FileTable& files() { return *files_; }

    /// Publishes a global that the host declares and owns (`sqlca`, `gs_paper`, ...) by name; a null slot
    /// withdraws it. The slot must outlive its publication.
    void publish_global(const String& name, Value* slot);
    /// The published global of that name (names match ASCII-case-insensitively), or null.
    Value* global(const String& name) const;

    /// The classes and global functions known by name (the host's registry).
    void set_registry(const Registry* registry) { registry_ = registry; }
    const Registry* registry() const { return registry_; }

    using ErrorHook = std::function<void(const ErrorReport&)>;
    /// The one place every caught script error is reported.
    void set_error_hook(ErrorHook hook) { error_hook_ = std::move(hook); }
    void report(const ScriptError& error, const String& class_name, const String& event_name);
    /// Script errors reported so far.
    std::uint64_t error_count() const { return error_count_; }

    /// The event boundary: runs the event's scripts of `object`, ancestor first. A script error ends the event,
    /// is reported, and the event answers its default result. A missing event answers an empty Value.
    Value raise_event(Object& object, const String& name, std::vector<Value>& args);
    /// Calls a function of an object by name (null or destroyed object: 20502; missing or unfit: 25015).
    Value call_function(Object* object, const String& name, std::vector<Value>& args);
    /// Calls a registered global function by name (missing or unfit: 25015).
    Value call_global(const String& name, std::vector<Value>& args);

    /// Queues an event; it runs once the current top-level event and all it raised have returned.
    void post(Object& object, String name, std::vector<Value> args);
    std::size_t posted_count() const { return posted_.size(); }
    /// Runs posted events in order until none is left (events they post run too). False once halted.
    bool run_posted();
    /// The modal loop: runs posted events, and asks the idle hook for more when none is left, until `done`
    /// holds. Answers whether it holds (false when nothing more can happen or the runtime halted).
    bool run_until(const std::function<bool()>& done);
    /// Asked by run_until when no posted event is left; answers false when it has nothing more to deliver.
    void set_idle_hook(std::function<bool()> hook) { idle_hook_ = std::move(hook); }

    /// Ends the application from inside an event: nothing after it runs and no posted event runs.
    [[noreturn]] void halt();
    bool halted() const { return halted_; }
    /// Runs once the halt has unwound every event (the window layer closes its windows there; their close
    /// events run, nothing else does).
    void set_halt_hook(std::function<void()> hook) { halt_hook_ = std::move(hook); }
    /// Called where a halt was caught outside every event (the host's call of a global function).
    void finish_halt();
    /// Events running now (0 between top-level events).
    int depth() const { return depth_; }

private:
    struct Posted {
        std::weak_ptr<Object> object;
        String name;
        std::vector<Value> args;
    };
    bool run_one_posted();

    Message message_;
    Settings settings_;
    std::unique_ptr<FileTable> files_;
    std::map<std::u16string, Value*> globals_;
    const Registry* registry_ = nullptr;
    ErrorHook error_hook_;
    std::function<bool()> idle_hook_;
    std::function<void()> halt_hook_;
    std::deque<Posted> posted_;
    std::uint64_t error_count_ = 0;
    int depth_ = 0;
    bool halted_ = false;
    bool closing_ = false;  // events may run while the halt hook closes windows
};

inline Runtime& runtime() { return Runtime::current(); }
inline Message& message() { return Runtime::current().message(); }
inline bool run_posted() { return Runtime::current().run_posted(); }
[[noreturn]] inline void halt() { Runtime::current().halt(); }

/// Calls a registered global function by name.
inline Value call_global(const String& name, std::vector<Value>& args) {
    return Runtime::current().call_global(name, args);
}

}  // namespace rt
