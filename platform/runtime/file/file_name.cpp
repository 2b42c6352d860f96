// The file-name rule for names that come from documents, reports and users.
#include "platform/runtime/file/file_name.h"

namespace rt {

std::string file_name_stem(const String& name) {
    std::string out;
    for (const char c : name.is_null() ? std::string() : name.to_utf8()) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain = u >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           c == ' ' || c == '-' || c == '_' || c == '.' || c == '(' || c == ')';
        out += plain ? c : '_';
    }
    // No leading dot (hidden files, "..") and no blanks at the ends.
    const auto first = out.find_first_not_of(". ");
    out = first == std::string::npos ? std::string() : out.substr(first);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    if (out.size() > 200) out.resize(200);   // a UTF-8 sequence cut here is still a valid file name byte run
    return out.empty() ? std::string("document") : out;
}

}  // namespace rt
