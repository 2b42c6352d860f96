// The declaration table of a runtime class: its events, functions and child members, listed once.
//
//   class uo_panel : public rt::NonVisualObject {
//       RT_CLASS(uo_panel, rt::NonVisualObject)
//       std::int32_t ue_init();
//       std::int16_t uf_modify(const rt::String& as_modify, rt::String as_errtitle);
//       void uf_absoluteposition(std::int16_t& ai_x, std::int16_t& ai_y);   // non-const reference: by ref
//       rt::Ref<uo_meter> iuo_meter;                                      // created and owned by the panel
//   };
//
//   RT_CLASS_TABLE(uo_panel) {
//       return table.event(u"ue_init", &uo_panel::ue_init)
//                   .function(u"uf_modify", &uo_panel::uf_modify)
//                   .function(u"uf_absoluteposition", &uo_panel::uf_absoluteposition)
//                   .child(&uo_panel::iuo_meter);
//   }
//
// Parameter types, by-reference marks and result types come from the C++ signatures. Event scripts are plain
// (non-virtual) member functions raised through trigger_event or post_event: an event runs the script of every
// class of the chain, ancestor first. Functions are called directly in C++, or by name through call_function.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/object/object.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/value_traits.h"

namespace rt {

/// One event script or function of a class.
struct Callable {
    enum class Kind : std::uint8_t { Event, Function };
    String name;
    Kind kind = Kind::Function;
    std::vector<Param> params;
    Type result = Type::None;
    const ClassDef* owner = nullptr;
    /// Runs the code; `args` holds at least one entry per parameter and receives the by-reference values.
    std::function<Value(Object& self, std::vector<Value>& args)> invoke;
};

/// A member that the create step fills with a new owned object.
struct ChildSlot {
    String name;
    std::function<void(Object& self)> create;
    std::function<Object*(Object& self)> get;
};

/// Scores how well arguments fit a parameter list: -1 when they cannot be passed, higher is a closer fit.
int match_score(const std::vector<Param>& params, const std::vector<Value>& args);

class ClassDef {
public:
    struct Data {
        String name;
        const ClassDef* ancestor = nullptr;
        std::function<std::shared_ptr<Object>()> make;  // empty for a class that cannot be instantiated
        std::vector<std::shared_ptr<Callable>> callables;
        std::vector<ChildSlot> children;
    };
    ClassDef(const Data& data);  // NOLINT: a filled table converts to its class

    const String& name() const { return data_.name; }
    const ClassDef* ancestor() const { return data_.ancestor; }
    /// True when this class is `other` or descends from it.
    bool is_kind_of(const ClassDef& other) const;
    /// A new uncreated instance (the create step is create_object's); null for an abstract class.
    std::shared_ptr<Object> make() const { return data_.make ? data_.make() : nullptr; }
    /// This class's own child members in declared order.
    const std::vector<ChildSlot>& children() const { return data_.children; }

    /// The scripts of an event along the chain, ancestor first; empty when no class scripts it.
    const std::vector<const Callable*>& event_scripts(const String& name) const;
    /// Every overload of a function visible in this class, own ones first; a descendant's hides an
    /// ancestor's with the same parameter types.
    const std::vector<const Callable*>& functions(const String& name) const;
    /// The overload that fits the arguments best; null when none does.
    const Callable* choose_function(const String& name, const std::vector<Value>& args) const;

private:
    Data data_;
    std::unordered_map<std::u16string, std::vector<const Callable*>> events_;
    std::unordered_map<std::u16string, std::vector<const Callable*>> functions_;
};

namespace detail {

template <class A>
using Stored = std::remove_cvref_t<A>;

template <class A>
constexpr bool kByRef = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

template <class A>
Param param_of() {
    Param p;
    p.type = ValueTraits<Stored<A>>::type;
    p.by_ref = kByRef<A>;
    if constexpr (requires { ValueTraits<Stored<A>>::accepts(nullptr); }) p.accepts = &ValueTraits<Stored<A>>::accepts;
    if constexpr (requires { ValueTraits<Stored<A>>::object_class(); })
        p.object_class = &ValueTraits<Stored<A>>::object_class;
    return p;
}

template <class R>
constexpr Type result_of() {
    if constexpr (std::is_void_v<R>) return Type::None;
    else return ValueTraits<std::remove_cvref_t<R>>::type;
}

/// Converts the arguments, calls `fn` with them, writes back the by-reference ones and answers the result.
template <class R, class... A, class F, std::size_t... I>
Value invoke_with(std::vector<Value>& args, F&& fn, std::index_sequence<I...>) {
    std::tuple<Stored<A>...> values{ValueTraits<Stored<A>>::from(args[I])...};
    auto write_back = [&] {
        ((kByRef<A> ? void(args[I] = ValueTraits<Stored<A>>::to(std::get<I>(values))) : void()), ...);
    };
    if constexpr (std::is_void_v<R>) {
        fn(std::get<I>(values)...);
        write_back();
        return Value();
    } else {
        Value result = ValueTraits<std::remove_cvref_t<R>>::to(fn(std::get<I>(values)...));
        write_back();
        return result;
    }
}

/// Pads the arguments to the parameter count with each parameter's empty value.
void pad_arguments(const std::vector<Param>& params, std::vector<Value>& args);

}  // namespace detail

template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(String name) {
        data_.name = std::move(name);
        if constexpr (!std::is_same_v<C, Object>) data_.ancestor = &C::Ancestor::static_class();
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            data_.make = [] { return std::shared_ptr<Object>(new C(), &detail::release_object); };
    }

