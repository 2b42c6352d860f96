// The file-name rule for names that come from documents, reports and users.
#include "platform/runtime/file/file_name.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <vector>

#include "platform/runtime/value/utf8.h"

namespace rt {
namespace {

constexpr std::size_t kMaxStemBytes = 200;

bool plain_ascii(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '-' ||
           c == '_' || c == '.' || c == '(' || c == ')';
}

// What a character becomes: itself, "_" for one that troubles a file name, nothing for a format character.
enum class Keep : std::uint8_t { Same, Replace, Drop };

Keep keep_of(char32_t c, bool unpaired) {
    if (unpaired) return Keep::Replace;
    if (c < 0x80) return plain_ascii(c) ? Keep::Same : Keep::Replace;
    switch (u_charType(static_cast<UChar32>(c))) {
        case U_FORMAT_CHAR: return Keep::Drop;
        case U_CONTROL_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_UNASSIGNED:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE: return Keep::Replace;
        default: return Keep::Same;
    }
}

}  // namespace

std::string file_name_stem(const String& name, const std::string& fallback) {
    // characters one by one, each whole, so a cut never splits one
    std::vector<std::string> chars;
    const std::u16string_view units = name.is_null() ? std::u16string_view() : name.view();
    for (std::size_t i = 0; i < units.size();) {
        char32_t c = units[i];
        bool unpaired = false;
        if (U16_IS_LEAD(c) && i + 1 < units.size() && U16_IS_TRAIL(units[i + 1])) {
            c = static_cast<char32_t>(U16_GET_SUPPLEMENTARY(units[i], units[i + 1]));
            i += 2;
        } else {
            unpaired = U16_IS_SURROGATE(c);
            ++i;
        }
        switch (keep_of(c, unpaired)) {
            case Keep::Drop: break;
            case Keep::Replace: chars.emplace_back("_"); break;
            case Keep::Same: {
                std::string s;
                append_utf8(s, c);
                chars.push_back(std::move(s));
                break;
            }
        }
    }
    // No leading dot (hidden files, "..") and no blanks or dots at the ends.
    auto trimmed = [](const std::string& s) { return s == "." || s == " "; };
    std::size_t first = 0, last = chars.size();
    while (first < last && trimmed(chars[first])) ++first;
    while (last > first && trimmed(chars[last - 1])) --last;
    std::string out;
    for (std::size_t i = first; i < last && out.size() + chars[i].size() <= kMaxStemBytes; ++i) out += chars[i];
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    return out.empty() ? fallback : out;
}

}  // namespace rt
