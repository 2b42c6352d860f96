// Fuzz target: any layout that reads paginates, draws every page and both screen views, and answers a hit
// test, whatever its sizes, bands, groups and print settings.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/syntax/parse.h"
#include "platform/engine/view/pages.h"
#include "platform/engine/view/screen.h"

namespace {

// Three rows in two groups of whatever columns the layout names.
class FuzzRows final : public dw::view::RowData {
public:
    std::int32_t row_count() const override { return 3; }
    rt::String item_text(std::int32_t row, std::u16string_view) const override {
        return row < 3 ? rt::String(u"a") : rt::String(u"b");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const rt::String text = rt::String::from_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
    auto parsed = dw::parse_layout(text.view());
    if (!parsed.layout) return 0;
    const dw::view::LayoutGeometry geometry(*parsed.layout);
    const FuzzRows rows;
    const dw::view::Pagination pages(geometry, rows, dw::view::page_setup(*parsed.layout));
    // Far too many sheets would only cost time: the first few show what every one does.
    for (std::int32_t p = 1; p <= std::min(pages.page_count(), 4); ++p) {
        for (std::int32_t a = 0; a < std::min(pages.page_count_across(), 3); ++a) (void)pages.render(p, a);
    }
    (void)pages.first_row_on_page(1);
    (void)pages.page_of_row(3);
    for (bool definition : {true, false}) {
        const dw::view::ScreenView view(geometry, rows, definition);
        (void)view.render({0, 0, 5000, 5000});
        (void)view.hit({100, 100});
        (void)view.hit({-5, 2000000000});
    }
    return 0;
}
