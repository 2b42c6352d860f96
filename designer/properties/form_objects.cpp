// The property sheet's DataWindow objects as layout texts.
#include "designer/properties/form_objects.h"

namespace sheet {

namespace {

// Builds the layout texts of the property sheet and registers each under a name. Every text
// follows the DataWindow source syntax: bands first, then the table of stored columns, then the
// labels, fields and buttons placed on the detail band, and for the drop-down lists their rows as
// inline data. The forms reach those lists through dddw.name, and the sheet's event code reaches
// fields and buttons through the names given here. A renamed column or button therefore has to be
// changed in the layout, in the lists' links and in the event code together.
constexpr const char16_t* kFormColour = u"67108864";  // the window's colour
// Used for the drop-down lists, so their rows stand on a plain ground while the forms blend into
// the window. The colours are kept as text because they are pasted straight into the layout
// source.
constexpr const char16_t* kListColour = u"16777215";  // white

/// A layout of the colour without header, summary and footer: `rest` from its detail band on.
rt::String detail_only(const char16_t* colour, const char16_t* rest) {
    // The colour is wrapped in rt::String first, since two character pointers can't be joined with
    // +. The fixed head ends with a line break, so `rest` has to start directly with its detail(
    // clause. Zero heights keep the three other bands from taking room. A layout that needs a real
    // header, such as d_properties, has to write out its whole head instead of calling this.
    return u"datawindow(units=0 processing=0 color=" + rt::String(colour) +
           u" )\r\n"
           u"header(height=0 )\r\n"
           u"summary(height=0 )\r\n"
           u"footer(height=0 )\r\n" +
           rest;
}

}  // namespace

// In the table clause the order of the columns matters: the id of a placed column is its position
// there, counted from 1. Inserting a column in the middle shifts the ids after it, and the fields
// would then show the wrong data. New columns are simplest to add at the end.
void register_form_objects(rt::Registry& registry) {
    // One field without a frame, fed by the list d_ddldw_color. The user sees color_text while
    // color_value is stored, so picking 红 puts 255 into background_color. The column is text of
    // ten characters, which leaves room for the longest code in the list, the eight digits of
    // 16777215. Both column names must agree with the table of that list.
    registry.add_dataobject(
        u"d_color",
        detail_only(
            kFormColour,
            u"detail(height=236 )\r\n"
            u"table(column=(type=char(10) name=background_color dbname=\"background_color\" ) )\r\n"
            u"text(name=t_1 band=detail x=50 y=36 width=165 height=60 text=\"色彩:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"column(name=background_color band=detail id=1 x=50 y=104 width=512 height=60 tabsequence=10 border=0 dddw.name=d_ddldw_color dddw.displaycolumn=color_text dddw.datacolumn=color_value dddw.percentwidth=100 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=1 background.color=536870912 )\r\n"));
    // The border and alignment fields carry their choices in the values text, where each entry is
    // the caption, ~t, the stored code and a closing slash. Picking 居中 thus stores 2. The codes
    // are single digits, which is why char(1) is enough, and ddlb.allowedit=no limits the user to
    // the listed entries. The text field scrolls down but not sideways, so a long text wraps
    // within its height of 292; it ends at 660 + 292 = 952, inside the detail height of 972.
    registry.add_dataobject(
        u"d_dwdyn_text_1",
        detail_only(
            kFormColour,
            u"detail(height=972 )\r\n"
            u"table(column=(type=char(30) name=name dbname=\"name\" ) column=(type=char(100) name=tag dbname=\"tag\" ) column=(type=char(1) name=border dbname=\"border\" values=\"无边框~t0/带阴影边框~t1/方框~t2/可变大小边框~t3/带下划线边框~t4/立体凹进边框~t5/立体凸出边框~t6/\" ) column=(type=char(1) name=alignment dbname=\"alignment\" values=\"左对齐~t0/右对齐~t1/居中~t2/两端对齐~t3/\" ) column=(type=char(500) name=text dbname=\"text\" ) )\r\n"
            u"text(name=name_t band=detail x=18 y=16 width=142 height=60 text=\"名称:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=tag_t band=detail x=14 y=220 width=256 height=60 text=\"标签备注:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=border_t band=detail x=18 y=452 width=165 height=60 text=\"边框:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=alignment_t band=detail x=631 y=452 width=238 height=60 text=\"对齐方式:\" alignment=1 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=text_t band=detail x=18 y=572 width=165 height=60 text=\"文本:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"column(name=name band=detail id=1 x=18 y=96 width=1266 height=68 tabsequence=10 border=5 edit.autohscroll=yes font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=tag band=detail id=2 x=14 y=304 width=1266 height=68 tabsequence=20 border=5 edit.autohscroll=yes font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 tag=\"<>\" )\r\n"
            u"column(name=border band=detail id=3 x=206 y=452 width=384 height=68 tabsequence=30 border=5 ddlb.limit=0 ddlb.allowedit=no font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=alignment band=detail id=4 x=896 y=452 width=384 height=68 tabsequence=40 border=5 ddlb.limit=0 ddlb.allowedit=no font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=text band=detail id=5 x=9 y=660 width=1266 height=292 tabsequence=50 border=5 edit.autovscroll=yes edit.autohscroll=no font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 tag=\"<>\" )\r\n"));
    // Takes the same border and alignment codes as the text form, so a change to either list has
    // to be made in both. The column name expression matters: form_itemchanged recognises it and
    // swaps the double quotes. The two buttons are told apart by name in form_clicked, not by
    // caption, so the captions may be translated freely. They end at 980 + 84 = 1064, below the
    // expression field and within the detail height of 1120.
    registry.add_dataobject(
        u"d_dwdyn_compute_1",
        detail_only(
            kFormColour,
            u"detail(height=1120 )\r\n"
            u"table(column=(type=char(30) name=name dbname=\"name\" ) column=(type=char(100) name=tag dbname=\"tag\" ) column=(type=char(1) name=border dbname=\"border\" values=\"无边框~t0/带阴影边框~t1/方框~t2/可变大小边框~t3/带下划线边框~t4/立体凹进边框~t5/立体凸出边框~t6/\" ) column=(type=char(1) name=alignment dbname=\"alignment\" values=\"左对齐~t0/右对齐~t1/居中~t2/两端对齐~t3/\" ) column=(type=char(3200) name=expression dbname=\"expression\" ) )\r\n"
            u"text(name=name_t band=detail x=18 y=16 width=142 height=60 text=\"名称:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=tag_t band=detail x=14 y=208 width=256 height=60 text=\"标签备注:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=border_t band=detail x=18 y=420 width=165 height=60 text=\"边框:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=alignment_t band=detail x=631 y=420 width=238 height=60 text=\"对齐方式:\" alignment=1 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=t_1 band=detail x=18 y=540 width=274 height=60 text=\"表达式:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"column(name=name band=detail id=1 x=18 y=96 width=1157 height=68 tabsequence=10 border=5 edit.autohscroll=yes font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=tag band=detail id=2 x=14 y=292 width=1157 height=68 tabsequence=20 border=5 edit.autohscroll=yes font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 tag=\"<>\" )\r\n"
            u"column(name=border band=detail id=3 x=206 y=420 width=384 height=68 tabsequence=30 border=5 ddlb.limit=0 ddlb.allowedit=no font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=alignment band=detail id=4 x=896 y=420 width=274 height=68 tabsequence=40 border=5 ddlb.limit=0 ddlb.allowedit=no font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=expression band=detail id=5 x=18 y=636 width=1157 height=308 tabsequence=50 border=5 edit.autovscroll=yes edit.autohscroll=no font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 tag=\"<X>\" )\r\n"
            u"button(name=cb_expression_edit band=detail x=718 y=980 width=224 height=84 text=\"编辑\" background.mode=2 background.color=67108864 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"button(name=cb_expression_verify band=detail x=965 y=980 width=224 height=84 text=\"校验\" background.mode=2 background.color=67108864 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"));
    // The invert field stores 0 for 否 and 1 for 是. The file name can be typed or picked:
    // form_itemchanged turns down a typed path that doesn't exist, while cb_picfilename opens the
    // file dialog and writes the chosen path into the same column. That path has to fit the 500
    // characters declared in the table. The button is placed above the field, from y 736 to 816,
    // and the field starts at 852.
    registry.add_dataobject(
        u"d_dwdyn_bitmap_1",
        detail_only(
            kFormColour,
            u"detail(height=972 )\r\n"
            u"table(column=(type=char(30) name=name dbname=\"name\" ) column=(type=char(100) name=tag dbname=\"tag\" ) column=(type=char(1) name=border dbname=\"border\" values=\"无边框~t0/带阴影边框~t1/方框~t2/可变大小边框~t3/带下划线边框~t4/立体凹进边框~t5/立体凸出边框~t6/\" ) column=(type=char(1) name=invert dbname=\"invert\" values=\"否~t0/是~t1/\" ) column=(type=char(500) name=filename dbname=\"filename\" ) )\r\n"
            u"text(name=name_t band=detail x=18 y=16 width=142 height=60 text=\"名称:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=tag_t band=detail x=14 y=220 width=256 height=60 text=\"标签备注:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=border_t band=detail x=18 y=464 width=165 height=60 text=\"边框:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=invert_t band=detail x=594 y=464 width=274 height=60 text=\"反白显示:\" alignment=1 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=filename_t band=detail x=14 y=752 width=311 height=60 text=\"文件名称:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"column(name=name band=detail id=1 x=18 y=96 width=1157 height=68 tabsequence=10 border=5 edit.autohscroll=yes font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=tag band=detail id=2 x=14 y=304 width=1157 height=68 tabsequence=20 border=5 edit.autohscroll=yes font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=border band=detail id=3 x=206 y=464 width=384 height=68 tabsequence=30 border=5 ddlb.limit=0 ddlb.allowedit=no font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=invert band=detail id=4 x=896 y=464 width=274 height=68 tabsequence=40 border=5 ddlb.limit=0 ddlb.allowedit=no font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 tag=\"<>\" )\r\n"
            u"column(name=filename band=detail id=5 x=14 y=852 width=1157 height=68 tabsequence=50 border=5 edit.autohscroll=yes font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 tag=\"<>\" )\r\n"
            u"button(name=cb_picfilename band=detail x=855 y=736 width=320 height=80 text=\"浏览\" background.mode=2 background.color=67108864 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"));
    // Among the forms registered here this is the one with the columns pen_style and pen_width,
    // which form_itemchanged looks for before it adjusts one to the other. The initial values 0
    // and 5 already satisfy its rule, so a new row starts with a permitted pair. Both columns are
    // text, and the comparisons there are made against the texts 0 and 5; a stored value such as
    // 05 would not match. The style list shows pen_value and stores pen_style, while the width
    // list uses line_width for both.
    registry.add_dataobject(
        u"d_dwdyn_line_1",
        detail_only(
            kFormColour,
            u"detail(height=608 )\r\n"
            u"table(column=(type=char(30) name=name dbname=\"name\" ) column=(type=char(100) name=tag dbname=\"tag\" ) column=(type=char(10) name=pen_style dbname=\"pen_style\" initial=\"0\" ) column=(type=char(10) name=pen_width dbname=\"pen_width\" initial=\"5\" ) )\r\n"
            u"text(name=name_t band=detail x=18 y=16 width=142 height=60 text=\"名称:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=tag_t band=detail x=14 y=220 width=256 height=60 text=\"标签备注:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=pen_style_t band=detail x=18 y=424 width=165 height=60 text=\"样式:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=pen_width_t band=detail x=699 y=424 width=165 height=60 text=\"宽度:\" alignment=0 border=0 background.mode=1 background.color=536870912 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"column(name=name band=detail id=1 x=18 y=96 width=1262 height=68 tabsequence=10 border=5 edit.autohscroll=yes font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=tag band=detail id=2 x=14 y=304 width=1266 height=68 tabsequence=20 border=5 edit.autohscroll=yes font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 tag=\"<>\" )\r\n"
            u"column(name=pen_style band=detail id=3 x=14 y=508 width=599 height=60 tabsequence=30 border=5 dddw.name=d_ddldw_line_style dddw.displaycolumn=pen_value dddw.datacolumn=pen_style dddw.percentwidth=100 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"
            u"column(name=pen_width band=detail id=4 x=681 y=508 width=599 height=60 tabsequence=40 border=5 dddw.name=d_ddldw_line_width dddw.displaycolumn=line_width dddw.datacolumn=line_width dddw.percentwidth=100 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 background.mode=2 background.color=16777215 )\r\n"));
    // Only obj_display and obj_value are placed on the detail band. The other columns travel with
    // the row unseen: obj_properties holds the property name that list_doubleclicked and
    // list_rowfocuschanging read, and obj_dot the quote character for the clause, which is why one
    // character is enough. Tab sequence 0 keeps the caption from being edited, so the value is the
    // single field the user can enter. It allows 3200 characters, as many as the expression of the
    // compute form.
    registry.add_dataobject(
        u"d_properties",
        rt::String(
            u"datawindow(units=0 processing=0 color=16777215 )\r\n"
            u"header(height=68 )\r\n"
            u"summary(height=0 )\r\n"
            u"footer(height=0 )\r\n"
            u"detail(height=68 )\r\n"
            u"table(column=(type=char(50) name=obj_properties dbname=\"obj_properties\" ) column=(type=char(50) name=obj_display dbname=\"obj_display\" ) column=(type=char(3200) name=obj_value dbname=\"obj_value\" ) column=(type=char(1) name=obj_dot dbname=\"obj_dot\" ) column=(type=char(10) name=obj_type dbname=\"obj_type\" ) )\r\n"
            u"text(name=obj_display_t band=header x=9 y=8 width=430 height=52 text=\"属性\" alignment=2 border=0 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"text(name=obj_value_t band=header x=448 y=8 width=869 height=52 text=\"编辑或双击编辑\" alignment=2 border=0 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"column(name=obj_display band=detail id=2 x=9 y=4 width=430 height=60 tabsequence=0 border=0 font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"
            u"column(name=obj_value band=detail id=3 x=448 y=4 width=869 height=60 tabsequence=10 border=0 format=\"[general]\" edit.autohscroll=yes font.face=\"Arial\" font.height=-9 font.weight=400 color=0 )\r\n"));
    // Every data row gives the code first and the caption second, in the order of the table. Each
    // entry is painted in its own colour: the part after ~t is evaluated per row, the part before
    // it is the default. The text colour is the code subtracted from white, so the row 红 with 255
    // gets 16777215 - 255 = 16776960. The last entry has a code one below that of 浅灰, 12632255
    // against 12632256, and so remains a choice of its own.
    registry.add_dataobject(
        u"d_ddldw_color",
        detail_only(
            kListColour,
            u"detail(height=68 )\r\n"
            u"table(column=(type=char(10) name=color_value dbname=\"color_value\" ) column=(type=char(10) name=color_text dbname=\"color_text\" ) )\r\n"
            u"column(name=color_text band=detail id=2 x=5 y=0 width=567 height=68 tabsequence=0 border=0 font.face=\"宋体\" font.height=-9 font.weight=400 font.charset=134 color=\"0~t16777215 - Long(color_value)\" background.mode=2 background.color=\"16777215~tLong(color_value)\" )\r\n"
            u"data(\r\n"
            u"\"0\" \"黑\" \r\n"
            u"\"16777215\" \"白\" \r\n"
            u"\"12632256\" \"浅灰\" \r\n"
            u"\"8421504\" \"深灰\" \r\n"
            u"\"255\" \"红\" \r\n"
            u"\"128\" \"深红\" \r\n"
            u"\"65280\" \"绿\" \r\n"
            u"\"32768\" \"深绿\" \r\n"
            u"\"16711680\" \"兰\" \r\n"
            u"\"8388608\" \"深兰\" \r\n"
            u"\"16711935\" \"亮紫\" \r\n"
            u"\"8388736\" \"深紫\" \r\n"
            u"\"16776960\" \"亮兰\" \r\n"
            u"\"8421376\" \"兰绿\" \r\n"
            u"\"65535\" \"黄\" \r\n"
            u"\"328896\" \"棕\" \r\n"
            u"\"12632255\" \"带区透明\" \r\n"
            u")\r\n"));
    // Each row draws a sample line whose pen style is computed from the row's own pen_style, so
    // code 2 appears in the style it stands for. The code is stored as text and needs number()
    // before it can serve as a style. The sample's width stays at 5, the width that
    // form_itemchanged pairs with every style other than 0.
    registry.add_dataobject(
        u"d_ddldw_line_style",
        detail_only(
            kListColour,
            u"detail(height=96 )\r\n"
            u"table(column=(type=char(10) name=pen_style dbname=\"pen_style\" ) column=(type=char(20) name=pen_value dbname=\"pen_value\" ) )\r\n"
            u"line(name=l_1 band=detail x1=23 y1=44 x2=709 y2=44 pen.style=\"0~tnumber(pen_style)\" pen.width=5 pen.color=0 )\r\n"
            u"data(\r\n"
            u"\"0\" \"普通型\" \r\n"
            u"\"1\" \"长线段型\" \r\n"
            u"\"2\" \"密点型\" \r\n"
            u"\"3\" \"点线型\" \r\n"
            u"\"4\" \"点线段型\" \r\n"
            u")\r\n"));
    // The single column is both the sample's width and the value stored in the form. Each row
    // draws its line at y 24 with the width taken from line_width; the thickest, 46, reaches from
    // about 1 to 47 and stays inside the row height of 68. A thicker entry would need a taller
    // detail band. Picking a width other than 5 makes form_itemchanged return the style to 0.
    registry.add_dataobject(
        u"d_ddldw_line_width",
        detail_only(
            kListColour,
            u"detail(height=68 )\r\n"
            u"table(column=(type=char(10) name=line_width dbname=\"line_width\" ) )\r\n"
            u"line(name=l_1 band=detail x1=18 y1=24 x2=997 y2=24 pen.style=0 pen.width=\"5~tnumber(line_width)\" pen.color=0 )\r\n"
            u"data(\r\n"
            u"\"5\" \r\n"
            u"\"9\" \r\n"
            u"\"14\" \r\n"
            u"\"18\" \r\n"
            u"\"23\" \r\n"
            u"\"27\" \r\n"
            u"\"37\" \r\n"
            u"\"41\" \r\n"
            u"\"46\" \r\n"
            u")\r\n"));
}

}  // namespace sheet
