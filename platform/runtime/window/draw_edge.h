// A three-dimensional edge drawn for the moment on a control's surface (the DrawEdge of the flat button).
#pragma once

#include <cstdint>

#include "platform/runtime/presenter/edge.h"

namespace rt {

class UiObject;

/// Draws an edge on a control's surface through the presenter; it stays until the control is next repainted.
/// Answers false for a destroyed object.
bool draw_edge(UiObject& control, const EdgeRect& rect, std::uint32_t edge, std::uint32_t flags);

}  // namespace rt
