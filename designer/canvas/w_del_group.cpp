// The delete-group dialog and its list DataWindow object d_del_group.
#include "designer/canvas/w_del_group.h"

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/window/control_layout.h"

// Asks which group level to delete and hands its number back as text. open fills the list from the
// canvas passed as the message's object parameter, a button stores the choice in id and closes the
// window, and the close event turns id into the return text. The dialog itself changes nothing on
// the canvas.
RT_CLASS_TABLE(w_del_group_button) { return table.event(u"clicked", &w_del_group_button::clicked); }

RT_CLASS_TABLE(w_del_group) {
    return table.event(u"constructor", &w_del_group::constructor)
        .event(u"open", &w_del_group::open)
        .event(u"close", &w_del_group::close)
        .child(&w_del_group::st_2, u"st_2")
        .child(&w_del_group::st_1, u"st_1")
        .child(&w_del_group::dw_1, u"dw_1")
        .child(&w_del_group::cb_2, u"cb_2")
        .child(&w_del_group::cb_1, u"cb_1");
}

// Builds the text once, on the first call, and answers a reference to that one copy. The id=1 and
// id=2 of the column objects are positions in the table(...) list, so reordering that list means
// renumbering them. In background.color the part after ~t is an expression evaluated per row: it
// paints the current row rgb(255,126,0) and the others white.
const rt::String& d_del_group_syntax() {
    // The cells are read-only (tab order 0): the number handed back is always one of the listed levels.
    static const rt::String syntax = rt::u8s(
        "datawindow(processing=0 units=0 color=67108864 print.paper.size=0 print.paper.source=0 "
        "print.orientation=0 print.margin.left=110 print.margin.right=110 print.margin.top=96 "
        "print.margin.bottom=96 zoom=100 )\r\n"
        "header(height=72 color=67108864 )\r\n"
        "summary(height=0 )\r\n"
        "footer(height=0 )\r\n"
        "detail(height=76 color=536870912 )\r\n"
        "table(column=(type=char(10) name=id dbname=\"id\" ) column=(type=char(255) name=by dbname=\"by\" ) )\r\n"
        "text(name=id_t visible=\"1\" band=header x=9 y=4 width=133 height=60 text=\"组号\" alignment=2 border=0 "
        "color=33554432 background.mode=2 background.color=67108864 font.face=\"Arial\" font.height=-9 "
        "font.weight=400 )\r\n"
        "text(name=by_t visible=\"1\" band=header x=151 y=4 width=699 height=60 text=\"分组依据\" alignment=2 "
        "border=0 color=33554432 background.mode=2 background.color=67108864 font.face=\"Arial\" "
        "font.height=-9 font.weight=400 )\r\n"
        "column(name=id visible=\"1\" band=detail id=1 x=9 y=4 width=133 height=64 tabsequence=0 alignment=2 "
        "border=0 color=33554432 background.mode=2 "
        "background.color=\"536870912~tif (getrow()=currentrow(),rgb(255,126,0),rgb(255,255,255))\" )\r\n"
        "column(name=by visible=\"1\" band=detail id=2 x=151 y=4 width=699 height=64 tabsequence=0 alignment=0 "
        "border=0 color=33554432 background.mode=2 "
        "background.color=\"536870912~tif (getrow()=currentrow(),rgb(255,126,0),rgb(255,255,255))\" )\r\n");
    return syntax;
}

void w_del_group::constructor() {
    set_title(u"删除分组窗");
    move(827, 588);
    set_width(1184);
    set_height(776);
    set_backcolor(79741120);
    set_controlmenu(true);
    for (rt::StaticText* t : {st_2.get(), st_1.get()}) {
        rt::set_dialog_font(*t);
        t->set_textcolor(33554432);
        t->set_backcolor(67108864);
        t->set_focusrectangle(false);
    }
    st_2->set_name(u"st_2");
    rt::place(*st_2, 201, 64, 617, 60);
    st_2->set_text(u"座标范围内的其它对象。");
    st_1->set_name(u"st_1");
    rt::place(*st_1, 41, 8, 1001, 56);  // ends where the second line starts
    st_1->set_text(u"注意：删除分组的同时，也将删除在分组");
    dw_1->set_name(u"dw_1");
    rt::place(*dw_1, 18, 132, 850, 536);
    dw_1->set_taborder(10);
    dw_1->set_borderstyle(5);
    dw_1->set_livescroll(true);
    dw_1->set_vscrollbar(true);
    // The list needs its data object before open runs, since the rows are filled by the column
    // names id and by.
    dw_1->set_dataobject(u"d_del_group");
    cb_2->set_name(u"cb_2");
    rt::place(*cb_2, 901, 280, 247, 80);
    cb_2->set_taborder(30);
    cb_2->set_text(u"取消");
    rt::set_dialog_font(*cb_2);
    cb_1->set_name(u"cb_1");
    rt::place(*cb_1, 901, 140, 247, 80);
    cb_1->set_taborder(20);
    cb_1->set_text(u"确定");
    rt::set_dialog_font(*cb_1);
    // The lambdas hold a bare this, so the buttons must not be clicked once the dialog is gone.
    cb_1->on_clicked = [this] { cb_1_clicked(); };
    cb_2->on_clicked = [this] { cb_2_clicked(); };
}

void w_del_group::open() {
    adw = rt::ref_cast<uo_report>(rt::message().object_parm);
    // Without a valid canvas the list stays empty, and the OK button then does nothing.
    if (!rt::is_valid(adw)) return;
    // The loop starts at 2 and reads entry i - 1, so entry 0 of istr_band is passed over. With two
    // groups n is 3, and the rows get the numbers 1 and 2 with the by-lists of istr_band[1] and
    // istr_band[2].
    const std::int32_t n = records::group_count(adw->istr_band.size()) + 1;
    for (std::int32_t i = 2; i <= n; ++i) {
        const std::int32_t row = dw_1->insert_row(0);
        // A failed insert ends the filling; the rows added so far stay selectable.
        if (row < 1) break;
        // The column is char(10), so the number is stored as text and cb_1_clicked can read it
        // back with get_item_string.
        dw_1->set_item(row, u"id", rt::Value(canvas::num(i - 1)));
        dw_1->set_item(row, u"by", rt::Value(adw->istr_band[static_cast<std::size_t>(i - 1)].bby));
    }
}

void w_del_group::cb_1_clicked() {
    const std::int32_t row = dw_1->get_row();
    // With no current row the dialog stays open and id keeps its value.
    if (row < 1) return;
    // id has to be set before the window closes, because the close event reads it.
    id = dw_1->get_item_string(row, u"id");
    rt::close_window(rt::ref_of(static_cast<rt::Window*>(this)));
}

void w_del_group::cb_2_clicked() {
    id = u"";
    rt::close_window(rt::ref_of(static_cast<rt::Window*>(this)));
}

// Serves both buttons and also the control menu, which closes the window without setting id. A
// null id is replaced by a default String before it is handed back.
void w_del_group::close() { rt::set_return_text(*this, id.is_null() ? rt::String() : id); }
