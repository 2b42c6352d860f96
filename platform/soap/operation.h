// An operation descriptor as a proxy's function carries it, read into its parts.
//
//   OP([in] PFX:TYPE NAME, ...) return PFX:TYPE RESULT@RESULTNS@SOAPACTION*WRAPPER*WRAPPERNS
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soap {

/// One typed element of an operation: a parameter or the result. Texts are UTF-8.
struct Part {
    std::string direction;  // "in", "out", "inout"; "" for the result
    std::string prefix;     // names the type's namespace through the proxy's prefix table
    std::string type;
    std::string element;
};

struct Operation {
    std::string name;
    std::vector<Part> params;
    Part result;  // element "" when the operation answers nothing
    std::string result_namespace;
    std::string soap_action;
    std::string wrapper;
    std::string wrapper_namespace;
};

/// Reads a descriptor; nothing when the text is not one (names that cannot be XML names included).
std::optional<Operation> parse_operation(std::string_view descriptor);

/// True for a name an element can carry: letters, digits, "_", "-", ".", not starting with a digit, "-" or ".".
bool is_xml_name(std::string_view name);

}  // namespace soap
