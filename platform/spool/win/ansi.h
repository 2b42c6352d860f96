// Texts across the Windows-style functions: the installation's ANSI code page.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value/string.h"

namespace spool::win {

/// The ANSI bytes of a text; characters the code page lacks become "?".
std::string ansi_of(const rt::String& text);
/// The text of ANSI bytes.
rt::String text_of_ansi(std::string_view bytes);
/// At most `most` ANSI bytes of a text, cut between characters, never inside a double-byte one.
std::string ansi_cut(const rt::String& text, std::size_t most);

}  // namespace spool::win
