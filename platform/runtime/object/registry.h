// The registry of classes, global functions and named DataWindow objects that the libraries contribute.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/value/value.h"

namespace rt {

class Object;
class ClassDef;

/// One declared parameter of a function or event.
struct Param {
    String name;
    Type type = Type::Any;
    bool by_ref = false;
    /// For an object parameter: whether an object of some class can be passed (null means any object).
    bool (*accepts)(const Object*) = nullptr;
    /// For an object parameter: its class, so the closest overload wins (null when unknown). A function,
    /// since a class's own table may name the class itself.
    const ClassDef& (*object_class)() = nullptr;
};

/// A global function's code: takes the arguments (by-reference ones are written back in place).
using FunctionBody = std::function<Value(std::vector<Value>& args)>;

/// A global function as a library registers it; several with one name are overloads.
struct FunctionInfo {
    String name;
    std::vector<Param> params;
    Type result = Type::None;
    FunctionBody body;
};

/// A class as a library registers it: its name, its ancestor's name and its table (rt::class_info<T>()).
struct ClassInfo {
    String name;
    String ancestor;
    const ClassDef* def = nullptr;
};

/// A failed registration: a name taken by another library, or a bad entry.
class RegistrationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Registry {
public:
    /// The library whose registrations follow (names its entries in `list` and in errors).
    void begin_library(const std::string& library);
    const std::string& current_library() const { return current_; }

    /// Registers a global function; an overload of a name this library already has is allowed.
    void add_function(FunctionInfo f);
    void add_class(ClassInfo c);
    /// Registers a named DataWindow object by its layout text.
    void add_dataobject(const String& name, const String& syntax);

    /// The overloads of a global function (names match ASCII-case-insensitively); empty when none.
    std::vector<const FunctionInfo*> functions(const String& name) const;
    /// The same overloads without a copy; null when none.
    const std::vector<FunctionInfo>* find_functions(const String& name) const;
    const ClassInfo* find_class(const String& name) const;
    const String* find_dataobject(const String& name) const;

    /// What one library registered, in registration order, as "kind name" lines.
    std::vector<std::string> entries_of(const std::string& library) const;
    /// The libraries in load order.
    const std::vector<std::string>& libraries() const { return libraries_; }

    /// Undoes everything one library registered (a failed load leaves no trace).
    void remove_library(const std::string& library);

private:
    struct Entry {
        std::string kind;  // "function", "class", "dataobject"
        std::string library;
    };
    void claim(const String& name, const std::string& kind);

    std::string current_;
    std::vector<std::string> libraries_;
    std::map<std::u16string, Entry> owners_;                  // folded name -> first owner
    std::vector<std::pair<std::string, std::string>> order_;  // (library, "kind name")
    std::map<std::u16string, std::vector<FunctionInfo>> functions_;
    std::map<std::u16string, ClassInfo> classes_;
    std::map<std::u16string, String> dataobjects_;
};

/// Folds ASCII letters to lower case; other code units stay (names match ASCII-case-insensitively).
std::u16string fold_name(std::u16string_view name);

}  // namespace rt

/// The one entry point every library exports.
extern "C" int rt_library_register(rt::Registry& registry);
