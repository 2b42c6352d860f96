// GB2312 area/position codes and pinyin initials of Chinese text, and the database's pinyin code.
#pragma once

#include "platform/runtime/value/string.h"

/// The four area/position digits of each GB2312 character of the trimmed text; other characters add nothing.
rt::String gf_quweima(const rt::String& ls_str);
/// The digits of gf_quweima from the last to the first, each written as its letter-and-digit pair.
rt::String f_qwm(const rt::String& ls_str);
/// Each Chinese character of the first GB2312 level replaced by the initial of its pinyin reading.
rt::String f_getpy(const rt::String& as_str);
/// The pinyin code that USP_GetPinYin gives for the text on `sqlca`, trimmed and in upper case.
rt::String f_cncode(const rt::String& as_inputstring);
