// Building request envelopes and reading responses with pugixml.
#include "platform/soap/envelope.h"

#include <cstdint>
#include <pugixml.hpp>

#include "platform/runtime/object/value_traits.h"
#include "platform/runtime/value/utf8.h"
#include "platform/soap/answer_decoding.h"
#include "platform/soap/soap_error.h"

namespace soap {

namespace {

// Collects what doc.save hands over, which may come in several pieces.
struct StringWriter final : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

/// True when every character can stand in an XML 1.0 document.
bool xml_chars(std::u16string_view s) { return forbidden_character_at(s) == std::u16string_view::npos; }

// Looks for control bytes only; bytes from 0x80 up, the parts of longer UTF-8 characters, pass
// without a check.
bool xml_chars(std::string_view utf8) {
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) return false;
    }
    return true;
}

// The view points into the node's own name, so it is valid only as long as the document.
std::string_view local_name(pugi::xml_node e) {
    const std::string_view name = e.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// The namespace URI of a prefix as seen at `e` ("" when unbound).
std::string_view namespace_of_prefix(pugi::xml_node e, std::string_view prefix) {
    const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    // Walks outwards, so the nearest declaration wins, and a nearer xmlns="" hides an outer
    // default namespace. The walk ends at the document node, which is not an element.
    for (pugi::xml_node n = e; n && n.type() == pugi::node_element; n = n.parent())
        if (pugi::xml_attribute a = n.attribute(attribute.c_str())) return a.value();
    return {};
}

std::string_view namespace_of(pugi::xml_node e) {
    // A name without a colon takes the default namespace: the empty prefix makes the lookup search
    // for xmlns itself.
    const std::string_view name = e.name();
    const auto colon = name.find(':');
    return namespace_of_prefix(e, colon == std::string_view::npos ? std::string_view() : name.substr(0, colon));
}

// Compares the namespace URI and never the prefix, so a server may bind any prefix to the envelope
// namespace.
bool is(pugi::xml_node e, std::string_view local, std::string_view ns) {
    return e.type() == pugi::node_element && local_name(e) == local && namespace_of(e) == ns;
}

/// The text directly inside an element (its text and CDATA children joined).
std::string text_of(pugi::xml_node e) {
    // Text inside nested elements is left out, and a null node gives "".
    std::string out;
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    return out;
}

bool is_nil(pugi::xml_node e) {
    for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        const auto colon = name.find(':');
        // An attribute without a prefix is in no namespace, so a bare nil does not count.
        if (colon == std::string_view::npos || name.substr(colon + 1) != "nil") continue;
        if (namespace_of_prefix(e, name.substr(0, colon)) != kSchemaInstanceNamespace) continue;
        const std::string_view v = a.value();
        return v == "true" || v == "1";
    }
    return false;
}

// Ignores the namespace; it serves for faultcode and faultstring, which SOAP 1.1 leaves
// unqualified. Answers a null node when there is no such child.
pugi::xml_node child_named(pugi::xml_node parent, std::string_view local) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && local_name(c) == local) return c;
    return {};
}

/// A character XML 1.0 allows in a document.
bool xml_char(std::uint32_t c) {
    // The gaps between the ranges are the surrogates D800 to DFFF and the two values FFFE and
    // FFFF.
    return c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

/// The character a reference's name stands for ("#65", "#x41", "amp"); nothing for a name XML does not
/// define without a document type, or a number that is not an XML character.
std::optional<std::uint32_t> referenced(std::string_view name) {
    if (name == "lt") return '<';
    if (name == "gt") return '>';
    if (name == "amp") return '&';
    if (name == "apos") return '\'';
    if (name == "quot") return '"';
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    // XML allows just the small x here. In "#X41" the X is read as a decimal digit and refused.
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (const char d : digits) {
        int v = -1;
        if (d >= '0' && d <= '9') v = d - '0';
        else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
        if (v < 0) return std::nullopt;
        // "#x41" gives 4, then 4 * 16 + 1 = 65. Testing the limit after each digit keeps the value
        // at most 0x10FFFF before the next multiplication, so 32 bits cannot overflow however many
        // digits follow.
        value = value * (hex ? 16u : 10u) + static_cast<std::uint32_t>(v);
        if (value > 0x10FFFF) return std::nullopt;
    }
    // Refuses numbers within range that are still no XML character, such as 0 or a surrogate.
    if (!xml_char(value)) return std::nullopt;
    return value;
}

/// Replaces the references in a text or attribute value by their characters; the problem when one is not
/// a defined entity, not an allowed character, or a "&" stands alone.
std::string resolve_references(std::string_view raw, std::string& out) {
    // out is reused between calls, so raw must not point into it.
    out.clear();
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t amp = raw.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(raw.substr(i));
            break;
        }
        out.append(raw.substr(i, amp - i));
        const std::size_t semicolon = raw.find(';', amp);
        // No name or number of a reference is this long.
        if (semicolon == std::string_view::npos || semicolon - amp > 40)
            return "the response holds a \"&\" that starts no reference";
        const std::string_view name = raw.substr(amp + 1, semicolon - amp - 1);
        const auto c = referenced(name);
        if (!c) {
            if (!name.empty() && name[0] == '#')
                return "the response refers to the character " + std::string(name) + ", which XML forbids";
            return "the response uses the undefined entity &" + std::string(name) + ";";
        }
        rt::append_utf8(out, static_cast<char32_t>(*c));
        // Goes on after the semicolon, so a character just produced is never read again:
        // "&amp;lt;" becomes the text "&lt;" and not "<".
        i = semicolon + 1;
    }
    return {};
}

