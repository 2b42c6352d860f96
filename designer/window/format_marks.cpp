// Format check marks: border and alignment by code, style by weight and flags, face and size by item text.
#include "designer/window/format_marks.h"

#include "designer/menu/m_dwdyntax.h"
#include "platform/runtime/value/number.h"

namespace window {
namespace {

// The whole number of a Describe answer; "!", "?" and other non-numbers count as 0.
std::int32_t whole(const rt::String& answer) {
    if (!rt::text::is_number(answer)) return 0;
    return rt::text::to_long(answer);
}

void check_by_position(rt::Menu& cascade, std::int32_t position) {
    const std::int32_t count = cascade.item_count();
    for (std::int32_t i = 1; i <= count; ++i) cascade.item_at(i)->set_checked(i == position);
}

void check_by_text(rt::Menu& cascade, const rt::String& text, bool any) {
    const std::int32_t count = cascade.item_count();
    for (std::int32_t i = 1; i <= count; ++i) {
        const auto item = cascade.item_at(i);
        item->set_checked(any && item->text() == text);
    }
}

}  // namespace

void set_format_marks(rt::Menu& menu, rt::DataWindow& canvas, std::int32_t il_design,
                      const std::vector<rt::String>& is_obj) {
    if (il_design == 0) return;
    const auto border = menu.item_at(menu::kBorderPosition);
    const auto alignment = menu.item_at(menu::kAlignmentPosition);
    const auto style = menu.item_at(menu::kStylePosition);
    const auto face = menu.item_at(menu::kFontPosition);
    const auto size = menu.item_at(menu::kFontSizePosition);
    for (const rt::String& name : is_obj) {
        if (name.empty()) continue;
        style->item_at(1)->set_checked(whole(canvas.describe(name + u".font.weight")) > 400);
        style->item_at(2)->set_checked(canvas.describe(name + u".font.italic") == u"1");
        style->item_at(3)->set_checked(canvas.describe(name + u".font.underline") == u"1");
        check_by_position(*border, whole(canvas.describe(name + u".border")) + 1);
        check_by_position(*alignment, whole(canvas.describe(name + u".alignment")) + 1);
        // Only a point size (a height that begins with "-") names an item of the size cascade.
        const rt::String height = canvas.describe(name + u".font.height");
        const bool points = height.view().starts_with(u"-");
        check_by_text(*size, points ? rt::String(height.view().substr(1)) : rt::String(u""), points);
        check_by_text(*face, canvas.describe(name + u".font.face"), true);
    }
}

}  // namespace window
