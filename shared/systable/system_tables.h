// Options, rights and log rows in the host's system tables, over the host's transaction `sqlca`.
#pragma once

#include <cstdint>

#include "platform/runtime/value/string.h"

/// The KeyData of the option whose IID is the argument, or "".
rt::String f_getoption(const rt::String& ls_iid);
/// The same look-up as f_getoption.
rt::String f_getcs(const rt::String& ls_cs);
/// The KeyData of the option whose KeyName is the argument, or "".
rt::String f_getkey(const rt::String& ls_keyname);
/// 1 when the current user holds the right (the login of the setting AllRightsLoginID holds all), else 0.
std::int16_t f_getright(const rt::String& ls_right);
/// The current user's name.
rt::String f_getuser();
/// Writes one log row and commits: 1, or 0 after a refusal (rolled back, the database's text shown).
std::int16_t f_log(const rt::String& ls_log);
