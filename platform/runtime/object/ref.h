// rt::Ref<T>: a reference to a runtime object that is never dangling and knows when its object was destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace rt {

class Object;

/// True for an object that exists and was not destroyed (during its destroy step it still counts as alive).
bool object_alive(const Object* object) noexcept;
/// Raises the null-object-reference script error.
[[noreturn]] void throw_null_object();

template <class T>
class Ref {
public:
    Ref() = default;        // the null reference
    Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly
    explicit Ref(std::shared_ptr<T> object) : p_(std::move(object)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : p_(other.shared()) {}  // NOLINT: a descendant's reference converts implicitly

    /// Member access; a null or destroyed object is the null-object-reference script error.
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }

    /// The object without the check (null when none; possibly destroyed).
    T* get() const noexcept { return p_.get(); }
    const std::shared_ptr<T>& shared() const noexcept { return p_; }
    bool is_null() const noexcept { return !p_; }
    void reset() noexcept { p_.reset(); }

    /// Identity: two references are equal when they refer to the same object (or both are null).
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
        return static_cast<const void*>(a.get()) == static_cast<const void*>(b.get());
    }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a.p_; }

private:
    T& checked() const {
        if (!object_alive(p_.get())) throw_null_object();
        return *p_;
    }
    std::shared_ptr<T> p_;
};

/// False for a null reference and for a destroyed object.
template <class T>
bool is_valid(const Ref<T>& ref) noexcept {
    return object_alive(ref.get());
}

/// The reference as another class of the hierarchy; null when the object is not of that class.
template <class T, class U>
Ref<T> ref_cast(const Ref<U>& ref) {
    return Ref<T>(std::dynamic_pointer_cast<T>(ref.shared()));
}

}  // namespace rt
