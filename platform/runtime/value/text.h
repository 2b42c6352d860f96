// String functions of the runtime: lengths and positions count UTF-16 code units from 1, 0 means none.
#pragma once

#include <cstdint>

#include "platform/runtime/value/blob.h"
#include "platform/runtime/value/string.h"

namespace rt::text {

/// Length in code units; 0 for null.
std::int32_t len(const String& s);
/// Length in bytes; 0 for null.
std::int32_t len(const Blob& b);

/// First occurrence of t in s at or after start (below 1 counts as 1), case-sensitive; 0 when there is
/// none, when t is empty, or when an operand is null.
std::int32_t pos(const String& s, const String& t, std::int32_t start = 1);

/// n code units from start (1-based); n below 0 means all the rest. A start beyond the end or below 1,
/// or n of 0, gives "". Null gives null.
String mid(const String& s, std::int32_t start, std::int32_t n = -1);
/// The first / last n code units (all of them when n exceeds the length, "" when n <= 0).
String left(const String& s, std::int32_t n);
String right(const String& s, std::int32_t n);
/// Replaces n code units from start by t; a start past the end appends; start below 1 counts as 1.
/// Any null operand gives null.
String replace(const String& s, std::int32_t start, std::int32_t n, const String& t);

/// Simple Unicode case mapping, code unit length kept.
String upper(const String& s);
String lower(const String& s);

/// Remove U+0020 blanks only.
String trim(const String& s);
String left_trim(const String& s);
String right_trim(const String& s);

/// n code units made by repeating the text (its first n when it is longer); "" when n <= 0 or the text is
/// empty.
String fill(const String& s, std::int32_t n);
/// n blanks.
String space(std::int32_t n);

/// The character of a 16-bit code (wrapped modulo 2^16).
String char_of(std::int32_t code);
/// The 16-bit code of the first code unit; 0 for "" and null.
std::int32_t code_of(const String& s);

/// n bytes from start (1-based); n below 0 means all the rest; start beyond the end gives an empty blob.
Blob blob_mid(const Blob& b, std::int32_t start, std::int32_t n = -1);
/// Appends b to a; null rules of Blob::operator+=.
void append(Blob& a, const Blob& b);

}  // namespace rt::text
