// Painting, moving and scaling a display list.
#include "platform/engine/view/display_list.h"

#include <cmath>
#include <type_traits>

namespace dw::view {
namespace {

// Replays, moves and scales a list of drawing primitives. Each operation visits the items in order
// and picks its branch by the item's type at compile time; a line has two end points and every
// other type has a box, which the else branches rely on. Moving and scaling change the items in
// place, so their order matters: scaling after a move scales the offset as well, and rounding adds
// up over repeated scaling.
std::int32_t scaled(std::int32_t v, std::int32_t percent) {
    return static_cast<std::int32_t>(std::lround(static_cast<double>(v) * percent / 100.0));
}

// Scales the edges and derives the size from them, so boxes that touch still touch after rounding.
// At 50 percent, x 3 and width 5 become x 2 and width 2, ending at 4, where a neighbour from x 8
// now starts; scaling the width by itself would give 3 and overlap it. Both far edges must be
// taken before x and y are overwritten.
void scale_rect(rt::ReportRect& r, std::int32_t percent) {
    const std::int32_t right = scaled(r.x + r.width, percent);
    const std::int32_t bottom = scaled(r.y + r.height, percent);
    r.x = scaled(r.x, percent);
    r.y = scaled(r.y, percent);
    r.width = right - r.x;
    r.height = bottom - r.y;
}

void scale_point(rt::ReportPoint& p, std::int32_t percent) {
    p.x = scaled(p.x, percent);
    p.y = scaled(p.y, percent);
}

// A visible pen never rounds away: width 1 at 25 percent stays 1. Width 0 is left as it is.
void scale_pen(rt::ReportPen& pen, std::int32_t percent) {
    if (pen.width > 0) pen.width = std::max(1, scaled(pen.width, percent));
}

}  // namespace

void DisplayList::paint(rt::ReportPainter& painter) const {
    for (const DisplayItem& item : items) {
        std::visit(
            [&](const auto& i) {
                using T = std::decay_t<decltype(i)>;
                if constexpr (std::is_same_v<T, TextItem>) {
                    painter.draw_text(i.box, i.text, i.font, i.color, i.alignment);
                } else if constexpr (std::is_same_v<T, LineItem>) {
                    painter.draw_line(i.from, i.to, i.pen);
                } else if constexpr (std::is_same_v<T, RectangleItem>) {
                    if (i.round) painter.draw_round_rectangle(i.box, i.ellipse_width, i.ellipse_height, i.pen, i.brush);
                    else painter.draw_rectangle(i.box, i.pen, i.brush);
                } else if constexpr (std::is_same_v<T, EllipseItem>) {
                    painter.draw_ellipse(i.box, i.pen, i.brush);
                } else if constexpr (std::is_same_v<T, PictureItem>) {
                    painter.draw_image(i.box, i.filename, i.invert);
                } else if constexpr (std::is_same_v<T, BorderItem>) {
                    painter.draw_border(i.box, i.code);
                } else {
                    // Only FillItem reaches this branch. A new item type with a box and a color
                    // would also land here and be painted as a plain fill.
                    painter.fill(i.box, i.color);
                }
            },
            item);
    }
}

void DisplayList::translate(std::int32_t dx, std::int32_t dy) {
    for (DisplayItem& item : items) {
        std::visit(
            [&](auto& i) {
                using T = std::decay_t<decltype(i)>;
                if constexpr (std::is_same_v<T, LineItem>) {
                    i.from.x += dx;
                    i.from.y += dy;
                    i.to.x += dx;
                    i.to.y += dy;
                } else {
                    i.box.x += dx;
                    i.box.y += dy;
                }
            },
            item);
    }
}

void DisplayList::scale(std::int32_t percent) {
    // Zero and negative percentages leave the list unchanged instead of collapsing or mirroring
    // it.
    if (percent == 100 || percent <= 0) return;
    for (DisplayItem& item : items) {
        std::visit(
            [&](auto& i) {
                using T = std::decay_t<decltype(i)>;
                if constexpr (std::is_same_v<T, LineItem>) {
                    scale_point(i.from, percent);
                    scale_point(i.to, percent);
                    scale_pen(i.pen, percent);
                } else {
                    scale_rect(i.box, percent);
                    if constexpr (std::is_same_v<T, TextItem>) {
                        const std::int32_t h = scaled(i.font.height, percent);
                        // A height that rounds to 0 becomes 1 with its old sign: -9 at 5 percent
                        // gives -1.
                        i.font.height = h == 0 ? (i.font.height < 0 ? -1 : 1) : h;
                    }
                    if constexpr (std::is_same_v<T, RectangleItem> || std::is_same_v<T, EllipseItem>)
                        scale_pen(i.pen, percent);
                    if constexpr (std::is_same_v<T, RectangleItem>) {
                        i.ellipse_width = scaled(i.ellipse_width, percent);
                        i.ellipse_height = scaled(i.ellipse_height, percent);
                    }
                }
            },
            item);
    }
}

std::vector<rt::String> DisplayList::texts() const {
    std::vector<rt::String> out;
    for (const DisplayItem& item : items) {
        if (const auto* t = std::get_if<TextItem>(&item)) out.push_back(t->text);
    }
    return out;
}

}  // namespace dw::view
