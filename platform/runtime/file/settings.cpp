// Reading settings.ini: each key with its default, bad values reported and replaced by the default.
#include "platform/runtime/file/settings.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/runtime/file/ini.h"
#include "platform/runtime/value/ascii.h"

namespace rt {

namespace {

// Text of blanks alone gives "", which the parsers below turn down. For two spaces, "GBK" and a
// tab, b is 2 and the last non-blank is at 4, so 4 - 2 + 1 = 3 characters are kept.
std::string lower_trimmed(const String& s) {
    std::string t = s.to_utf8();
    const auto b = t.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return ascii_folded(std::string_view(t).substr(b, t.find_last_not_of(" \t") - b + 1));
}

// Expects text already passed through lower_trimmed; "On" as such would not match.
std::optional<bool> switch_of(const std::string& v) {
    if (v == "on" || v == "yes" || v == "true" || v == "1") return true;
    if (v == "off" || v == "no" || v == "false" || v == "0") return false;
    return std::nullopt;
}

// The whole text must be one decimal number within both bounds, ends included. from_chars takes no
// leading "+" and reports overflow as an error, so "+5", "12px", "" and 99999999999 all give
// nothing.
std::optional<std::int32_t> number_of(const std::string& v, std::int32_t low, std::int32_t high) {
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc{} || end != v.data() + v.size() || n < low || n > high) return std::nullopt;
    return n;
}

std::optional<text::Encoding> code_page_of(const std::string& v) {
    if (v == "gb18030") return text::Encoding::Gb18030;
    if (v == "gbk" || v == "cp936" || v == "936") return text::Encoding::Gbk;
    if (v == "utf-8" || v == "utf8" || v == "65001") return text::Encoding::Utf8;
    return std::nullopt;
}

// Reads one key; an absent key leaves `target` at its default.
class Reader {
public:
    Reader(const String& file, std::vector<String>& problems) : file_(file), problems_(problems) {}

    // Null as the default tells an absent key from one that is present with an empty value.
    std::optional<String> raw(const char16_t* section, const char16_t* key) const {
        const String v = ini_read(file_, section, key, String::null());
        if (v.is_null()) return std::nullopt;
        return v;
    }

    // ini_read has already dropped leading blanks, so the trailing ones are cut here; case is
    // kept. A key present with an empty value replaces the default by an empty text.
    void text(const char16_t* section, const char16_t* key, String& target) const {
        if (auto v = raw(section, key)) {
            std::u16string t = v->str();
            while (!t.empty() && (t.back() == u' ' || t.back() == u'\t')) t.pop_back();
            target = String(std::move(t));
        }
    }

    // `parse` gets the trimmed, lower-case text and answers an optional. On failure `target` keeps
    // its default and the problem quotes the value as ini_read gave it, so the user can find it in
    // the file.
    template <typename T, typename Parse>
    void value(const char16_t* section, const char16_t* key, T& target, Parse parse) const {
        const auto v = raw(section, key);
        if (!v) return;
        if (auto parsed = parse(lower_trimmed(*v))) target = *parsed;
        else problems_.push_back(u"[" + String(section) + u"] " + String(key) + u": cannot use \"" + *v + u"\"");
    }

private:
    String file_;
    // Refers to the vector of the Settings being loaded, which must outlive the reader.
    std::vector<String>& problems_;
};

}  // namespace

Settings Settings::load(const String& file) {
    Settings s;
    const Reader r(file, s.problems_);
    r.value(u"text", u"code_page", s.code_page_, code_page_of);
    r.value(u"db", u"password_shift", s.password_shift_,
            [](const std::string& v) { return number_of(v, -65535, 65535); });
    r.text(u"rights", u"AllRightsLoginID", s.all_rights_login_id_);
    r.text(u"soap", u"endpoint", s.soap_endpoint_);
    r.text(u"soap", u"target_namespace", s.soap_target_namespace_);
    r.value(u"soap", u"allow_cleartext_password", s.soap_allow_cleartext_password_, switch_of);
    r.text(u"office", u"output_folder", s.office_output_folder_);
    r.value(u"office", u"open_after_export", s.office_open_after_export_, switch_of);
    r.value(u"printing", u"builtin_printer", s.builtin_printer_, switch_of);
    r.text(u"printing", u"builtin_folder", s.builtin_folder_);
    // Zero and negative lengths are refused: "0" leaves 64 << 20 = 67108864 in place and adds a
    // problem.
    r.value(u"engine", u"max_text_length", s.max_text_length_,
            [](const std::string& v) { return number_of(v, 1, INT32_MAX); });
    r.value(u"screen", u"width", s.screen_width_, [](const std::string& v) { return number_of(v, 1, 32767); });
    r.value(u"screen", u"height", s.screen_height_, [](const std::string& v) { return number_of(v, 1, 32767); });
    return s;
}

}  // namespace rt
