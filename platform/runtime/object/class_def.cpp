// Class tables: the event chains, the visible overloads, overload choice and argument conversion.
#include "platform/runtime/object/class_def.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/value/integer.h"

namespace rt {

namespace {

// Each class builds its name tables once, in the constructor, and calls are later resolved by
// scoring the visible overloads. Events accumulate along the ancestry, ancestor scripts first,
// while functions list the class's own overloads first and then the inherited ones that no own
// signature replaces. A descendant copies from its ancestor's finished tables, so the ancestor
// must be constructed first. The conversions at the end turn argument values into numbers, with
// zero for values that have no numeric form.
bool is_number(Type t) {
    switch (t) {
        case Type::Integer:
        case Type::Long:
        case Type::UInt:
        case Type::ULong:
        case Type::Real:
        case Type::Decimal: return true;
        default: return false;
    }
}

// An exact type fits best, then a number of another type, then `any`; an object fits better the closer its
// class is to the parameter's.
constexpr int kExact = 300, kNumber = 200, kAny = 100;

// Refusal is left to `accepts`; the walk up the ancestors only measures distance. A null object,
// or a parameter without a class, scores like a converted number.
int object_score(const Param& p, const Object* o) {
    if (p.accepts && !p.accepts(o)) return -1;
    if (!o || !p.object_class) return kNumber;
    const ClassDef* wanted = &p.object_class();
    int distance = 0;
    for (const ClassDef* d = &o->class_def(); d && d != wanted; d = d->ancestor()) ++distance;
    // The same class gives 300, its direct descendant 299, and so on; the cap of 99 keeps even a
    // very deep class at 201, above `kNumber`.
    return kExact - std::min(distance, kExact - kNumber - 1);
}

int argument_score(const Param& p, const Value& a) {
    const Type at = a.type();
    // An argument without a type fits any parameter, but weakly, so it rarely decides between
    // overloads.
    if (p.type == Type::Any || at == Type::None) return kAny;
    if (at == p.type) {
        if (p.type == Type::Object) return object_score(p, a.get<std::shared_ptr<Object>>().get());
        return kExact;
    }
    if (is_number(p.type) && is_number(at)) return kNumber;
    return -1;
}

// Names are left to the caller, which compares within one table entry. Object parameters count as
// equal whatever their classes.
bool same_signature(const Callable& a, const Callable& b) {
    if (a.params.size() != b.params.size()) return false;
    for (std::size_t i = 0; i < a.params.size(); ++i)
        if (a.params[i].type != b.params[i].type || a.params[i].by_ref != b.params[i].by_ref) return false;
    return true;
}

// One shared empty list lets the lookups return a reference even for an unknown name.
const std::vector<const Callable*> kNone;

__extension__ using Wide = __int128;

// The result fits up to `n` = 38; a larger power would overflow the signed 128-bit type.
Wide power_of_ten(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

// One unfit argument rules out the whole overload. An exact argument plus a converted number gives
// 300 + 200 = 500; two empty lists give 0, which still counts as a match.
int match_score(const std::vector<Param>& params, const std::vector<Value>& args) {
    if (args.size() != params.size()) return -1;
    int total = 0;
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int s = argument_score(params[i], args[i]);
        if (s < 0) return -1;
        total += s;
    }
    return total;
}

ClassDef::ClassDef(const Data& data) : data_(data) {
    // Copying the ancestor's chains first puts its scripts ahead of the ones appended below.
    if (data_.ancestor) events_ = data_.ancestor->events_;
    for (const auto& c : data_.callables) {
        c->owner = this;
        auto& list = c->kind == Callable::Kind::Event ? events_ : functions_;
        list[fold_name(c->name.view())].push_back(c.get());
    }
    if (!data_.ancestor) return;
    // The ancestor's table already includes what it inherited, so one level is enough.
    for (const auto& [key, inherited] : data_.ancestor->functions_) {
        auto& visible = functions_[key];
        // Fixed before anything is appended, so inherited overloads are compared only with the
        // class's own, not with each other. The iterators below are taken anew each round because
        // `push_back` may reallocate.
        const std::size_t own = visible.size();
        for (const Callable* f : inherited) {
            const auto first = visible.begin();
            const auto end = visible.begin() + static_cast<std::ptrdiff_t>(own);
            if (std::none_of(first, end, [f](const Callable* o) { return same_signature(*o, *f); }))
                visible.push_back(f);
        }
    }
}

bool ClassDef::is_kind_of(const ClassDef& other) const {
    for (const ClassDef* d = this; d; d = d->ancestor())
        if (d == &other) return true;
    return false;
}

const std::vector<const Callable*>& ClassDef::event_scripts(const String& name) const {
    auto it = events_.find(fold_name(name.view()));
    return it == events_.end() ? kNone : it->second;
}

const std::vector<const Callable*>& ClassDef::functions(const String& name) const {
    auto it = functions_.find(fold_name(name.view()));
    return it == functions_.end() ? kNone : it->second;
}

const Callable* ClassDef::choose_function(const String& name, const std::vector<Value>& args) const {
    const Callable* best = nullptr;
    int best_score = -1;
    for (const Callable* f : functions(name)) {
        const int s = match_score(f->params, args);
        // Strictly greater, so on a tie the earlier entry wins, which favours a class's own
        // overload over an inherited one. A score of -1 never passes, so the result is null when
        // nothing fits.
        if (s > best_score) {
            best = f;
            best_score = s;
        }
    }
    return best;
}

void detail::pad_arguments(const std::vector<Param>& params, std::vector<Value>& args) {
    // Only ever grows the list; surplus arguments stay and make `match_score` fail.
    if (args.size() < params.size()) args.resize(params.size());
}

double detail::number_of(const Value& v) {
    if (v.is_null()) return 0;
    return std::visit(
        [](const auto& x) -> double {
            using T = std::decay_t<decltype(x)>;
            // Must come before the arithmetic test, which is also true for bool.
            if constexpr (std::is_same_v<T, bool>) return 0;
            else if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(x);
            else if constexpr (std::is_same_v<T, Decimal>) return x.to_double();
            else return 0;
        },
        v.storage());
}

std::int64_t detail::whole_of(const Value& v) {
    if (v.is_null()) return 0;
    // Reals and decimals are made whole toward zero, like every conversion of the runtime.
    if (v.holds<double>()) return static_cast<std::int64_t>(real_to_uint32(v.get<double>()));
    if (v.holds<Decimal>()) {
        const Decimal& x = v.get<Decimal>();
        // The division drops the fraction and the mask keeps the low 32 bits: 4294967301.9 becomes
        // 4294967301 and then 5.
        const Wide whole = x.coefficient() / power_of_ten(x.scale());
        return static_cast<std::int64_t>(static_cast<std::uint32_t>(whole & 0xFFFFFFFF));
    }
    return std::visit(
        [](const auto& x) -> std::int64_t {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return static_cast<std::int64_t>(x);
            else return 0;
        },
        v.storage());
}

Decimal ValueTraits<Decimal>::from(const Value& v) {
    if (v.holds<Decimal>()) return v.get<Decimal>();
    // Only a typed null stays null; an untyped one goes on to `whole_of` and becomes 0.
    if (v.is_null() && v.type() != Type::None) return Decimal::null();
    // Reals are converted directly because `whole_of` would cut off their fraction.
    if (v.holds<double>()) return Decimal::from_double(v.get<double>());
    return Decimal(detail::whole_of(v));
}

}  // namespace rt
