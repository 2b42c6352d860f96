// Registration of the libraries' classes, functions and DataWindow objects, with the duplicate-name rule.
#include "platform/runtime/object/registry.h"

#include <algorithm>

#include "platform/runtime/value/ascii.h"

namespace rt {

// The registry's maps are all keyed by this form, so a lookup must fold its name the same way.
std::u16string fold_name(std::u16string_view name) { return ascii_folded(name); }

// Everything added from now on belongs to this library, until the next call.
void Registry::begin_library(const std::string& library) {
    current_ = library;
    if (std::find(libraries_.begin(), libraries_.end(), library) == libraries_.end()) libraries_.push_back(library);
}

// Classes, functions and dataobjects share one set of names: a class Foo and a dataobject foo
// collide, even within one library. The add methods claim first, so a refused name leaves no trace
// in the other containers.
void Registry::claim(const String& name, const std::string& kind) {
    if (name.empty()) throw RegistrationError("library " + current_ + " registers a " + kind + " without a name");
    const auto key = fold_name(name.view());
    auto it = owners_.find(key);
    if (it != owners_.end()) {
        // Repeating a name is allowed only for functions of the same library; their parameter
        // lists are not compared here.
        const bool overload = kind == "function" && it->second.kind == "function" && it->second.library == current_;
        if (!overload)
            throw RegistrationError("name " + name.to_utf8() + " is registered by library " + it->second.library +
                                    " and again by library " + current_);
        return;
    }
    owners_.emplace(key, Entry{kind, current_});
}

void Registry::add_function(FunctionInfo f) {
    claim(f.name, "function");
    order_.emplace_back(current_, "function " + f.name.to_utf8());
    functions_[fold_name(f.name.view())].push_back(std::move(f));
}

void Registry::add_class(ClassInfo c) {
    claim(c.name, "class");
    order_.emplace_back(current_, "class " + c.name.to_utf8());
    // The key is taken before c is moved into the map.
    const auto key = fold_name(c.name.view());
    classes_.emplace(key, std::move(c));
}

void Registry::add_dataobject(const String& name, const String& syntax) {
    claim(name, "dataobject");
    order_.emplace_back(current_, "dataobject " + name.to_utf8());
    dataobjects_.emplace(fold_name(name.view()), syntax);
}

// The pointers refer to elements of a stored vector, so adding another overload of the name or
// removing its library can leave them dangling.
std::vector<const FunctionInfo*> Registry::functions(const String& name) const {
    std::vector<const FunctionInfo*> out;
    auto it = functions_.find(fold_name(name.view()));
    if (it != functions_.end())
        for (const auto& f : it->second) out.push_back(&f);
    return out;
}

// An unknown name gives null, not an empty list.
const std::vector<FunctionInfo>* Registry::find_functions(const String& name) const {
    auto it = functions_.find(fold_name(name.view()));
    return it == functions_.end() ? nullptr : &it->second;
}

const ClassInfo* Registry::find_class(const String& name) const {
    auto it = classes_.find(fold_name(name.view()));
    return it == classes_.end() ? nullptr : &it->second;
}

const String* Registry::find_dataobject(const String& name) const {
    auto it = dataobjects_.find(fold_name(name.view()));
    return it == dataobjects_.end() ? nullptr : &it->second;
}

// Lines come in registration order, with one line for each overload.
std::vector<std::string> Registry::entries_of(const std::string& library) const {
    std::vector<std::string> out;
    for (const auto& [lib, line] : order_)
        if (lib == library) out.push_back(line);
    return out;
}

// A name has a single owning library, so erasing its key from all three maps removes just this
// library's entry, with all overloads of a function. Afterwards another library can claim the
// name.
void Registry::remove_library(const std::string& library) {
    for (auto it = owners_.begin(); it != owners_.end();) {
        if (it->second.library != library) {
            ++it;
            continue;
        }
        // The owners_ entry goes last because it->first is the key used for the other maps.
        functions_.erase(it->first);
        classes_.erase(it->first);
        dataobjects_.erase(it->first);
        it = owners_.erase(it);
    }
    std::erase_if(order_, [&](const auto& e) { return e.first == library; });
    std::erase(libraries_, library);
}

}  // namespace rt
