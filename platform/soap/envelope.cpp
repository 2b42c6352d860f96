// Building request envelopes and reading responses with pugixml.
#include "platform/soap/envelope.h"

#include <cstdint>
#include <pugixml.hpp>

#include "platform/runtime/object/value_traits.h"
#include "platform/soap/soap_error.h"

namespace soap {

namespace {

/// Elements nest at most this deep in a response that is read.
constexpr int kMaxDepth = 64;

struct StringWriter final : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

/// True when every character can stand in an XML 1.0 document.
bool xml_chars(std::u16string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) return false;
        if (c == 0xFFFE || c == 0xFFFF) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return false;
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

bool xml_chars(std::string_view utf8) {
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) return false;
    }
    return true;
}

std::string_view local_name(pugi::xml_node e) {
    const std::string_view name = e.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// The namespace URI of a prefix as seen at `e` ("" when unbound).
std::string_view namespace_of_prefix(pugi::xml_node e, std::string_view prefix) {
    const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    for (pugi::xml_node n = e; n && n.type() == pugi::node_element; n = n.parent())
        if (pugi::xml_attribute a = n.attribute(attribute.c_str())) return a.value();
    return {};
}

std::string_view namespace_of(pugi::xml_node e) {
    const std::string_view name = e.name();
    const auto colon = name.find(':');
    return namespace_of_prefix(e, colon == std::string_view::npos ? std::string_view() : name.substr(0, colon));
}

bool is(pugi::xml_node e, std::string_view local, std::string_view ns) {
    return e.type() == pugi::node_element && local_name(e) == local && namespace_of(e) == ns;
}

/// The text directly inside an element (its text and CDATA children joined).
std::string text_of(pugi::xml_node e) {
    std::string out;
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    return out;
}

bool is_nil(pugi::xml_node e) {
    for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        const auto colon = name.find(':');
        if (colon == std::string_view::npos || name.substr(colon + 1) != "nil") continue;
        if (namespace_of_prefix(e, name.substr(0, colon)) != kSchemaInstanceNamespace) continue;
        const std::string_view v = a.value();
        return v == "true" || v == "1";
    }
    return false;
}

pugi::xml_node child_named(pugi::xml_node parent, std::string_view local) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && local_name(c) == local) return c;
    return {};
}

Reading unusable(std::string problem) {
    Reading r;
    r.problem = std::move(problem);
    return r;
}

/// The text of one argument for a parameter of an XML Schema type; null for a null argument.
std::optional<std::string> argument_text(const Operation& op, const Part& p, const rt::Value& v) {
    const std::string where = op.name + ": " + p.element;
    if (p.type == "string") {
        if (v.type() != rt::Type::String && v.type() != rt::Type::Any && v.type() != rt::Type::None)
            raise_error(where + " takes a string");
        if (v.is_null()) return std::nullopt;
        const rt::String& s = v.get<rt::String>();
        if (!xml_chars(s.view())) raise_error(where + " holds a character that XML cannot carry");
        return s.to_utf8();
    }
    if (v.is_null()) return std::nullopt;
    if (p.type == "int") return std::to_string(rt::ValueTraits<std::int32_t>::from(v));
    if (p.type == "boolean") return rt::ValueTraits<bool>::from(v) ? "true" : "false";
    raise_error(where + " has the type " + p.prefix + ":" + p.type + ", which the client cannot send");
}

}  // namespace

std::string build_request(const Operation& op, const PrefixTable& prefixes, const std::vector<rt::Value>& args) {
    if (args.size() != op.params.size())
        raise_error(op.name + " takes " + std::to_string(op.params.size()) + " arguments, not " +
                    std::to_string(args.size()));
    if (!xml_chars(op.wrapper_namespace)) raise_error(op.name + ": the namespace holds a control character");

    std::vector<std::optional<std::string>> texts;
    bool any_nil = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Part& p = op.params[i];
        if (p.direction != "in") raise_error(op.name + ": " + p.element + " is not an input");
        const auto ns = prefixes.find(p.prefix);
        if (ns == prefixes.end() || ns->second != kSchemaNamespace)
            raise_error(op.name + ": the type prefix " + p.prefix + " of " + p.element + " is not XML Schema");
        texts.push_back(argument_text(op, p, args[i]));
        any_nil = any_nil || !texts.back();
    }

    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node envelope = doc.append_child("soap:Envelope");
    envelope.append_attribute("xmlns:soap") = kEnvelopeNamespace;
    if (any_nil) envelope.append_attribute("xmlns:xsi") = kSchemaInstanceNamespace;
    pugi::xml_node wrapper = envelope.append_child("soap:Body").append_child(op.wrapper.c_str());
    wrapper.append_attribute("xmlns") = op.wrapper_namespace.c_str();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        pugi::xml_node e = wrapper.append_child(op.params[i].element.c_str());
        if (texts[i])
            e.text().set(texts[i]->c_str());
        else
            e.append_attribute("xsi:nil") = "true";
    }
    StringWriter writer;
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    // A raw carriage return can only come from a text here; as a reference it survives the reader's line-end
    // normalisation.
    std::string out;
    out.reserve(writer.out.size());
    for (const char c : writer.out) {
        if (c == '\r')
            out += "&#13;";
        else
            out += c;
    }
    return out;
}

Reading read_response(std::string_view body, const Operation& op) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(body.data(), body.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_auto);
    if (!parsed)
        return unusable("the response is not well-formed XML (" + std::string(parsed.description()) + " at byte " +
                        std::to_string(parsed.offset) + ")");
    // A SOAP message carries no document type declaration; one is refused rather than read, so no entity
    // it declares is ever expanded.
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_doctype) return unusable("the response carries a document type declaration");

    const pugi::xml_node envelope = doc.document_element();
    if (!is(envelope, "Envelope", kEnvelopeNamespace)) return unusable("the response is not a SOAP 1.1 envelope");
    pugi::xml_node body_element;
    for (pugi::xml_node c = envelope.first_child(); c; c = c.next_sibling())
        if (is(c, "Body", kEnvelopeNamespace)) body_element = c;
    if (!body_element) return unusable("the response envelope has no body");

    for (pugi::xml_node c = body_element.first_child(); c; c = c.next_sibling()) {
        if (!is(c, "Fault", kEnvelopeNamespace)) continue;
        Reading r;
        r.kind = Reading::Kind::Fault;
        r.fault_code = text_of(child_named(c, "faultcode"));
        r.fault_text = text_of(child_named(c, "faultstring"));
        return r;
    }

    if (op.result.element.empty()) {
        Reading r;
        r.kind = Reading::Kind::Result;
        return r;
    }
    // Depth-first through the body, without recursion and no deeper than kMaxDepth.
    int depth = 1;
    for (pugi::xml_node n = body_element.first_child(); n && n != body_element;) {
        if (depth > kMaxDepth) return unusable("the response nests its elements too deep");
        if (n.type() == pugi::node_element && local_name(n) == op.result.element &&
            namespace_of(n) == op.result_namespace) {
            Reading r;
            r.kind = Reading::Kind::Result;
            r.result = is_nil(n) ? rt::String::null() : rt::String::from_utf8(text_of(n));
            return r;
        }
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        while (n != body_element && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (n == body_element) break;
        n = n.next_sibling();
    }
    return unusable("the response has no " + op.result.element + " element in " + op.result_namespace);
}

}  // namespace soap
