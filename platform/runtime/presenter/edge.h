// The lines of the three-dimensional edges drawn for the moment on a control's surface (the flat button's).
#pragma once

#include <cstdint>
#include <vector>

namespace rt {

/// A rectangle in pixels of the control's surface; `right` and `bottom` lie just outside it.
struct EdgeRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const EdgeRect&, const EdgeRect&) = default;
};

/// Which borders an edge has (the `edge` argument) and which sides it draws (`flags`).
namespace edge {
inline constexpr std::uint32_t kRaisedOuter = 1, kSunkenOuter = 2, kRaisedInner = 4, kSunkenInner = 8;
inline constexpr std::uint32_t kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kRect = 15;
}  // namespace edge

/// One pixel-wide line of an edge, from (x1, y1) to (x2, y2), both ends included, in a colour code.
struct EdgeLine {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t colour = 0;
    friend bool operator==(const EdgeLine&, const EdgeLine&) = default;
};

/// The lines of an edge, outer border first: raised inner is highlight at the top and left and shadow at the
/// bottom and right, sunken outer the reverse; raised outer is light over dark shadow, sunken inner the reverse.
/// An empty rectangle draws nothing.
std::vector<EdgeLine> edge_lines(const EdgeRect& rect, std::uint32_t edge, std::uint32_t flags);

}  // namespace rt