/// Checks the depth of every element and resolves the references of every text and attribute, without
/// recursion; the problem found, "" when there is none.
std::string resolve_document(pugi::xml_document& doc) {
    std::string resolved;
    int depth = 0;
    // Visits nodes in document order. depth is the number of elements around the current node: 0
    // for the root element, so depth + 1 is its level, and an element at exactly kMaxResponseDepth
    // is still accepted.
    for (pugi::xml_node n = doc.first_child(); n;) {
        if (n.type() == pugi::node_element) {
            if (depth + 1 > kMaxResponseDepth) return "the response nests its elements too deep";
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
                if (std::string problem = resolve_references(a.value(), resolved); !problem.empty()) return problem;
                a.set_value(resolved.c_str(), resolved.size());
            }
        } else if (n.type() == pugi::node_pcdata) {
            // CDATA sections are passed over on purpose of their meaning: in them a "&" is an
            // ordinary character.
            if (std::string problem = resolve_references(n.value(), resolved); !problem.empty()) return problem;
            n.set_value(resolved.c_str(), resolved.size());
        }
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        // Climbs to the nearest node that has a next sibling, taking back one level per step. For
        // a root with a single child, it climbs from the child to the root, then to the document,
        // and ends there.
        while (n && !n.next_sibling()) {
            n = n.parent();
            --depth;
            if (n == doc) return {};
        }
        if (n) n = n.next_sibling();
    }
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
    // A string parameter takes no number or other typed value, while int and boolean go through
    // the runtime's own conversions. A null argument gives nullopt, which build_request writes as
    // xsi:nil.
    if (p.type == "string") {
        if (v.type() != rt::Type::String && v.type() != rt::Type::Any && v.type() != rt::Type::None)
            raise_error(where + " takes a string");
        if (v.is_null()) return std::nullopt;
        const rt::String& s = v.get<rt::String>();
        // Checked on the UTF-16 text, so a lone surrogate is refused before the conversion to
        // UTF-8.
        if (!xml_chars(s.view())) raise_error(where + " holds a character that XML cannot carry");
        return s.to_utf8();
    }
    if (v.is_null()) return std::nullopt;
    if (p.type == "int") return std::to_string(rt::ValueTraits<std::int32_t>::from(v));
    if (p.type == "boolean") return rt::ValueTraits<bool>::from(v) ? "true" : "false";
    // No return follows, so this relies on raise_error leaving by an exception.
    raise_error(where + " has the type " + p.prefix + ":" + p.type + ", which the client cannot send");
}

}  // namespace

std::string build_request(const Operation& op, const PrefixTable& prefixes, const std::vector<rt::Value>& args) {
    // The loops below use one index for both arguments and parameters, so the counts must agree
    // first.
    if (args.size() != op.params.size())
        raise_error(op.name + " takes " + std::to_string(op.params.size()) + " arguments, not " +
                    std::to_string(args.size()));
    if (!xml_chars(op.wrapper_namespace)) raise_error(op.name + ": the namespace holds a control character");

    std::vector<std::optional<std::string>> texts;
    // All arguments are checked and converted before the document is begun; any_nil then tells
    // whether the envelope has to declare the xsi prefix.
    bool any_nil = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Part& p = op.params[i];
        if (p.direction != "in") raise_error(op.name + ": " + p.element + " is not an input");
        // The type names compared in argument_text mean XML Schema types just when their prefix is
        // bound to that namespace, so the binding is checked first.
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
    // Set as the default namespace, so the unprefixed parameter elements below inherit it.
    wrapper.append_attribute("xmlns") = op.wrapper_namespace.c_str();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        pugi::xml_node e = wrapper.append_child(op.params[i].element.c_str());
        // Tests for presence and not for length: an empty string gives an empty element, a null
        // argument the nil attribute.
        if (texts[i]) e.text().set(texts[i]->c_str());
        else e.append_attribute("xsi:nil") = "true";
    }
    StringWriter writer;
    // Raw format adds no indentation or line breaks of its own.
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    // A raw carriage return can only come from a text here; as a reference it survives the reader's line-end
    // normalisation.
    std::string out;
    out.reserve(writer.out.size());
    for (const char c : writer.out) {
        // Without this, the text "a\r\nb" would reach the server's parser as "a\nb".
        if (c == '\r') out += "&#13;";
        else out += c;
    }
    return out;
}

