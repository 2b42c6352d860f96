// The host's `call` command: argument conversion, overload choice, the call, posted events and the printout.
#include "host/call_command.h"

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

#include "host/host_app.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/number.h"

namespace host {

namespace {

// Runs one function named on the command line, either a global one or one on a fresh object of a
// class. The argument texts are converted to the parameter types of each overload in turn, and the
// first overload that takes them all is called. Both paths end in run_call, which makes the call,
// runs the posted events, prints the result and by-reference values and derives the exit code. The
// argument vector is passed by reference all the way, so what the function writes into it can be
// printed afterwards.
bool ascii_equal(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return i == a.size() && !b[i];
}

/// True when the text names a number other than zero (a digit 1-9 before any exponent).
bool names_nonzero(const std::string& text) {
    for (const char c : text) {
        // Digits after the e only scale the number: "0e5" is zero, so its 5 must not count, while
        // "1e400" has already answered true at its 1.
        if (c == 'e' || c == 'E') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

/// The number as a double, or nothing when it lies beyond a double (the runtime's conversion answers 0 then).
std::optional<double> finite_number(const std::string& text, const rt::String& s) {
    const double d = rt::text::to_double(s);
    // A result of 0 is believed only when the text itself says zero. "0.00" passes, while "1e400",
    // which is too large for a double, gives nothing.
    if (d == 0.0 && names_nonzero(text)) return std::nullopt;
    return d;
}

/// The number truncated toward zero as the integer type T, or nothing when it lies outside T's range.
template <class T>
std::optional<rt::Value> integer_argument(const std::string& text, const rt::String& s) {
    const auto d = finite_number(text, s);
    if (!d) return std::nullopt;
    // The fraction goes before the range test, so for a 16-bit integer "32767.9" becomes 32767 and
    // fits, while "32768" is refused. "-0.5" becomes 0 and fits even an unsigned type.
    const double whole = std::trunc(*d);
    if (whole < static_cast<double>(std::numeric_limits<T>::min()) ||
        whole > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    // The cast comes after the range test because converting a double outside T's range is
    // undefined in C++.
    return rt::Value(static_cast<T>(whole));
}

/// Why a text is no argument of the type, for the usage error.
std::string argument_problem(const std::string& text, rt::Type type) {
    switch (type) {
        case rt::Type::Boolean: return "is neither true nor false";
        case rt::Type::Integer:
        case rt::Type::Long:
        case rt::Type::UInt:
        case rt::Type::ULong:
        case rt::Type::Real:
        case rt::Type::Decimal:
            // A numeric type refuses a text for one of two reasons, so a text that is a number
            // must have failed on range.
            if (!rt::text::is_number(rt::String::from_utf8(text))) return "is not a number";
            return std::string("lies outside the range of ") + rt::type_name(type);
        default: return std::string("has no command-line form as ") + rt::type_name(type);
    }
}

/// Converts the texts to the parameters' types; false when one does not fit or the counts differ.
bool convert(const std::vector<rt::Param>& params, const std::vector<std::string>& texts,
             std::vector<rt::Value>& args) {
    if (params.size() != texts.size()) return false;
    // The values are collected apart and moved over only when all fit, so an overload that fails
    // halfway leaves the caller's arguments untouched.
    std::vector<rt::Value> converted;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto v = argument_from_text(texts[i], params[i].type);
        if (!v) return false;
        converted.push_back(std::move(*v));
    }
    args = std::move(converted);
    return true;
}

/// The overload whose parameters all take the texts, with the converted arguments.
const rt::FunctionInfo* choose(const std::vector<const rt::FunctionInfo*>& overloads,
                               const std::vector<std::string>& texts, std::vector<rt::Value>& args) {
    // The first fit wins, not the closest, so the order of the overloads matters: a string
    // parameter takes any text, and a string form listed before a long form also gets "12".
    for (const rt::FunctionInfo* f : overloads)
        if (convert(f->params, texts, args)) return f;
    return nullptr;
}

std::string signature(const rt::String& name, const std::vector<rt::Param>& params) {
    std::string s = name.to_utf8() + "(";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i) s += ", ";
        if (params[i].by_ref) s += "ref ";
        s += rt::type_name(params[i].type);
    }
    return s + ")";
}

/// Where the count fits, names the first argument the form refuses, by position and text, and why.
void tell_refused_argument(const rt::String& name, const std::vector<rt::Param>& params,
                           const std::vector<std::string>& texts, std::ostream& err) {
    // With a different count no single argument is to blame; the list of signatures the caller
    // prints already shows the mismatch.
    if (params.size() != texts.size()) return;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // This is the same conversion that convert uses, so the argument named here is the one
        // that made the overload fail.
        if (argument_from_text(texts[i], params[i].type)) continue;
        err << "  " << signature(name, params) << ": argument " << i + 1 << " \"" << texts[i] << "\" "
            << argument_problem(texts[i], params[i].type) << "\n";
        return;
    }
}

/// Runs a call with the host's error hook, runs posted events to idle and prints the result and the
/// by-reference values.
int run_call(const rt::String& class_name, const rt::String& name, const std::vector<rt::Param>& params,
             rt::Type result_type, std::vector<rt::Value>& values, const std::function<rt::Value()>& body,
             std::ostream& out, std::ostream& err) {
    rt::Runtime& runtime = rt::runtime();
    print_script_errors(runtime, err);
    // Errors are counted from here, so those of earlier work do not affect this call's exit code.
    const auto errors_before = runtime.error_count();
    rt::Value result;
    bool finished = false;
    try {
        result = body();
        // Reached only when the body returned normally; after a script error or a halt there is no
        // result to print.
        finished = true;
    } catch (const rt::ScriptError& e) {
        runtime.report(e, class_name, name);
    } catch (const rt::HaltRequest&) {
        runtime.finish_halt();  // the application ended inside the function: nothing more runs or prints
    }
    // Events the function posted run before anything is printed, so the by-reference values below
    // are read after them. This step is also reached after a script error.
    runtime.run_posted();
    // The hook was set up with the caller's err stream, so it is removed before the call returns.
    runtime.set_error_hook(nullptr);

    if (finished) {
        // A function without a result prints no line for it. By-reference values follow in
        // parameter order, one to a line, so a script can tell them apart by position.
        if (result_type != rt::Type::None) out << value_text(result) << "\n";
        for (std::size_t i = 0; i < params.size(); ++i)
            if (params[i].by_ref) out << value_text(values[i]) << "\n";
    }
    // The count is compared after the posted events, so an error in one of them can give
    // kScriptError although the result was printed.
    return runtime.error_count() != errors_before ? kScriptError : kSuccess;
}

/// `CLASS.FUNCTION`: a new instance of the class, the function called on it, then the instance destroyed.
int call_object_function(const rt::Registry& registry, const std::vector<std::string>& args, std::size_t dot,
                         std::ostream& out, std::ostream& err) {
    const rt::String class_name = rt::String::from_utf8(args[0].substr(0, dot));
    const rt::String name = rt::String::from_utf8(args[0].substr(dot + 1));
    rt::Runtime& runtime = rt::runtime();
    // rt::create gets only a name, so the runtime must know the registry before the class can be
    // looked up.
    runtime.set_registry(&registry);
    rt::Ref<rt::Object> object = rt::create(class_name);
    if (object.is_null()) {
        err << "no class named " << args[0].substr(0, dot) << " is registered\n";
        return kLoadOrUsageError;
    }
    const std::vector<std::string> texts(args.begin() + 1, args.end());
    std::vector<rt::Value> values;
    const rt::Callable* f = nullptr;
    // The test of f comes first: once an overload fits, no later one is converted, which would
    // overwrite the chosen values.
    for (const rt::Callable* c : object->class_def().functions(name))
        if (!f && convert(c->params, texts, values)) f = c;
    if (!f) {
        err << "the arguments fit no function " << args[0] << ":";
        for (const rt::Callable* c : object->class_def().functions(name)) err << " " << signature(c->name, c->params);
        err << "\n";
        for (const rt::Callable* c : object->class_def().functions(name))
            tell_refused_argument(c->name, c->params, texts, err);
        // The instance exists before the overload is chosen, so the refusal path has to destroy it
        // as well.
        rt::destroy(object);
        return kLoadOrUsageError;
    }
    // The lambda refers to the local object and values; run_call finishes with it before it
    // returns, so the object is destroyed only afterwards.
    const auto body = [&] { return f->invoke(*object, values); };
    const int code = run_call(object->class_name(), f->name, f->params, f->result, values, body, out, err);
    rt::destroy(object);
    return code;
}

}  // namespace

