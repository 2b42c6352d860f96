// The preview's rulers: a face strip on two edges with a tick each half centimetre and numbers as room allows.
#include "platform/engine/view/rulers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace dw::view {
namespace {

constexpr double kCmAcross = 96.0 * 4.57 / 2.54;  // layout units in a centimetre, across and down
constexpr double kCmDown = 384.0 / 2.54;
constexpr std::int32_t kStrip = 60;  // the rulers' thickness, about 15 pixels
constexpr std::uint32_t kFace = 15790320;
constexpr std::uint32_t kInk = 4210752;

// Centimetres between two numbers: the first of 1, 2, 5, 10 ... that leaves room for one.
int number_step(double cm_units, double room) {
    // At 50 percent a centimetre across is 86.4 units: step 1 falls short of the 120 asked for,
    // step 2 gives 172.7 and is taken.
    for (int step : {1, 2, 5, 10, 20, 50, 100})
        if (step * cm_units >= room) return step;
    return 100;
}

rt::ReportFont ruler_font() {
    rt::ReportFont f;
    f.height = -7;
    return f;
}

void line(DisplayList& out, rt::ReportPoint from, rt::ReportPoint to) {
    out.items.emplace_back(LineItem{from, to, {0, 1, kInk}});
}

void number(DisplayList& out, const rt::ReportRect& box, std::int64_t cm) {
    out.items.emplace_back(TextItem{box, rt::String::from_utf8(std::to_string(cm)), ruler_font(), kInk, 0});
}

}  // namespace

DisplayList preview_rulers(const rt::ReportRect& visible, std::int32_t sheet_top, std::int32_t zoom) {
    DisplayList out;
    // A zoom below 1 must not get past here: a spacing of zero would divide by zero below, and the
    // tick loops would never reach their break.
    if (visible.width <= 0 || visible.height <= 0 || zoom < 1) return out;
    const double across = kCmAcross * zoom / 100.0, down = kCmDown * zoom / 100.0;
    // The far edges are summed in 64 bits, since a scroll position plus a size may not fit in 32.
    const std::int64_t right = std::int64_t{visible.x} + visible.width,
                       bottom = std::int64_t{visible.y} + visible.height;
    out.items.emplace_back(RectangleItem{{visible.x, visible.y, visible.width, kStrip}, {0, 1, kInk}, {6, kFace}});
    out.items.emplace_back(RectangleItem{{visible.x, visible.y, kStrip, visible.height}, {0, 1, kInk}, {6, kFace}});

    const int step_across = number_step(across, 120), step_down = number_step(down, 60);
    // Starts at the half centimetre at or before the strip's inner end, and not before the paper's
    // edge at 0. The loop has no condition of its own; passing the right edge ends it.
    for (auto half = static_cast<std::int64_t>(std::max(0.0, std::floor((visible.x + kStrip) / (across / 2))));;
         ++half) {
        // The place is worked out from the index each time, so rounding does not add up along the
        // ruler.
        const auto x = static_cast<std::int64_t>(std::llround(static_cast<double>(half) * across / 2));
        if (x > right) break;
        // Rounding down may give a first mark under the corner where the strips meet; it is
        // skipped.
        if (x < visible.x + kStrip) continue;
        const bool whole = half % 2 == 0;
        const auto at = static_cast<std::int32_t>(x);
        line(out, {at, visible.y + (whole ? kStrip / 3 : kStrip * 2 / 3)}, {at, visible.y + kStrip});
        if (whole && (half / 2) % step_across == 0) number(out, {at + 8, visible.y + 2, 120, kStrip / 2}, half / 2);
    }
    // Negative when the sheet's top lies below the strip; the loop then starts at 0, the sheet's
    // own top.
    const double start = std::floor((visible.y + kStrip - sheet_top) / (down / 2));
    for (auto half = static_cast<std::int64_t>(std::max(0.0, start));; ++half) {
        const auto y = static_cast<std::int64_t>(std::llround(sheet_top + static_cast<double>(half) * down / 2));
        if (y > bottom) break;
        if (y < visible.y + kStrip) continue;
        const bool whole = half % 2 == 0;
        const auto at = static_cast<std::int32_t>(y);
        line(out, {visible.x + (whole ? kStrip / 3 : kStrip * 2 / 3), at}, {visible.x + kStrip, at});
        if (whole && (half / 2) % step_down == 0)
            number(out, {visible.x + 4, at + 4, kStrip - 8, kStrip / 2}, half / 2);
    }
    return out;
}

}  // namespace dw::view
