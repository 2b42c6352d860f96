// Reading operation descriptors.
#include "platform/soap/operation.h"

namespace soap {

namespace {

// Strips spaces and tabs from both ends; a line break stays and makes the later name check fail.
// The result is a view into the argument's characters, so they must outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

/// "PFX:TYPE NAME" into a part.
std::optional<Part> typed_element(std::string_view text) {
    text = trim(text);
    // The first blank ends the type, and further blanks before the name are trimmed: "s:int
    // Count" gives "s:int" and "Count". A tab alone does not separate the two.
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view type = text.substr(0, blank);
    const std::string_view element = trim(text.substr(blank + 1));
    // The split is at the first colon. A second one stays in the type and fails the name check, so
    // "a:b:c Name" is refused.
    const auto colon = type.find(':');
    if (colon == std::string_view::npos || !is_xml_name(type.substr(0, colon)) ||
        !is_xml_name(type.substr(colon + 1)) || !is_xml_name(element))
        return std::nullopt;
    return Part{"", std::string(type.substr(0, colon)), std::string(type.substr(colon + 1)), std::string(element)};
}

/// "[in] PFX:TYPE NAME" into a parameter.
std::optional<Part> parameter(std::string_view text) {
    text = trim(text);
    // A parameter without brackets counts as "in".
    std::string direction = "in";
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        direction = std::string(trim(text.substr(1, close - 1)));
        if (direction != "in" && direction != "out" && direction != "inout") return std::nullopt;
        text.remove_prefix(close + 1);
    }
    auto part = typed_element(text);
    if (part) part->direction = std::move(direction);
    return part;
}

}  // namespace

bool is_xml_name(std::string_view name) {
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Bytes from 0x80 up count as letters, so UTF-8 names pass without being decoded. The cast
        // to unsigned char matters, since a signed char would be negative there.
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
        const bool later = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && !(i > 0 && later)) return false;
    }
    return true;
}

std::optional<Operation> parse_operation(std::string_view d) {
    Operation op;
    const auto open = d.find('(');
    const auto close = d.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
    op.name = std::string(trim(d.substr(0, open)));
    if (!is_xml_name(op.name)) return std::nullopt;

    const std::string_view params = trim(d.substr(open + 1, close - open - 1));
    // Running while from <= size gives a trailing comma one more, empty piece, which parameter()
    // refuses: in "s:int A," the comma is at 7, from becomes 8, the size, and the text is
    // rejected. Without a trailing comma, from ends at size + 1. An empty list skips the loop.
    for (std::size_t from = 0; !params.empty() && from <= params.size();) {
        auto comma = params.find(',', from);
        if (comma == std::string_view::npos) comma = params.size();
        auto p = parameter(params.substr(from, comma - from));
        if (!p) return std::nullopt;
        op.params.push_back(std::move(*p));
        from = comma + 1;
    }

    std::string_view rest = d.substr(close + 1);
    const auto at = rest.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view returns = trim(rest.substr(0, at));
    if (!returns.empty()) {
        // The text was trimmed, so a bare "return" lacks the seventh character and is refused, as
        // is any other word here.
        if (returns.substr(0, 7) != "return ") return std::nullopt;
        auto r = typed_element(returns.substr(7));
        if (!r) return std::nullopt;
        op.result = std::move(*r);
    }
    rest.remove_prefix(at + 1);

    const auto at2 = rest.find('@');
    if (at2 == std::string_view::npos) return std::nullopt;
    // The namespaces and the action are stored as written, neither trimmed nor checked; blanks
    // around them become part of the value.
    op.result_namespace = std::string(rest.substr(0, at2));
    rest.remove_prefix(at2 + 1);
    const auto star = rest.find('*');
    // The first two stars divide the tail: "urn:echo/Echo*Echo*urn:echo/" gives action, wrapper
    // and wrapper namespace. A third star would stay in the namespace.
    const auto star2 = star == std::string_view::npos ? star : rest.find('*', star + 1);
    if (star2 == std::string_view::npos) return std::nullopt;
    op.soap_action = std::string(rest.substr(0, star));
    op.wrapper = std::string(rest.substr(star + 1, star2 - star - 1));
    op.wrapper_namespace = std::string(rest.substr(star2 + 1));
    if (!is_xml_name(op.wrapper)) return std::nullopt;
    return op;
}

}  // namespace soap
