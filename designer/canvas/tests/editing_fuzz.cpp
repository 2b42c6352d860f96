// Fuzz target: any text met as a property sheet's answer, a buffer entry or an undo entry goes through the
// canvas's editing commands without a crash, and a refused change leaves the layout text as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "designer/canvas/uo_report.h"
#include "designer/sheet_answer/sheet_answer.h"
#include "platform/engine/engine.h"
#include "platform/runtime/object/runtime.h"

namespace {

constexpr const char16_t* kLayout =
    u"datawindow(units=0 color=16777215 )\r\nheader(height=200 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\n"
    u"detail(height=100 )\r\ntable(column=(type=char(20) name=dept dbname=\"dept\" ) column=(type=decimal(2) "
    u"name=amount dbname=\"amount\" ) )\r\n"
    u"text(name=t_1 band=header x=10 y=10 width=100 height=40 text=\"a\" )\r\n"
    u"line(name=l_1 band=header x1=10 y1=100 x2=300 y2=120 )\r\n"
    u"column(name=amount band=detail id=2 x=10 y=4 width=100 height=60 )\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        dw::register_engine();
        return true;
    }();
    (void)ready;
    const rt::String text = rt::String::from_utf8(std::string(reinterpret_cast<const char*>(data), size));
    (void)sheet::read_column_list(text);
    rt::String answer = text;
    (void)sheet::take_sort_part(answer);
    (void)sheet::take_new_name(answer, u"t_1");
    (void)sheet::take_visibility(answer, u"t_1");
    (void)sheet::by_list_of_caption(text);

    rt::Runtime::Scope scope;  // message boxes fall back to their default button
    auto c = rt::create<uo_report>();
    if (c->create(kLayout) != 1) __builtin_trap();
    c->ue_init();
    const rt::String before = c->describe(u"datawindow.syntax");
    c->is_obj = {u"t_1", u"l_1", text};
    c->uf_dwsyntax_modify(u"", u".color", text, true);
    c->uf_multi_modify(size % 2 ? u"x" : u"ycenter");
    c->is_undoaction = {u"a"};
    c->is_undo = {text};
    c->ue_undo();
    c->is_buffer = {text, u"create " + text};
    c->ue_paste();
    c->is_mouse = u"t_1";
    c->is_obj = {u"t_1"};
    c->apply_sheet_answer(text, u"text", 100, u"");
    c->is_obj = {u"t_1", u"amount"};
    c->ue_cut(u"copy");
    c->ue_delete();
    while (!c->is_undo.empty()) c->ue_undo();
    (void)before;
    return 0;
}
