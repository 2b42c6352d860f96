// rt::Object, the root of every runtime class: class, owner and owned objects, create and destroy steps, events.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/value/value.h"

namespace rt {

class ClassDef;
class Object;

namespace detail {
/// The deleter of every runtime object: when the last reference goes, the destroy step runs first.
void release_object(Object* object);
}  // namespace detail

/// Declares a runtime class inside its C++ class body: `RT_CLASS(uo_report, datawindow)`.
/// The class's table of events, functions and child members follows in its source file (RT_CLASS_TABLE).
#define RT_CLASS(Self, Base)                     \
public:                                          \
    using Ancestor = Base;                       \
    static const ::rt::ClassDef& static_class(); \
    const ::rt::ClassDef& class_def() const override { return static_class(); }

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static const ClassDef& static_class();
    /// The class of this object (its most derived runtime class).
    virtual const ClassDef& class_def() const { return static_class(); }
    const String& class_name() const;
    /// True when the object's class is `class_name` or descends from it (names match ASCII-case-insensitively).
    bool is_kind_of(const String& class_name) const;

    /// True once the destroy step has finished.
    bool is_destroyed() const { return state_ == State::Destroyed; }
    /// The object that owns this one; null for an object a script created.
    Ref<Object> parent() const;
    /// The objects this one owns, in creation order.
    std::vector<Ref<Object>> children() const;

    /// Raises an event by name at once: the scripts of the class chain run ancestor first; the result is the
    /// last script's. A missing event does nothing; missing arguments arrive as 0, "" or null.
    Value trigger_event(const String& name, std::vector<Value>& args);
    Value trigger_event(const String& name, std::vector<Value>&& args = {});
    /// Queues an event by name to run after the current top-level event; dropped when this object is destroyed.
    void post_event(const String& name, std::vector<Value> args = {});
    /// Calls a function by name; overloads are chosen by the arguments' types, by-reference arguments are
    /// written back. A missing function is the failed-call script error.
    Value call_function(const String& name, std::vector<Value>& args);
    Value call_function(const String& name, std::vector<Value>&& args = {});

    /// The destroy step: raises `destructor`, then destroys the owned objects (declared members first).
    void destroy();

private:
    enum class State : std::uint8_t { Creating, Alive, Destroying, Destroyed };
    friend bool object_alive(const Object* object) noexcept;
    friend Ref<Object> create_object(const ClassDef& def, Object* owner);
    friend void detail::release_object(Object* object);

    std::weak_ptr<Object> parent_;
    std::vector<std::shared_ptr<Object>> children_;
    State state_ = State::Creating;
};

/// Makes an instance of a class: the create step (child members ancestor first, then `constructor`).
/// An owner destroys the object at the latest in its own destroy step; without one, the object lives until it
/// is destroyed or its last reference goes.
Ref<Object> create_object(const ClassDef& def, Object* owner = nullptr);

template <class T>
Ref<T> create(Object* owner = nullptr) {
    return ref_cast<T>(create_object(T::static_class(), owner));
}

/// Makes an instance of a registered class by name; null when the runtime knows no such class.
Ref<Object> create(const String& class_name, Object* owner = nullptr);

/// Destroys the object of a reference (nothing for a null or destroyed one).
template <class T>
void destroy(const Ref<T>& ref) {
    if (is_valid(ref)) ref.get()->destroy();
}

/// A reference to an object from inside it (`this`); null while the object is being freed.
template <class T>
Ref<T> ref_of(T* object) {
    if (!object) return {};
    return ref_cast<T>(Ref<Object>(object->weak_from_this().lock()));
}

}  // namespace rt
