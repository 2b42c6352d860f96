// Fuzz target: any Modify text either applies, or is refused and leaves the layout exactly as it was; what
// applied creates a layout whose every attribute Modify takes back from Describe.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/syntax/assignment_text.h"
#include "platform/engine/tests/attribute_round_trip.h"

namespace {

constexpr const char16_t* kLayout =
    u"datawindow(units=0)\r\nheader(height=100)\r\ndetail(height=80)\r\ngroup(level=1 by=(\"id\") )\r\n"
    u"table(column=(type=char(10) name=id dbname=\"id\") column=(type=long name=n dbname=\"n\"))\r\n"
    u"text(name=t_1 band=header text=\"组号\" x=10 y=10 width=100 height=60)\r\n"
    u"column(name=id band=detail id=1 x=10 y=4 width=100 height=60)\r\n"
    u"compute(name=c_1 band=trailer.1 expression=\"sum(n)\" x=1 y=1 width=9 height=9)\r\n"
    u"line(name=l_1 band=header x1=0 y1=1 x2=3 y2=4)\r\n"
    u"graph(name=g_1 band=detail x=1 y=1 width=9 height=9 series=(\"n\") zz=(a=1))\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const rt::String text = rt::String::from_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
    // Assignments are located without a fault, each inside the text.
    for (const dw::AssignmentText& a : dw::assignment_texts(text.view()))
        if (a.statement > a.start || a.start > a.end || a.end > text.size()) std::abort();
    dw::DataWindow report({});
    if (report.create(kLayout, nullptr) != 1) std::abort();
    const rt::String before = report.describe(u"DataWindow.Syntax");
    const rt::String answer = report.modify(text);
    const rt::String after = report.describe(u"DataWindow.Syntax");
    if (!answer.empty()) {
        if (!after.same_as(before) || !answer.view().starts_with(u"Line 1 Column ")) std::abort();
        if (!(report.describe(u"DataWindow.Syntax.Modified") == u"no")) std::abort();
        return 0;
    }
    // What applied writes a text that reads back to itself.
    dw::DataWindow copy({});
    if (copy.create(after, nullptr) != 1) std::abort();
    if (!copy.describe(u"DataWindow.Syntax").same_as(after)) std::abort();
    // Every attribute of the created layout takes its own Describe answer back and changes nothing.
    if (!dw::testing::first_failing_round_trip(copy).empty()) std::abort();
    (void)report.describe(text);
    return 0;
}
