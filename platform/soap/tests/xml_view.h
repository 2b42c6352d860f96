// Test view of an XML text: every element as (namespace URI, local name, depth, own text), in document order.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace soap_test {

struct ElementView {
    std::string ns;
    std::string name;
    int depth = 0;
    std::string text;
    bool operator==(const ElementView&) const = default;
};

inline std::string xml_namespace(pugi::xml_node e) {
    const std::string name = e.name();
    const auto colon = name.find(':');
    const std::string attr = colon == std::string::npos ? "xmlns" : "xmlns:" + name.substr(0, colon);
    for (pugi::xml_node n = e; n.type() == pugi::node_element; n = n.parent())
        if (auto a = n.attribute(attr.c_str())) return a.value();
    return "";
}

inline void add_elements(pugi::xml_node e, int depth, std::vector<ElementView>& out) {
    const std::string name = e.name();
    const auto colon = name.find(':');
    out.push_back(
        {xml_namespace(e), colon == std::string::npos ? name : name.substr(colon + 1), depth, e.text().get()});
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) add_elements(c, depth + 1, out);
}

/// The elements of a document; empty when it is not well-formed.
inline std::vector<ElementView> elements_of(const std::string& xml) {
    pugi::xml_document doc;
    std::vector<ElementView> out;
    if (doc.load_string(xml.c_str())) add_elements(doc.document_element(), 0, out);
    return out;
}

}  // namespace soap_test
