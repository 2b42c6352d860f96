// Unzipping parts of a workbook and finding cells in its sheet XML.
#include "platform/office/tests/xlsx_reading.h"

#include <cstdio>
#include <memory>

namespace office::testing {

// Reads parts of a written workbook back for the tests. xlsx_part runs `unzip` and collects its
// output; the other two cut one cell or one shared string out of that text by plain searching,
// without an XML parser, so they rely on the form in which the writer puts out its elements.
std::string xlsx_part(const std::string& file, const std::string& part) {
    const std::string command = "unzip -p '" + file + "' '" + part + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe.get())) > 0;) out.append(buf, n);
    return out;
}

std::string cell_xml(const std::string& sheet_xml, const std::string& reference) {
    // The closing quote belongs to the key, so "A1" does not match "A10".
    const std::string key = "<c r=\"" + reference + "\"";
    const auto at = sheet_xml.find(key);
    if (at == std::string::npos) return {};
    const auto close = sheet_xml.find('>', at);
    if (close == std::string::npos) return {};
    // A cell without content closes itself with "/>" and has no "</c>" to look for.
    if (sheet_xml[close - 1] == '/') return sheet_xml.substr(at, close + 1 - at);
    const auto end = sheet_xml.find("</c>", close);
    return sheet_xml.substr(at, end + 4 - at);
}

std::string shared_string(const std::string& strings_xml, int index) {
    std::size_t at = 0;
    // Runs index + 1 times, so index 0 stops at the first <si>.
    for (int i = 0; i <= index; ++i) {
        at = strings_xml.find("<si>", at);
        if (at == std::string::npos) return {};
        at += 4;
    }
    const auto t = strings_xml.find('>', strings_xml.find("<t", at)) + 1;
    return strings_xml.substr(t, strings_xml.find("</t>", t) - t);
}

}  // namespace office::testing
