// Fuzz target: any text either reads or is refused with a position; what reads writes a text that reads back
// to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/syntax/clause_text.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/serialise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const rt::String text = rt::String::from_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
    // Any text is located or refused without a fault, and a located value lies inside its text.
    for (const dw::ClauseText& clause : dw::clause_texts(text.view()))
        for (const dw::ValueText& v : clause.values)
            if (v.start > v.end || v.end > text.size()) std::abort();
    if (const auto clause = dw::object_clause(text.view()))
        for (const dw::ValueText& v : clause->values)
            if (v.start > v.end || v.end > text.size()) std::abort();
    auto parsed = dw::parse_layout(text.view());
    if (!parsed.layout) {
        if (dw::position_message(text.view(), parsed.error).empty()) std::abort();
        return 0;
    }
    const rt::String once = dw::serialise(*parsed.layout);
    auto again = dw::parse_layout(once.view());
    if (!again.layout) std::abort();
    if (!dw::serialise(*again.layout).same_as(once)) std::abort();
    (void)dw::clause_spans(once.view());
    return 0;
}
