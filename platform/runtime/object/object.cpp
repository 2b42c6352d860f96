// The root runtime class: owner links, the create and destroy steps, and the event and call entry points.
#include "platform/runtime/object/object.h"

#include <algorithm>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"

namespace rt {

// Objects still being created or destroyed count as alive, so references to them work inside
// constructor and destructor scripts.
bool object_alive(const Object* object) noexcept { return object && object->state_ != Object::State::Destroyed; }

void throw_null_object() { throw ScriptError(kErrorNullObject, u"Null object reference"); }

// The root has no Ancestor, so its table is built here without the macro. The function-local
// static is built on first use, so descendants' tables can point to it whatever order the source
// files initialise in.
const ClassDef& Object::static_class() {
    static const ClassDef def = ClassDef::Data(ClassBuilder<Object>(u"object"));
    return def;
}

Object::~Object() = default;

const String& Object::class_name() const { return class_def().name(); }

bool Object::is_kind_of(const String& name) const {
    const auto wanted = fold_name(name.view());
    for (const ClassDef* d = &class_def(); d; d = d->ancestor())
        if (fold_name(d->name().view()) == wanted) return true;
    return false;
}

Ref<Object> Object::parent() const { return Ref<Object>(parent_.lock()); }

// The result is a copy, so a caller may destroy the children while walking it.
std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.emplace_back(c);
    return out;
}

Value Object::trigger_event(const String& name, std::vector<Value>& args) {
    return runtime().raise_event(*this, name, args);
}

// The named parameter is an lvalue, so this calls the overload above; values written back by
// reference are lost with the temporary.
Value Object::trigger_event(const String& name, std::vector<Value>&& args) { return trigger_event(name, args); }

void Object::post_event(const String& name, std::vector<Value> args) { runtime().post(*this, name, std::move(args)); }

Value Object::call_function(const String& name, std::vector<Value>& args) {
    return runtime().call_function(this, name, args);
}

Value Object::call_function(const String& name, std::vector<Value>&& args) { return call_function(name, args); }

namespace {
/// The class chain, root first.
std::vector<const ClassDef*> chain_of(const Object& object) {
    std::vector<const ClassDef*> chain;
    for (const ClassDef* d = &object.class_def(); d; d = d->ancestor()) chain.push_back(d);
    std::reverse(chain.begin(), chain.end());
    return chain;
}
}  // namespace

void Object::destroy() {
    // A destructor script that destroys its own object again returns here, so the steps run once.
    if (state_ == State::Destroying || state_ == State::Destroyed) return;
    // Leaving the owner's list at the end may drop the last other reference; this one delays the
    // delete until the function returns.
    const auto keep = weak_from_this().lock();  // null while the last reference is being dropped
    state_ = State::Destroying;
    std::vector<Value> none;
    runtime().raise_event(*this, u"destructor", none);
    for (const ClassDef* d : chain_of(*this))
        for (const auto& slot : d->children()) {
            Object* child = slot.get(*this);
            // A member may by now refer to an object with another owner or none; that object is
            // left alone.
            if (child && child->parent_.lock().get() == this) child->destroy();
        }
    // A child can erase itself from children_ as it is destroyed, so the loop walks a copy.
    // Children already destroyed return at once.
    const auto rest = children_;
    for (const auto& child : rest) child->destroy();
    children_.clear();
    // Set before the owner lets go, so that release_object later finds the step done and only
    // deletes.
    state_ = State::Destroyed;
    if (auto owner = parent_.lock())
        std::erase_if(owner->children_, [this](const std::shared_ptr<Object>& c) { return c.get() == this; });
}

void detail::release_object(Object* object) {
    if (object->state_ != Object::State::Destroyed) {
        try {
            object->destroy();
        } catch (const HaltRequest&) {
            // The halt stays recorded in the runtime; a freed object cannot pass it on.
        }
    }
    delete object;
}

Ref<Object> create_object(const ClassDef& def, Object* owner) {
    if (owner && !object_alive(owner)) throw_null_object();
    std::shared_ptr<Object> object = def.make();
    if (!object) throw ScriptError(kErrorFailedCall, u"Cannot create an instance of " + def.name());
    if (owner) {
        // The owner is linked before any script runs, so parent() already answers in the
        // constructor.
        object->parent_ = owner->weak_from_this();
        owner->children_.push_back(object);
    }
    // Each child is created completely, its own constructor included, before this object's
    // constructor is raised. With class B descending from A, the order is A's members, B's
    // members, then the constructor scripts of A and B.
    for (const ClassDef* d : chain_of(*object))
        for (const auto& slot : d->children()) slot.create(*object);
    object->state_ = Object::State::Alive;
    std::vector<Value> none;
    runtime().raise_event(*object, u"constructor", none);
    return Ref<Object>(object);
}

Ref<Object> create(const String& class_name, Object* owner) {
    const Registry* registry = runtime().registry();
    const ClassInfo* info = registry ? registry->find_class(class_name) : nullptr;
    // An unknown name or an entry without a table gives null, but a known class that cannot be
    // instantiated throws in create_object.
    if (!info || !info->def) return {};
    return create_object(*info->def, owner);
}

}  // namespace rt
