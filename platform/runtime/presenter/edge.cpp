// The lines of a three-dimensional edge.
#include "platform/runtime/presenter/edge.h"

namespace rt {
namespace {

// System colour codes of the edge shades.
constexpr std::uint32_t kShadow = 134217744;      // button shadow
constexpr std::uint32_t kHighlight = 134217748;   // button highlight
constexpr std::uint32_t kDarkShadow = 134217749;  // 3D dark shadow
constexpr std::uint32_t kLight = 134217750;       // 3D light

// One border ring inside `r`: the top and left lines first, the bottom and right over their corners.
void ring(const EdgeRect& r, std::uint32_t flags, std::uint32_t top_left, std::uint32_t bottom_right,
          std::vector<EdgeLine>& out) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    const std::int32_t right = r.right - 1, bottom = r.bottom - 1;
    if (flags & edge::kLeft) out.push_back({r.left, r.top, r.left, bottom, top_left});
    if (flags & edge::kTop) out.push_back({r.left, r.top, right, r.top, top_left});
    if (flags & edge::kRight) out.push_back({right, r.top, right, bottom, bottom_right});
    if (flags & edge::kBottom) out.push_back({r.left, bottom, right, bottom, bottom_right});
}

EdgeRect inset(EdgeRect r, std::uint32_t flags) {
    if (flags & edge::kLeft) ++r.left;
    if (flags & edge::kTop) ++r.top;
    if (flags & edge::kRight) --r.right;
    if (flags & edge::kBottom) --r.bottom;
    return r;
}

}  // namespace

std::vector<EdgeLine> edge_lines(const EdgeRect& rect, std::uint32_t edge, std::uint32_t flags) {
    std::vector<EdgeLine> out;
    EdgeRect r = rect;
    if (edge & (edge::kRaisedOuter | edge::kSunkenOuter)) {
        if (edge & edge::kRaisedOuter) ring(r, flags, kLight, kDarkShadow, out);
        else ring(r, flags, kShadow, kHighlight, out);
        r = inset(r, flags);
    }
    if (edge & edge::kRaisedInner) ring(r, flags, kHighlight, kShadow, out);
    else if (edge & edge::kSunkenInner) ring(r, flags, kDarkShadow, kLight, out);
    return out;
}

}  // namespace rt