Reading read_response(std::string_view body, const Operation& op, std::string_view content_type) {
    const DecodedAnswer decoded = decode_answer(body, content_type);
    if (!decoded.problem.empty()) return unusable(decoded.problem);
    // References are resolved here, strictly, rather than by the parser, which passes unknown ones through.
    pugi::xml_document doc;
    // Switching parse_escapes off leaves references as written for resolve_document. parse_doctype
    // keeps a document type as a node, which the parser would otherwise drop silently and the
    // check below would miss. UTF-8 is forced because the bytes are already converted, whatever
    // encoding their declaration still names.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(decoded.utf8.data(), decoded.utf8.size(),
                        (pugi::parse_default | pugi::parse_doctype) & ~pugi::parse_escapes, pugi::encoding_utf8);
    if (!parsed)
        return unusable("the response is not well-formed XML (" + std::string(parsed.description()) + " at byte " +
                        std::to_string(parsed.offset) + ")");
    // A SOAP message carries no document type declaration; one is refused rather than read, so no entity
    // it declares is ever expanded.
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_doctype) return unusable("the response carries a document type declaration");
    // Must run before names and values are compared, since a namespace URI may itself contain
    // references.
    if (std::string problem = resolve_document(doc); !problem.empty()) return unusable(problem);

    const pugi::xml_node envelope = doc.document_element();
    // A SOAP 1.2 envelope has another namespace and is refused here as well.
    if (!is(envelope, "Envelope", kEnvelopeNamespace)) return unusable("the response is not a SOAP 1.1 envelope");
    pugi::xml_node body_element;
    for (pugi::xml_node c = envelope.first_child(); c; c = c.next_sibling())
        if (is(c, "Body", kEnvelopeNamespace)) body_element = c;
    if (!body_element) return unusable("the response envelope has no body");

    // Faults are looked for before the result, so a fault wins when the body holds both.
    for (pugi::xml_node c = body_element.first_child(); c; c = c.next_sibling()) {
        if (!is(c, "Fault", kEnvelopeNamespace)) continue;
        Reading r;
        r.kind = Reading::Kind::Fault;
        // A missing faultcode or faultstring leaves an empty text; the answer still counts as a
        // fault.
        r.fault_code = text_of(child_named(c, "faultcode"));
        r.fault_text = text_of(child_named(c, "faultstring"));
        return r;
    }

    // For an operation that returns nothing, a body without a fault is success, and its content is
    // not looked at.
    if (op.result.element.empty()) {
        Reading r;
        r.kind = Reading::Kind::Result;
        return r;
    }
    // Depth-first through the body, without recursion (the depth was bounded above).
    for (pugi::xml_node n = body_element.first_child(); n && n != body_element;) {
        // The first element matching in both name and namespace is taken, at any depth; the name
        // of the response wrapper around it is not checked.
        if (n.type() == pugi::node_element && local_name(n) == op.result.element &&
            namespace_of(n) == op.result_namespace) {
            for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element)
                    return unusable("the result " + op.result.element + " holds the element " +
                                    rt::excerpt(c.name(), kShownCharacters) + " where a text was expected");
            Reading r;
            r.kind = Reading::Kind::Result;
            // A nil mark wins over any text inside. An element that is empty but not nil gives an
            // empty string, not null.
            r.result = is_nil(n) ? rt::String::null() : rt::String::from_utf8(text_of(n));
            return r;
        }
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != body_element && !n.next_sibling()) n = n.parent();
        // Back at the body, the walk is over; taking its next sibling would lead out of the body.
        if (n == body_element) break;
        n = n.next_sibling();
    }
    // Also reached when the body is empty.
    return unusable("the response has no " + op.result.element + " element in " + op.result_namespace);
}

}  // namespace soap
