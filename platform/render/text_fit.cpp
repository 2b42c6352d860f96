// The fit check: each line of a painted text against its box's width.
#include "platform/render/text_fit.h"

namespace render {

void TextFitCheck::draw_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont& font,
                             std::uint32_t /*color*/, std::int32_t /*alignment*/) {
    texts_.push_back(text);
    const std::u16string_view all = text.view();
    std::size_t from = 0;
    while (from <= all.size()) {
        std::size_t end = all.find(u'\n', from);
        if (end == std::u16string_view::npos) end = all.size();
        std::u16string_view line = all.substr(from, end - from);
        if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
        if (const std::int32_t width = measurer_.line_width(font, line); width > box.width)
            overflows_.push_back({rt::String(std::u16string(line)), box, width});
        from = end + 1;
    }
}

}  // namespace render
