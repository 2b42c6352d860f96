// Feeds arbitrary bytes to the value parsers and formatters; none may crash or read out of bounds.
#include <cstddef>
#include <cstdint>

#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/value/script_error.h"
#include "platform/runtime/value/text.h"

// Entry point that libFuzzer calls again and again with changing input. The size may be 0, and the
// data belongs to the fuzzer and must not be changed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const rt::Blob bytes(data, size);
    (void)rt::text::decode_text(bytes);
    (void)rt::text::is_valid_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)rt::text::text_of(bytes, rt::text::Encoding::Gb18030);
    const rt::String s = rt::text::text_of(bytes, rt::text::Encoding::Utf8);
    (void)rt::text::blob_of(s, rt::text::Encoding::Gbk);
    // Script errors are accepted only from here on; one thrown by the decoding calls above would
    // leave the function and end the run as a failure.
    try {
        // Splits the text so that one input drives both a number and a mask: with 5 units, the
        // first 2 are the number and the mask starts at position 3.
        const auto half = static_cast<std::int32_t>(rt::text::len(s) / 2);
        const rt::String number = rt::text::left(s, half);
        const rt::String mask = rt::text::mid(s, half + 1);
        (void)rt::text::is_number(s);
        (void)rt::text::to_long(s);
        (void)rt::text::to_int(s);
        (void)rt::text::to_double(s);
        // Unreadable text becomes 0, so the division below often meets a zero divisor and ends in
        // the catch.
        const rt::Decimal d = rt::text::to_dec(number);
        (void)rt::text::to_text(d, mask);
        (void)rt::text::to_text(rt::text::to_double(number), mask);
        (void)rt::text::to_text(rt::text::now(), mask);
        (void)rt::text::to_datetime(s);
        (void)(d / rt::text::to_dec(mask));
        (void)(d * rt::text::to_dec(mask) + d);
        (void)d.round(half % 40);
    } catch (const rt::ScriptError&) {
        // overflow and division by zero are script errors, not crashes
    }
    // Zero is the normal answer to libFuzzer, also after a caught script error.
    return 0;
}
