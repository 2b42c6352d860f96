// Numbers formatted with number masks: "0" always written, "#" dropped where it would be a leading zero;
// a "," in the whole part groups its digits by thousands; any other mask character is written as it stands.
#include <string>

#include "platform/runtime/value/number.h"

namespace rt::text {
namespace {

bool is_place(char16_t c) { return c == u'#' || c == u'0'; }

struct Mask {
    std::u16string integer;   // the mask before the point
    std::u16string fraction;  // the mask after the point
    bool point = false;
    bool percent = false;
    bool grouped = false;  // a "," in the whole part
    int decimals = 0;
};

Mask split_mask(std::u16string_view m) {
    Mask k;
    for (const char16_t c : m) {
        if (c == u'.' && !k.point) {
            k.point = true;
            continue;
        }
        if (c == u'%') k.percent = true;
        if (c == u',' && !k.point) {
            k.grouped = true;
            continue;
        }
        (k.point ? k.fraction : k.integer).push_back(c);
        if (k.point && is_place(c)) ++k.decimals;
    }
    return k;
}

// Puts a "," before every third digit from the right of the first run of digits.
void group_thousands(std::u16string& s) {
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    std::size_t begin = 0;
    while (begin < s.size() && !digit(s[begin])) ++begin;
    std::size_t end = begin;
    while (end < s.size() && digit(s[end])) ++end;
    for (std::size_t at = end; at > begin + 3;) {
        at -= 3;
        s.insert(at, 1, u',');
    }
}

}  // namespace

String to_text(const Decimal& v, const String& mask) {
    if (v.is_null() || mask.is_null()) return String::null();
    const Mask k = split_mask(mask.view());
    Decimal x = k.percent ? v * Decimal(100) : v;
    x = x.round(k.decimals);
    const bool negative = x.sign() < 0;
    std::u16string text = (negative ? -x : x).to_u16string();
    // Digits of the whole part ("" for zero) and of the fraction, padded to the mask's decimals.
    std::u16string whole = text.substr(0, text.find(u'.'));
    std::u16string frac = text.find(u'.') == std::u16string::npos ? std::u16string() : text.substr(text.find(u'.') + 1);
    frac.resize(static_cast<std::size_t>(k.decimals), u'0');
    if (whole == u"0") whole.clear();

    // Walk the whole-number mask from the right, placing digits; a "#" with no digit left is a leading
    // zero and is dropped unless a "0" stands further left.
    std::size_t places = 0;
    for (const char16_t c : k.integer)
        if (is_place(c)) ++places;
    std::size_t first_zero = k.integer.size();  // index of the leftmost "0" place
    for (std::size_t i = 0; i < k.integer.size(); ++i) {
        if (k.integer[i] == u'0') {
            first_zero = i;
            break;
        }
    }
    std::u16string out_integer;
    {
        std::size_t from_right = 0;  // places seen from the right
        std::u16string rev;
        for (std::size_t i = k.integer.size(); i-- > 0;) {
            const char16_t c = k.integer[i];
            if (!is_place(c)) {
                rev.push_back(c);
                continue;
            }
            ++from_right;
            if (from_right <= whole.size()) {
                rev.push_back(whole[whole.size() - from_right]);
            } else if (i >= first_zero) {
                rev.push_back(u'0');
            }
        }
        out_integer.assign(rev.rbegin(), rev.rend());
        // Digits beyond the mask's places are all written, before its first place.
        if (whole.size() > places) {
            const std::u16string extra = whole.substr(0, whole.size() - places);
            std::size_t at = 0;
            while (at < out_integer.size() && !(out_integer[at] >= u'0' && out_integer[at] <= u'9')) ++at;
            out_integer.insert(at, extra);
        }
        if (k.grouped) group_thousands(out_integer);
    }
    std::u16string out;
    if (negative) out.push_back(u'-');
    out += out_integer;
    if (k.point) {
        out.push_back(u'.');
        std::size_t d = 0;
        for (const char16_t c : k.fraction) {
            out.push_back(is_place(c) ? frac[d++] : c);
        }
    }
    return String(std::move(out));
}

String to_text(double v, const String& mask) {
    const Decimal d = Decimal::from_double(v);
    if (d.is_null()) return to_text(v);
    return to_text(d, mask);
}

String to_text(std::int32_t v, const String& mask) { return to_text(Decimal(v), mask); }

}  // namespace rt::text
