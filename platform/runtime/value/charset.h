// Conversions between the runtime's strings and bytes in UTF-8, UTF-16LE, GB18030 and GBK.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/runtime/value/blob.h"
#include "platform/runtime/value/string.h"

namespace rt::text {

enum class Encoding { Utf8, Utf16le, Gb18030, Gbk };

/// Encodes text as bytes (UTF-8 without BOM by default); null text gives a null blob. Characters the
/// encoding cannot hold become "?".
Blob blob_of(const String& s, Encoding enc = Encoding::Utf8);

/// Decodes bytes in the given encoding; malformed bytes become U+FFFD. A null blob gives null text.
String text_of(const Blob& b, Encoding enc);

/// Decodes stored text: UTF-16LE when it starts with FF FE (dropped) or is plainly UTF-16LE (even length
/// and a zero byte at an odd offset within the first 64 bytes), otherwise UTF-8 (a leading UTF-8 BOM is
/// skipped). Nothing when the bytes are neither valid UTF-8 nor UTF-16LE; a null blob gives null text.
std::optional<String> decode_text(const Blob& b);

/// decode_text, with unreadable bytes giving null text.
String text_of(const Blob& b);

/// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values above U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

/// The two-byte GB2312 code of a character (first byte high) through the GBK table, only when both
/// bytes lie in A1..FE; nothing for other characters.
std::optional<std::uint16_t> gb_code(char16_t ch);

}  // namespace rt::text
