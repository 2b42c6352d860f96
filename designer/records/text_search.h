// Text search and split helpers of plandesk: replace every occurrence, split off the first item, find the last
// occurrence at or before a position.
#pragma once

#include <cstdint>

#include "platform/runtime/value/string.h"

/// `source_string` with every occurrence of `replaced_string` replaced by `replace_string`, left to right;
/// the inserted text is never searched again. Null arguments count as empty; never answers null.
rt::String f_sys_replace(const rt::String& source_string, const rt::String& replaced_string,
                         const rt::String& replace_string);

/// The item before the first `separator` of `source`; `source` keeps what follows that separator. Without
/// a separator the item is the whole list and `source` becomes empty. Null counts as empty; an empty
/// separator takes the whole list.
rt::String f_get_token(rt::String& source, const rt::String& separator);

/// The position of the last occurrence of `as_string2` in `as_string1` that ends at or before `al_start`
/// (with `ab_overendpos`: that begins at or before it); 0 when there is none. `al_start` 0 or past the end
/// means the whole text, a negative one gives 0. Null or empty texts give 0.
std::int32_t f_string_rightpos(const rt::String& as_string1, const rt::String& as_string2, std::int32_t al_start,
                               bool ab_overendpos);
