// The serialiser: the layout model written in the normal form, one clause a line ending CR LF.
#pragma once

#include <functional>

#include "platform/engine/layout/layout.h"
#include "platform/runtime/value/string.h"

namespace dw {

/// The whole layout text.
rt::String serialise(const Layout& layout);
/// The layout text with only the objects `keep` answers true for.
rt::String serialise(const Layout& layout, const std::function<bool(const LayoutObject&)>& keep);
/// One object clause, from its type word to the closing ")" (no line end).
std::u16string serialise_object(const LayoutObject& object);

}  // namespace dw