std::optional<rt::Value> argument_from_text(const std::string& text, rt::Type type) {
    const rt::String s = rt::String::from_utf8(text);
    const bool number = rt::text::is_number(s);
    switch (type) {
        // A parameter of type Any gets the text as a string, even when it looks like a number or a
        // truth value.
        case rt::Type::Any:
        case rt::Type::String: return rt::Value(s);
        case rt::Type::Boolean:
            // Capital letters are accepted too: "TRUE" and "True" both match. Other spellings such
            // as "1" or "yes" are refused.
            if (ascii_equal(text, "true")) return rt::Value(true);
            if (ascii_equal(text, "false")) return rt::Value(false);
            return std::nullopt;
        // A number outside the parameter's type is no argument of it (never wrapped or cut).
        case rt::Type::Integer: return number ? integer_argument<std::int16_t>(text, s) : std::nullopt;
        case rt::Type::Long: return number ? integer_argument<std::int32_t>(text, s) : std::nullopt;
        // The lower bound of an unsigned type is 0, so "-1" is refused rather than wrapped to
        // 65535.
        case rt::Type::UInt: return number ? integer_argument<std::uint16_t>(text, s) : std::nullopt;
        case rt::Type::ULong: return number ? integer_argument<std::uint32_t>(text, s) : std::nullopt;
        case rt::Type::Real: {
            if (!number) return std::nullopt;
            const auto d = finite_number(text, s);
            return d ? std::optional<rt::Value>(rt::Value(*d)) : std::nullopt;
        }
        case rt::Type::Decimal: {
            if (!number) return std::nullopt;
            // Converted straight from the text, not by way of a double, which cannot hold most
            // decimal fractions exactly.
            const rt::Decimal d = rt::text::to_dec(s);
            // As with doubles, a zero from a text with a nonzero digit means the number did not
            // fit, and it is refused.
            if (d.is_null() || (d == rt::Decimal(0) && names_nonzero(text))) return std::nullopt;
            return rt::Value(d);
        }
        default: return std::nullopt;  // dates, blobs, objects and arrays have no command-line form
    }
}

