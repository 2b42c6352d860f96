// Fuzz target: any text in any box lays out into runs that lie in the box and hold pieces of the text,
// with the estimate and with a measurer whose widths jump about.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/engine/view/text_layout.h"

namespace {

// Widths that grow with the text but not evenly, as real fonts' kerning and shaping make them.
class UnevenMeasurer final : public rt::ReportTextMeasurer {
public:
    std::int32_t line_width(const rt::ReportFont&, std::u16string_view text) const override {
        std::int32_t w = 0;
        for (char16_t ch : text) w += static_cast<std::int32_t>(ch % 13) + (ch % 7 == 0 ? -2 : 0);
        return w < 0 ? 0 : w;
    }
    std::int32_t line_height(const rt::ReportFont& font) const override { return font.height < 0 ? 1 : 7; }
};

void check(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont& font, std::int32_t alignment,
           const rt::ReportTextMeasurer& measurer) {
    dw::view::DisplayList out;
    dw::view::lay_out_text(box, text, font, 0, alignment, measurer, out);
    for (const dw::view::DisplayItem& item : out.items) {
        const auto& run = std::get<dw::view::TextItem>(item);
        const bool inside = run.box.x >= box.x && run.box.y >= box.y && run.box.width > 0 && run.box.height > 0 &&
                            std::int64_t{run.box.x} + run.box.width <= std::int64_t{box.x} + box.width &&
                            std::int64_t{run.box.y} + run.box.height <= std::int64_t{box.y} + box.height;
        if (!inside || text.view().find(run.text.view()) == std::u16string_view::npos) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    const std::int32_t width = static_cast<std::int8_t>(data[0]) * 8;
    const std::int32_t height = static_cast<std::int8_t>(data[1]) * 4;
    const std::int32_t alignment = data[2] % 5;
    rt::ReportFont font;
    font.height = static_cast<std::int8_t>(data[3]);
    std::u16string units((size - 4) / 2, u'\0');
    std::memcpy(units.data(), data + 4, units.size() * 2);
    const rt::String text(std::move(units));
    const rt::ReportRect box{data[4], data[5], width, height};
    check(box, text, font, alignment, rt::estimated_text_measurer());
    check(box, text, font, alignment, UnevenMeasurer{});
    return 0;
}
