// Fuzz target: the text helpers and the Modify error report on arbitrary texts never fail and keep their
// answers within the texts they were given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "designer/records/modify_error.h"
#include "designer/records/text_search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Three texts separated by zero bytes, each byte one code unit (control and high codes included).
    std::vector<std::u16string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && parts.size() < 3) parts.emplace_back();
        else parts.back() += static_cast<char16_t>(data[i] < 0x80 ? data[i] : 0x4E00 + data[i]);
    }
    parts.resize(3);
    const rt::String a(parts[0]), b(parts[1]), c(parts[2]);

    (void)f_sys_replace(a, b, c);
    rt::String list = a;
    for (int i = 0; i < 64 && !list.empty(); ++i) (void)f_get_token(list, b);
    const std::int32_t start = size > 0 ? static_cast<std::int32_t>(data[0]) - 8 : 0;
    const std::int32_t at = f_string_rightpos(a, b, start, (size & 1) != 0);
    if (at < 0 || at > static_cast<std::int32_t>(a.size())) __builtin_trap();
    const rt::String message = f_get_err(c, a);
    if (message.size() > 260) __builtin_trap();  // two fixed texts, the arrow and at most 200 characters
    return 0;
}