std::string value_text(const rt::Value& v) {
    // Null is dealt with first, so the visitor below only formats real values.
    if (v.is_null()) return "null";
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            // bool has to be tested before the integral types, since C++ counts it as one of them
            // and it would print as 1 or 0.
            if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
            else if constexpr (std::is_integral_v<T>) return std::to_string(x);
            else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, rt::Decimal>)
                return rt::text::to_text(x).to_utf8();
            else if constexpr (std::is_same_v<T, rt::String>) return x.to_utf8();
            else if constexpr (std::is_same_v<T, rt::Date>) return rt::text::to_text(x, u"yyyy-mm-dd").to_utf8();
            else if constexpr (std::is_same_v<T, rt::Time>) return rt::text::to_text(x, u"hh:mm:ss").to_utf8();
            else if constexpr (std::is_same_v<T, rt::DateTime>)
                return rt::text::to_text(x, u"yyyy-mm-dd hh:mm:ss").to_utf8();
            else if constexpr (std::is_same_v<T, rt::Blob>) return "blob of " + std::to_string(x.size()) + " bytes";
            else if constexpr (std::is_same_v<T, std::shared_ptr<rt::Object>>) return "object";
            else if constexpr (std::is_same_v<T, std::shared_ptr<rt::ValueArray>>)
                return "array of " + std::to_string(x ? x->size() : 0) + " entries";
            else return "";
        },
        v.storage());
}

int call_command(const rt::Registry& registry, const std::vector<std::string>& args, std::ostream& out,
                 std::ostream& err) {
    if (args.empty()) {
        err << "usage: host call FUNCTION|CLASS.FUNCTION ARG...\n";
        return kLoadOrUsageError;
    }
    // Only a dot with something before it marks a class. A name that starts with a dot is looked
    // up as a global function.
    if (const auto dot = args[0].find('.'); dot != std::string::npos && dot > 0)
        return call_object_function(registry, args, dot, out, err);
    const rt::String name = rt::String::from_utf8(args[0]);
    const auto overloads = registry.functions(name);
    if (overloads.empty()) {
        err << "no global function named " << args[0] << " is registered\n";
        return kLoadOrUsageError;
    }
    const std::vector<std::string> texts(args.begin() + 1, args.end());
    std::vector<rt::Value> values;
    const rt::FunctionInfo* f = choose(overloads, texts, values);
    // A form that fits but has no body cannot be called and is refused as well. In that case no
    // argument is named below, since all of them were accepted.
    if (!f || !f->body) {
        err << "the arguments fit no form of " << args[0] << ":";
        for (const auto* o : overloads) err << " " << signature(o->name, o->params);
        err << "\n";
        if (!f)
            for (const auto* o : overloads) tell_refused_argument(o->name, o->params, texts, err);
        return kLoadOrUsageError;
    }

    // Set before the call so that names the function looks up at run time are found in the same
    // registry.
    rt::runtime().set_registry(&registry);
    // A global function has no class, so errors are reported with an empty class name. Capturing
    // values by reference lets run_call print what the function stored in its by-reference
    // parameters.
    return run_call(
        u"", f->name, f->params, f->result, values, [&] { return f->body(values); }, out, err);
}

}  // namespace host
