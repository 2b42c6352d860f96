// The runtime state: event boundaries, calls by name, the posted-event queue, the loops, errors and halt.
#include "platform/runtime/object/runtime.h"

#include <iostream>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/registry.h"

namespace rt {

namespace {

InstalledSlot<Runtime>& installed() {
    static InstalledSlot<Runtime> slot;
    return slot;
}

// Built on the first call that finds no installed Scope, so a program that works only inside
// Scopes never creates it.
Runtime& process_runtime() {
    static Runtime* runtime = new Runtime();  // never freed: objects may outlive static destruction
    return *runtime;
}

// Counts one running event for the guard's lifetime. The destructor also runs when a ScriptError
// or HaltRequest unwinds, so depth_ returns to its earlier value on every path out.
struct DepthGuard {
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth;
};

}  // namespace

// The file table reads settings_ here, so settings_ must stay declared before files_ in the class.
Runtime::Runtime() : files_(std::make_unique<FileTable>(settings_.code_page())) {}
Runtime::~Runtime() = default;

Runtime& Runtime::current() {
    Runtime* r = installed().get();
    return r ? *r : process_runtime();
}

// The runtime is built first and then installed. Members are destroyed in reverse, so the slot is
// restored before this runtime goes away.
Runtime::Scope::Scope() : runtime_(std::make_unique<Runtime>()), installation_(installed(), *runtime_) {}

Runtime::Scope::~Scope() = default;

// The new settings must be stored first, because the new file table takes its code page from them.
void Runtime::configure(Settings settings) {
    settings_ = std::move(settings);
    files_ = std::make_unique<FileTable>(settings_.code_page());
}

void Runtime::publish_global(const String& name, Value* slot) {
    const std::u16string key = fold_name(name.str());
    if (slot) globals_[key] = slot;
    else globals_.erase(key);
}

Value* Runtime::global(const String& name) const {
    const auto it = globals_.find(fold_name(name.str()));
    return it == globals_.end() ? nullptr : it->second;
}

// Counts before the hook is called, so error_count() covers errors whether they go to the hook or
// to stderr.
void Runtime::report(const ScriptError& error, const String& class_name, const String& event_name) {
    ++error_count_;
    const ErrorReport r{error.code, error.text, class_name, event_name};
    if (error_hook_) {
        error_hook_(r);
        return;
    }
    std::cerr << "script error " << r.code << " in " << r.class_name.to_utf8() << "." << r.event_name.to_utf8() << ": "
              << r.text.to_utf8() << "\n";
}

Value Runtime::raise_event(Object& object, const String& name, std::vector<Value>& args) {
    if ((halted_ && !closing_) || object.is_destroyed()) return Value();
    const auto& scripts = object.class_def().event_scripts(name);
    if (scripts.empty()) return Value();
    // Thrown before this call's guard and try block, so the enclosing event catches and reports
    // it. With 256 events running, the 257th is refused and the 256th ends.
    if (depth_ >= kMaxEventDepth) throw ScriptError(kErrorEventDepth, u"Events nested too deeply at event " + name);
    // Holds the object until its scripts have returned, even if one of them drops the last other
    // reference.
    const auto keep = object.weak_from_this().lock();
    const bool outermost = depth_ == 0;
    if (outermost) message_.return_value = 0;
    DepthGuard guard(depth_);
    Value result;
    try {
        // All scripts share one argument vector, so a by-reference change made by the ancestor
        // reaches the descendant.
        for (const Callable* script : scripts) {
            detail::pad_arguments(script->params, args);
            result = script->invoke(object, args);  // an ancestor's result is replaced by the descendant's
        }
    } catch (const ScriptError& e) {
        report(e, object.class_name(), name);
        result = Value();
    } catch (const HaltRequest&) {
        // Only the outermost event finishes the halt. The guard is still active there, so events
        // raised by the halt hook count as nested.
        if (!outermost) throw;
        finish_halt();
        return Value();
    }
    // An event ended by a script error comes through here too, so it answers whatever return_value
    // holds at that point.
    if (result.type() == Type::None) return Value(message_.return_value);
    return result;
}

Value Runtime::call_function(Object* object, const String& name, std::vector<Value>& args) {
    if (!object_alive(object)) throw ScriptError(kErrorNullObject, u"Null object reference calling " + name);
    const Callable* f = object->class_def().choose_function(name, args);
    if (!f) throw ScriptError(kErrorFailedCall, u"Error calling function " + name + u" of " + object->class_name());
    const auto keep = object->weak_from_this().lock();
    return f->invoke(*object, args);
}

Value Runtime::call_global(const String& name, std::vector<Value>& args) {
    const FunctionInfo* best = nullptr;
    // Starting at -1 rules out overloads with a negative score. The strict comparison below keeps
    // the earliest registered one on a tie.
    int best_score = -1;
    if (const auto* overloads = registry_ ? registry_->find_functions(name) : nullptr)
        for (const FunctionInfo& f : *overloads) {
            const int s = match_score(f.params, args);
            if (s > best_score) {
                best = &f;
                best_score = s;
            }
        }
    if (!best || !best->body) throw ScriptError(kErrorFailedCall, u"Error calling global function " + name);
    return best->body(args);
}

void Runtime::post(Object& object, String name, std::vector<Value> args) {
    if (halted_ || object.is_destroyed()) return;
    // The queue holds a weak reference, so a waiting event does not keep its object alive.
    posted_.push_back(Posted{object.weak_from_this(), std::move(name), std::move(args)});
}

bool Runtime::run_one_posted() {
    // Needs a non-empty queue. The entry is taken out before it runs, since its script may post
    // more events or clear the queue by halting.
    Posted p = std::move(posted_.front());
    posted_.pop_front();
    const auto object = p.object.lock();
    if (!object || object->is_destroyed()) return false;
    // raise_event resets this only at depth 0. A modal loop inside a running event gets here at a
    // greater depth, so the reset is repeated.
    message_.return_value = 0;
    raise_event(*object, p.name, p.args);
    return true;
}

bool Runtime::run_posted() {
    while (!halted_ && !posted_.empty()) run_one_posted();
    return !halted_;
}

bool Runtime::run_until(const std::function<bool()>& done) {
    while (!halted_) {
        // Tested before each posted event, so the loop stops as soon as the condition holds and
        // leaves the rest queued.
        if (done()) return true;
        if (!posted_.empty()) {
            run_one_posted();
            continue;
        }
        // The idle hook may have changed something before it answered false, so the condition is
        // asked once more.
        if (!idle_hook_ || !idle_hook_()) return done();
    }
    return false;
}

void Runtime::finish_halt() {
    if (!halt_hook_ || closing_) return;
    // Taking the hook out of the member first means it runs once, even if finish_halt() is reached
    // again.
    auto hook = std::move(halt_hook_);
    halt_hook_ = nullptr;
    closing_ = true;
    try {
        hook();
    } catch (const HaltRequest&) {
        // A close event that halts again changes nothing.
    }
    closing_ = false;
    posted_.clear();
}

void Runtime::halt() {
    // Set before the throw, so scripts that raise or post events during the unwinding get nothing
    // run or queued.
    halted_ = true;
    posted_.clear();
    throw HaltRequest{};
}

}  // namespace rt
