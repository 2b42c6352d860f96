// SOAP 1.1 envelopes: the request built from an operation and its arguments, the response read for its result.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value/value.h"
#include "platform/soap/operation.h"

namespace soap {

inline constexpr const char* kEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";
inline constexpr const char* kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

/// Namespace prefix -> namespace URI (UTF-8), as the proxy's prefix members hold them.
using PrefixTable = std::map<std::string, std::string, std::less<>>;

/// The request envelope of one call (UTF-8 text). The wrapper element and its children are in the wrapper's
/// namespace; every text is escaped; a null argument is an empty element marked nil. A bad argument count,
/// type or text raises the SOAP script error.
std::string build_request(const Operation& op, const PrefixTable& prefixes, const std::vector<rt::Value>& args);

/// What a response body says.
struct Reading {
    enum class Kind { Result, Fault, Unusable };
    Kind kind = Kind::Unusable;
    rt::String result;       // Result: the result element's text (null when marked nil)
    std::string fault_code;  // Fault
    std::string fault_text;
    std::string problem;  // Unusable: why
};

/// Elements nest at most this deep in a response that is read (the envelope is at depth 1).
inline constexpr int kMaxResponseDepth = 64;

/// Reads a response body, decoded by the encoding it declares (see decode_answer): a fault anywhere in the
/// body, else the first result element of the operation in its namespace. A body that does not decode, holds
/// a character XML forbids or an undefined entity, has a document type declaration, nests deeper than
/// kMaxResponseDepth, is not well-formed, or whose result holds an element, is unusable.
Reading read_response(std::string_view body, const Operation& op, std::string_view content_type = {});

}  // namespace soap
