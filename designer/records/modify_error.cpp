// The Modify error report: opening sentence, up to 100 characters before the failing position, the arrow,
// up to 100 characters from it, closing advice.
#include "designer/records/modify_error.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::u16string_view kColumn = u"Column ";
constexpr std::size_t kAround = 100;

/// The decimal number of `digits`, which must be digits only and fit a long; -1 otherwise.
std::int64_t position_of(std::u16string_view digits) {
    if (digits.empty()) return -1;
    std::int64_t n = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
        if (n > std::numeric_limits<std::int32_t>::max()) return -1;
    }
    return n;
}

}  // namespace

rt::String f_get_err(const rt::String& dwsyntax, const rt::String& errmessage) {
    if (errmessage.is_null()) return rt::String();
    const std::u16string_view answer = errmessage.view();
    const std::size_t column = answer.find(kColumn);
    if (column == std::u16string_view::npos) return rt::String();
    const std::size_t from = column + kColumn.size();
    const std::size_t colon = answer.find(u": ", from);
    if (colon == std::u16string_view::npos) return rt::String();
    const std::int64_t n = position_of(answer.substr(from, colon - from));
    if (n < 0) return rt::String();

    const std::u16string_view text = dwsyntax.is_null() ? std::u16string_view() : dwsyntax.view();
    // Characters N-100 .. N-1 before the arrow (from 1 when N is at most 100), N .. N+99 after it.
    const std::size_t at = n == 0 ? 0 : static_cast<std::size_t>(n - 1);  // 0-based index of character N
    const std::size_t before_end = at < text.size() ? at : text.size();
    const std::size_t before_start = at > kAround ? at - kAround : 0;
    const std::u16string_view before =
        before_start < before_end ? text.substr(before_start, before_end - before_start) : std::u16string_view();
    const std::u16string_view after = n > 0 && at < text.size() ? text.substr(at, kAround) : std::u16string_view();

    std::u16string message = u"系统未能充分理解你的操作,以致发生以下误差:";
    message += before;
    message += u'→';
    message += after;
    message += u"...建议你重新操作或退出重新编辑.";
    return rt::String(std::move(message));
}