    /// An event script of this class.
    template <class D, class R, class... A>
    ClassBuilder& event(String name, R (D::*fn)(A...)) {
        return add<R, A...>(std::move(name), Callable::Kind::Event, fn);
    }
    /// A function of this class; several with one name are overloads.
    template <class D, class R, class... A>
    ClassBuilder& function(String name, R (D::*fn)(A...)) {
        return add<R, A...>(std::move(name), Callable::Kind::Function, fn);
    }
    template <class D, class R, class... A>
    ClassBuilder& function(String name, R (D::*fn)(A...) const) {
        return add<R, A...>(std::move(name), Callable::Kind::Function, fn);
    }
    /// A member the create step fills with a new object that this one owns, in declared order.
    template <class D, class T>
    ClassBuilder& child(Ref<T> D::*member, String name = {}) {
        static_assert(std::is_base_of_v<D, C>);
        data_.children.push_back(
            ChildSlot{std::move(name), [member](Object& self) { static_cast<C&>(self).*member = create<T>(&self); },
                      [member](Object& self) -> Object* { return (static_cast<C&>(self).*member).get(); }});
        return *this;
    }

    operator ClassDef::Data() const { return data_; }  // NOLINT: the filled table converts to its class

private:
    template <class R, class... A, class Fn>
    ClassBuilder& add(String name, Callable::Kind kind, Fn fn) {
        auto c = std::make_shared<Callable>();
        c->name = std::move(name);
        c->kind = kind;
        c->params = {detail::param_of<A>()...};
        c->result = detail::result_of<R>();
        c->invoke = [fn](Object& self, std::vector<Value>& args) -> Value {
            auto& me = static_cast<C&>(self);
            return detail::invoke_with<R, A...>(
                args, [&](auto&... xs) -> decltype(auto) { return (me.*fn)(xs...); }, std::index_sequence_for<A...>{});
        };
        data_.callables.push_back(std::move(c));
        return *this;
    }

    ClassDef::Data data_;
};

/// The registry entry of a class.
template <class C>
ClassInfo class_info() {
    const ClassDef& def = C::static_class();
    return ClassInfo{def.name(), def.ancestor() ? def.ancestor()->name() : String(), &def};
}

/// A global function from a C++ function; parameter types and by-reference marks come from its signature.
template <class R, class... A>
FunctionInfo global_function(String name, R (*fn)(A...)) {
    FunctionInfo f;
    f.name = std::move(name);
    f.params = {detail::param_of<A>()...};
    f.result = detail::result_of<R>();
    f.body = [fn](std::vector<Value>& args) -> Value {
        return detail::invoke_with<R, A...>(
            args, [&](auto&... xs) -> decltype(auto) { return fn(xs...); }, std::index_sequence_for<A...>{});
    };
    return f;
}

}  // namespace rt

/// Defines the table of a class declared with RT_CLASS; the body fills `table` and returns it.
#define RT_CLASS_TABLE_NAMED(Self, system_name)                                         \
    static ::rt::ClassDef::Data rt_class_table_##Self(::rt::ClassBuilder<Self>& table); \
    const ::rt::ClassDef& Self::static_class() {                                        \
        static const ::rt::ClassDef def = [] {                                          \
            ::rt::ClassBuilder<Self> table(system_name);                                \
            return rt_class_table_##Self(table);                                        \
        }();                                                                            \
        return def;                                                                     \
    }                                                                                   \
    static ::rt::ClassDef::Data rt_class_table_##Self(::rt::ClassBuilder<Self>& table)

#define RT_CLASS_TABLE(Self) RT_CLASS_TABLE_NAMED(Self, u"" #Self)
