// The page-setup dialog: its tab pages and controls, the opening and the five commands.
#include "shared/preview/w_pagesetup.h"

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/presenter/ui.h"
#include "shared/printer/uo_printer.h"
#include "platform/runtime/window/control_layout.h"

// The quoted name is what raise() is given, so cb_ok_clicked() reaches Apply through this string;
// the method then runs whatever callback the dialog has put in on_clicked.
RT_CLASS_TABLE(w_pagesetup_button) { return table.event(u"clicked", &w_pagesetup_button::clicked); }
RT_CLASS_TABLE(w_pagesetup_radio) { return table.event(u"clicked", &w_pagesetup_radio::clicked); }
RT_CLASS_TABLE(w_pagesetup_ddlb) { return table.event(u"selectionchanged", &w_pagesetup_ddlb::selectionchanged); }
RT_CLASS_TABLE(w_pagesetup_lb) { return table.event(u"selectionchanged", &w_pagesetup_lb::selectionchanged); }
// The two events work as a pair: the first shows the edit's guide line in the preview and the
// second takes it away again.
RT_CLASS_TABLE(w_pagesetup_margin) {
    return table.event(u"getfocus", &w_pagesetup_margin::getfocus).event(u"losefocus", &w_pagesetup_margin::losefocus);
}

// constructor() dereferences these controls without a null check, so they have to exist before
// that event runs.
RT_CLASS_TABLE(w_pagesetup_tabpage_1) {
    return table.event(u"constructor", &w_pagesetup_tabpage_1::constructor)
        .child(&w_pagesetup_tabpage_1::st_6, u"st_6")
        .child(&w_pagesetup_tabpage_1::gb_3, u"gb_3")
        .child(&w_pagesetup_tabpage_1::p_1, u"p_1")
        .child(&w_pagesetup_tabpage_1::rb_portrait, u"rb_portrait")
        .child(&w_pagesetup_tabpage_1::p_2, u"p_2")
        .child(&w_pagesetup_tabpage_1::rb_landscape, u"rb_landscape")
        .child(&w_pagesetup_tabpage_1::st_7, u"st_7")
        .child(&w_pagesetup_tabpage_1::gb_4, u"gb_4")
        .child(&w_pagesetup_tabpage_1::st_14, u"st_14")
        .child(&w_pagesetup_tabpage_1::em_scale, u"em_scale")
        .child(&w_pagesetup_tabpage_1::st_8, u"st_8")
        .child(&w_pagesetup_tabpage_1::cb_1, u"cb_1")
        .child(&w_pagesetup_tabpage_1::st_21, u"st_21")
        .child(&w_pagesetup_tabpage_1::gb_5, u"gb_5")
        .child(&w_pagesetup_tabpage_1::st_9, u"st_9")
        .child(&w_pagesetup_tabpage_1::ddlb_papernames, u"ddlb_papernames")
        .child(&w_pagesetup_tabpage_1::st_10, u"st_10")
        .child(&w_pagesetup_tabpage_1::em_paperwidth, u"em_paperwidth")
        .child(&w_pagesetup_tabpage_1::st_13, u"st_13")
        .child(&w_pagesetup_tabpage_1::st_11, u"st_11")
        .child(&w_pagesetup_tabpage_1::em_paperheight, u"em_paperheight")
        .child(&w_pagesetup_tabpage_1::st_15, u"st_15")
        .child(&w_pagesetup_tabpage_1::st_22, u"st_22")
        .child(&w_pagesetup_tabpage_1::gb_6, u"gb_6")
        .child(&w_pagesetup_tabpage_1::st_12, u"st_12")
        .child(&w_pagesetup_tabpage_1::ddlb_printquality, u"ddlb_printquality");
}

RT_CLASS_TABLE(w_pagesetup_tabpage_2) {
    return table.event(u"constructor", &w_pagesetup_tabpage_2::constructor)
        .child(&w_pagesetup_tabpage_2::st_19, u"st_19")
        .child(&w_pagesetup_tabpage_2::st_18, u"st_18")
        .child(&w_pagesetup_tabpage_2::st_17, u"st_17")
        .child(&w_pagesetup_tabpage_2::st_16, u"st_16")
        .child(&w_pagesetup_tabpage_2::p_vr, u"p_vr")
        .child(&w_pagesetup_tabpage_2::p_hb, u"p_hb")
        .child(&w_pagesetup_tabpage_2::p_ht, u"p_ht")
        .child(&w_pagesetup_tabpage_2::p_vl, u"p_vl")
        .child(&w_pagesetup_tabpage_2::p_paper_center, u"p_paper_center")
        .child(&w_pagesetup_tabpage_2::p_paper_location, u"p_paper_location")
        .child(&w_pagesetup_tabpage_2::cbx_2, u"cbx_2")
        .child(&w_pagesetup_tabpage_2::cbx_1, u"cbx_1")
        .child(&w_pagesetup_tabpage_2::em_right, u"em_right")
        .child(&w_pagesetup_tabpage_2::st_5, u"st_5")
        .child(&w_pagesetup_tabpage_2::em_left, u"em_left")
        .child(&w_pagesetup_tabpage_2::st_4, u"st_4")
        .child(&w_pagesetup_tabpage_2::em_bottom, u"em_bottom")
        .child(&w_pagesetup_tabpage_2::st_3, u"st_3")
        .child(&w_pagesetup_tabpage_2::em_top, u"em_top")
        .child(&w_pagesetup_tabpage_2::st_2, u"st_2")
        .child(&w_pagesetup_tabpage_2::gb_1, u"gb_1");
}

RT_CLASS_TABLE(w_pagesetup_tabpage_4) {
    return table.event(u"constructor", &w_pagesetup_tabpage_4::constructor)
        .child(&w_pagesetup_tabpage_4::st_20, u"st_20")
        .child(&w_pagesetup_tabpage_4::lb_paperbins, u"lb_paperbins");
}

// The window's constructor event reaches through this tab into tabpage_1 and tabpage_4 to hook
// their controls, so the pages must already be there by then.
RT_CLASS_TABLE(w_pagesetup_tab) {
    return table.event(u"constructor", &w_pagesetup_tab::constructor)
        .child(&w_pagesetup_tab::tabpage_1, u"tabpage_1")
        .child(&w_pagesetup_tab::tabpage_2, u"tabpage_2")
        .child(&w_pagesetup_tab::tabpage_4, u"tabpage_4");
}

// The wf_ functions are listed for calls by name; the cb_..._clicked methods are not, because the
// callbacks set in constructor() lead to them.
RT_CLASS_TABLE(w_pagesetup) {
    return table.event(u"constructor", &w_pagesetup::constructor)
        .event(u"open", &w_pagesetup::open)
        .function(u"wf_getorientation", &w_pagesetup::wf_getorientation)
        .function(u"wf_getpapers", &w_pagesetup::wf_getpapers)
        .function(u"wf_getprintquality", &w_pagesetup::wf_getprintquality)
        .function(u"wf_getpaperbins", &w_pagesetup::wf_getpaperbins)
        .function(u"wf_setprintorientation", &w_pagesetup::wf_setprintorientation)
        .function(u"wf_setscale", &w_pagesetup::wf_setscale)
        .function(u"wf_setpapersize", &w_pagesetup::wf_setpapersize)
        .function(u"wf_getscale", &w_pagesetup::wf_getscale)
        .function(u"wf_init", &w_pagesetup::wf_init)
        .function(u"wf_setmarginleft", &w_pagesetup::wf_setmarginleft)
        .function(u"wf_setmarginbottom", &w_pagesetup::wf_setmarginbottom)
        .function(u"wf_setmarginright", &w_pagesetup::wf_setmarginright)
        .function(u"wf_setmargintop", &w_pagesetup::wf_setmargintop)
        .function(u"wf_getmargin", &w_pagesetup::wf_getmargin)
        .function(u"wf_setpapersource", &w_pagesetup::wf_setpapersource)
        .child(&w_pagesetup::cb_apply, u"cb_apply")
        .child(&w_pagesetup::cb_option, u"cb_option")
        .child(&w_pagesetup::tab_1, u"tab_1")
        .child(&w_pagesetup::cb_cancel, u"cb_cancel")
        .child(&w_pagesetup::cb_ok, u"cb_ok")
        .child(&w_pagesetup::gb_7, u"gb_7");
}

namespace {

// Takes the base control class, so radio buttons, check boxes and group boxes go through it as
// well as static texts. The back colour is the one the pages and the window get, which keeps a
// caption from standing out as a box.
void label(rt::Control& c, const char16_t* text, std::int32_t x, std::int32_t y, std::int32_t width,
           std::int32_t height) {
    rt::place(c, x, y, width, height);
    c.set_text(text);
    rt::set_dialog_font(c);
    c.set_textcolor(33554432);
    c.set_backcolor(67108864);
    c.set_focusrectangle(false);
}

void margin_edit(rt::EditMask& e, std::int32_t y, std::int32_t taborder, char16_t key) {
    rt::place(e, 325, y, 233, 80);
    rt::set_dialog_font(e);
    e.set_mask(u"###.#");
    e.set_spin_buttons(true);
    e.set_increment(0.1);
    e.set_minmax(u"0.1~100");
    e.set_autoskip(true);
    e.set_borderstyle(5);
    e.set_taborder(taborder);
    e.set_accelerator(key);
}

// A guide starts hidden; show_guide() later switches its visibility and leaves the place given
// here alone.
void guide(rt::Picture& p, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    rt::place(p, x, y, width, height);
    p.set_border(true);
    p.set_enabled(false);
    p.set_visible(false);
}

}  // namespace

// Lays the page out in four sections, each headed by a caption at x 18 and a flat, 24 high group
// box beside it that serves as a rule. Moving a section means shifting its caption, rule and
// controls together.
void w_pagesetup_tabpage_1::constructor() {
    set_text(u"页面");
    set_backcolor(67108864);
    label(*st_6, u"方向", 18, 36, 133, 52);
    rt::place(*gb_3, 146, 36, 1659, 24);
    gb_3->set_enabled(false);
    rt::place(*p_1, 151, 100, 114, 124);
    p_1->set_picturename(u"res\\page_portrait.bmp");
    p_1->set_enabled(false);
    label(*rb_portrait, u"纵向(&T)", 306, 128, 306, 64);
    // This is just the initial look. ib_orientationknown is set by the click callbacks from
    // w_pagesetup::constructor(), so portrait being checked here does not count as the user's
    // choice.
    rb_portrait->set_checked(true);
    rt::place(*p_2, 709, 116, 142, 92);
    p_2->set_picturename(u"res\\page_landscape.bmp");
    p_2->set_enabled(false);
    label(*rb_landscape, u"横向(&L)", 910, 128, 681, 64);
    label(*st_7, u"缩放", 18, 236, 133, 52);
    rt::place(*gb_4, 146, 240, 1659, 24);
    gb_4->set_enabled(false);
    label(*st_14, u"缩放比例(&A)：", 151, 316, 369, 52);
    rt::place(*em_scale, 520, 300, 234, 80);
    rt::set_dialog_font(*em_scale);
    em_scale->set_text(u"100");
    em_scale->set_mask(u"###");
    em_scale->set_spin_buttons(true);
    // The three digits of the mask are enough for the upper bound of 500, and the spin step moves
    // 100 to 105.
    em_scale->set_minmax(u"10~500");
    em_scale->set_increment(5);
    em_scale->set_autoskip(true);
    em_scale->set_borderstyle(5);
    em_scale->set_taborder(50);
    // The same letter as the &A in the caption st_14; change both together, or the underlined
    // letter no longer matches the key that works.
    em_scale->set_accelerator(u'a');
    label(*st_8, u"% 正常尺寸", 763, 316, 320, 52);
    st_8->set_enabled(false);
    rt::place(*cb_1, 1083, 296, 384, 88);
    rt::set_dialog_font(*cb_1);
    cb_1->set_text(u"计算最佳比例");
    cb_1->set_taborder(60);
    label(*st_21, u"纸型", 18, 392, 133, 52);
    rt::place(*gb_5, 146, 396, 1659, 24);
    gb_5->set_enabled(false);
    label(*st_9, u"纸    型(&Z)：", 151, 452, 369, 52);
    st_9->set_enabled(false);
    rt::place(*ddlb_papernames, 520, 444, 906, 496);
    rt::set_dialog_font(*ddlb_papernames);
    // Must stay unsorted: ddlb_papernames_selectionchanged() uses the position in this list as the
    // index into the width, length and code arrays, and sorting the names would pair them with
    // another paper's values.
    ddlb_papernames->set_sorted(false);
    ddlb_papernames->set_taborder(60);
    ddlb_papernames->set_accelerator(u'z');
    label(*st_10, u"宽    度(&W)：", 151, 564, 369, 52);
    // Width and height are shown, not typed: both edits are disabled and get their text when a
    // paper is picked. The loop holds the settings they share; place and tab order differ and
    // follow one by one.
    for (rt::EditMask* e : {em_paperwidth.get(), em_paperheight.get()}) {
        rt::set_dialog_font(*e);
        e->set_enabled(false);
        e->set_mask(u"#####");
        e->set_spin_buttons(true);
        e->set_minmax(u"10~500");
        e->set_increment(5);
        e->set_autoskip(true);
        e->set_borderstyle(5);
    }
    rt::place(*em_paperwidth, 520, 548, 463, 80);
    em_paperwidth->set_taborder(60);
    label(*st_13, u"毫米", 1001, 564, 137, 52);
    label(*st_11, u"高    度(&H)：", 151, 668, 369, 52);
    rt::place(*em_paperheight, 520, 652, 463, 80);
    em_paperheight->set_taborder(70);
    label(*st_15, u"毫米", 1001, 664, 137, 52);
    label(*st_22, u"质量", 18, 740, 133, 52);
    rt::place(*gb_6, 146, 748, 1659, 24);
    label(*st_12, u"打印质量(&Q)：", 151, 816, 369, 52);
    st_12->set_enabled(false);
    rt::place(*ddlb_printquality, 520, 800, 906, 324);
    rt::set_dialog_font(*ddlb_printquality);
    ddlb_printquality->set_sorted(false);
    ddlb_printquality->set_taborder(70);
    ddlb_printquality->set_accelerator(u'q');
}

// Builds four rows of caption, edit and unit, then the preview with its guide lines, and last the
// focus callbacks that tie the two together. Margins are in centimetres here while page 1 gives
// paper sizes in millimetres, so a 210 there would be 21.0 on this page.
void w_pagesetup_tabpage_2::constructor() {
    set_text(u"页边距");
    set_backcolor(67108864);
    label(*st_2, u"上边距(&T)", 41, 108, 283, 56);
    margin_edit(*em_top, 96, 40, u't');
    label(*st_16, u"厘米", 594, 112, 123, 60);
    label(*st_3, u"下边距(&B)", 41, 232, 320, 56);
    margin_edit(*em_bottom, 220, 40, u'b');
    label(*st_17, u"厘米", 594, 240, 123, 60);
    label(*st_4, u"左边距(&L)", 41, 360, 320, 56);
    margin_edit(*em_left, 344, 50, u'l');
    label(*st_18, u"厘米", 594, 360, 123, 60);
    label(*st_5, u"右边距(&R)", 41, 484, 320, 56);
    margin_edit(*em_right, 472, 60, u'r');
    label(*st_19, u"厘米", 594, 488, 123, 60);
    label(*gb_1, u"预览", 782, 28, 558, 628);
    rt::place(*p_paper_location, 837, 96, 439, 520);
    p_paper_location->set_picturename(u"res\\page_default.bmp");
    p_paper_location->set_focusrectangle(false);
    rt::place(*p_paper_center, 895, 165, 293, 248);
    p_paper_center->set_picturename(u"res\\page_table.bmp");
    p_paper_center->set_originalsize(true);
    p_paper_center->set_enabled(false);
    // The left guide at x 896 and the top guide at y 164 lie on the left and top edges of
    // p_paper_center, placed at 895, 165. If that picture moves, the guides have to move with it.
    guide(*p_vl, 896, 92, 9, 532);
    guide(*p_vr, 1211, 88, 9, 532);
    guide(*p_ht, 832, 164, 448, 8);
    guide(*p_hb, 832, 544, 448, 8);
    label(*cbx_1, u"水平居中(&Z)", 311, 740, 462, 64);
    label(*cbx_2, u"垂直居中(&V)", 850, 740, 462, 64);
    cbx_1->hide();
    cbx_2->hide();
    // The callbacks capture the page and look the picture up when the focus arrives. They are
    // stored in the page's own edits, which keeps the captured pointer and its users together.
    em_top->on_getfocus = [this] { show_guide(p_ht); };
    em_bottom->on_getfocus = [this] { show_guide(p_hb); };
    em_left->on_getfocus = [this] { show_guide(p_vl); };
    em_right->on_getfocus = [this] { show_guide(p_vr); };
    // An empty reference equals none of the four guides, so they all go dark. Moving from one
    // margin to the next relies on the old edit losing focus before the new one gains it; the
    // other way round, the new line would be hidden at once.
    for (w_pagesetup_margin* e : {em_top.get(), em_bottom.get(), em_left.get(), em_right.get()})
        e->on_losefocus = [this] { show_guide({}); };
}

// Sets the visibility of all four from one comparison, so no record of the line shown before is
// needed. For p_hb the loop yields false, true, false, false.
void w_pagesetup_tabpage_2::show_guide(const rt::Ref<rt::Picture>& line) {
    for (const rt::Ref<rt::Picture>& p : {p_ht, p_hb, p_vl, p_vr}) p->set_visible(p == line);
}

void w_pagesetup_tabpage_4::constructor() {
    set_text(u"纸张来源");
    set_backcolor(67108864);
    label(*st_20, u"纸盒选择(&F):", 23, 44, 494, 68);
    rt::place(*lb_paperbins, 23, 104, 1563, 796);
    rt::set_dialog_font(*lb_paperbins);
    // Unsorted, so the bins keep the order in which they are added and a position keeps its
    // meaning.
    lb_paperbins->set_sorted(false);
    lb_paperbins->set_vscrollbar(true);
    lb_paperbins->set_taborder(50);
    lb_paperbins->set_accelerator(u'f');
}

void w_pagesetup_tab::constructor() {
    rt::place(*this, 37, 44, 2203, 1052);
    set_taborder(30);
    // The pages are of three different classes, and a braced list needs a single element type,
    // hence the casts to the common base. They share one rectangle, as a tab shows one page at a
    // time.
    for (rt::UserObject* page :
         {static_cast<rt::UserObject*>(tabpage_1.get()), static_cast<rt::UserObject*>(tabpage_2.get()),
          static_cast<rt::UserObject*>(tabpage_4.get())})
        rt::place(*page, 18, 96, 2167, 940);
}

// Sets up the frame, the printer helper and the command buttons, then connects the callbacks. The
// numbers depend on the tab: it ends at 37 + 2203 = 2240, as does Cancel at 1925 + 315, and the
// bottom row at 1120 clears the tab's lower edge at 44 + 1052 = 1096.
void w_pagesetup::constructor() {
    set_title(u"页面设置");
    set_width(2281);
    set_height(1320);
    set_titlebar(true);
    set_controlmenu(true);
    set_center(true);
    set_backcolor(67108864);
    set_icon(u"Menu5!");
    // Created before open(), whose first step already asks it for an installed printer. The member
    // keeps it for the driver's options and the best scale later.
    lnvo_printer = rt::create<uo_printer>(this);
    struct Command {
        w_pagesetup_button* button;
        const char16_t* text;
        std::int32_t x, y, width, taborder;
    };
    // One row per button, with the height of 88 common to them. OK has tab order 20, ahead of the
    // tab's 30.
    for (const Command& c :
         {Command{cb_apply.get(), u"应用", 1591, 1120, 315, 30},
          Command{cb_option.get(), u"选项(&O)", 1874, 192, 334, 60},
          Command{cb_cancel.get(), u"取消", 1925, 1120, 315, 30}, Command{cb_ok.get(), u"确定", 1257, 1120, 315, 20}}) {
        rt::place(*c.button, c.x, c.y, c.width, 88);
        rt::set_dialog_font(*c.button);
        c.button->set_text(c.text);
        c.button->set_taborder(c.taborder);
    }
    label(*gb_7, u"none", 567, 96, 549, 324);
    // OK depends on this callback too, since it raises Apply's click instead of writing the
    // settings itself.
    cb_apply->on_clicked = [this] { cb_apply_clicked(); };
    cb_ok->on_clicked = [this] { cb_ok_clicked(); };
    cb_cancel->on_clicked = [this] { cb_cancel_clicked(); };
    cb_option->on_clicked = [this] { cb_option_clicked(); };
    w_pagesetup_tabpage_1& page = *tab_1->tabpage_1;
    // The pages know nothing of the window, so it hooks into their controls from outside. What
    // these controls trigger needs window state: the DataWindow, the paper arrays and the two
    // flags.
    page.cb_1->on_clicked = [this] { cb_1_clicked(); };
    page.ddlb_papernames->on_selectionchanged = [this](std::int16_t index) { ddlb_papernames_selectionchanged(index); };
    // Both buttons record merely that a choice was made; which one it was stays in their checked
    // state. Clicking portrait while it is already checked counts as choosing it.
    page.rb_landscape->on_clicked = [this] { ib_orientationknown = true; };
    page.rb_portrait->on_clicked = [this] { ib_orientationknown = true; };
    // The position is ignored here; the flag just notes that the user picked a bin.
    tab_1->tabpage_4->lb_paperbins->on_selectionchanged = [this](std::int16_t) { ib_binchosen = true; };
}

void w_pagesetup::open() {
    // Comes before the passed object is looked at, so without a printer idw_datawindowtoprint
    // stays empty. The return matters: close_window() does not by itself leave this function.
    if (!lnvo_printer->of_isprinterinstalled()) {
        rt::message_box(u"信息", u"您的系统尚未安装打印机，请您先安装打印机后，再使用本功能！");
        rt::close_window(rt::ref_of<rt::Window>(this));
        return;
    }
    // Without a DataWindow control to set up the dialog closes at once and touches nothing.
    idw_datawindowtoprint = rt::ref_cast<rt::DataWindow>(rt::message().object_parm);
    if (!rt::is_valid(idw_datawindowtoprint)) {
        rt::close_window(rt::ref_of<rt::Window>(this));
        return;
    }
    // Reached only with a printer installed and a valid DataWindow, so wf_init() can count on
    // both.
    tab_1->select_initial();
    wf_init();
}

// The writers run in order; a script error of one ends the Apply, and the redraw comes back on all the same.
void w_pagesetup::cb_apply_clicked() {
    // Tested again because the DataWindow may have gone since open(). It has to precede the guard
    // below, which dereferences the reference at once.
    if (!rt::is_valid(idw_datawindowtoprint)) throw rt::ScriptError(rt::kErrorNullObject, u"Null object reference.");
    // Turns redraw off when constructed and on again when the scope ends, whether by the last line
    // or by an exception. Copying is deleted because a copy's destructor would switch redraw on a
    // second time, possibly in the middle of the writes.
    struct RedrawOff {
        rt::DataWindow& dw;
        explicit RedrawOff(rt::DataWindow& d) : dw(d) { dw.set_redraw(false); }
        RedrawOff(const RedrawOff&) = delete;
        RedrawOff& operator=(const RedrawOff&) = delete;
        ~RedrawOff() {
            // A writer may end with the control destroyed; then there is nothing to switch back
            // on.
            if (!dw.destroyed()) dw.set_redraw(true);
        }
    } redraw(*idw_datawindowtoprint);
    // Nothing here takes back earlier writes: if wf_setscale() throws, paper size, orientation and
    // source are already set while the margins keep their old values.
    wf_setpapersize();
    wf_setprintorientation();
    wf_setpapersource();
    wf_setscale();
    wf_setmarginleft();
    wf_setmarginright();
    wf_setmargintop();
    wf_setmarginbottom();
}

void w_pagesetup::cb_ok_clicked() {
    // Raises the event instead of calling cb_apply_clicked(), so OK does exactly what a click on
    // Apply does. The window closes after raise() has returned; an error that comes out of it
    // leaves the dialog open.
    cb_apply->raise(u"clicked");
    rt::close_window(rt::ref_of<rt::Window>(this));
}

// Writes nothing, but also undoes nothing: settings already applied, or changed by the best-scale
// button, remain in the DataWindow.
void w_pagesetup::cb_cancel_clicked() { rt::close_window(rt::ref_of<rt::Window>(this)); }

void w_pagesetup::cb_option_clicked() {
    // The result is not used and no control is read again, so the pages keep showing what they
    // showed before the driver's dialog.
    lnvo_printer->of_getprinterproperty(static_cast<std::int32_t>(handle()), is_printername);
}

// The fit may also turn the report to landscape: the orientation buttons follow it.
void w_pagesetup::cb_1_clicked() {
    // The fit works on the DataWindow itself, without waiting for Apply. The two reads must follow
    // it, or the page would go on showing the old scale and orientation.
    lnvo_printer->of_getbetterscale(idw_datawindowtoprint, 40);
    wf_getscale();
    wf_getorientation();
}

// The position picked, so that two papers of one name each show their own size and code.
void w_pagesetup::ddlb_papernames_selectionchanged(std::int16_t index) {
    w_pagesetup_tabpage_1& page = *tab_1->tabpage_1;
    // Positions count from 1, so a smaller value means no paper is selected; the sizes and
    // ii_papersize then stay as they were.
    if (index < 1) return;
    // The arrays are filled apart from the list, so each is checked against its own bound. With
    // widths 210 and 297, position 2 shows 297 and position 3 empties the field instead of leaving
    // another paper's width in it.
    page.em_paperwidth->set_text(index <= il_paperswidth.upper_bound()
                                     ? rt::String::from_utf8(std::to_string(il_paperswidth[index]))
                                     : rt::String());
    page.em_paperheight->set_text(index <= il_paperslength.upper_bound()
                                      ? rt::String::from_utf8(std::to_string(il_paperslength[index]))
                                      : rt::String());
    // Remembers the code of the paper, not its name or position; past the end of the array the
    // earlier code is kept.
    if (index <= ii_paperslist.upper_bound()) ii_papersize = ii_paperslist[index];
}

// Turns a property that cannot be set into a script error, so a caller needs no result check and a
// failed write stops the steps after it. A missing DataWindow and a refused property carry
// different error codes.
void w_pagesetup::assign(const rt::String& path, const rt::Value& value) {
    if (!rt::is_valid(idw_datawindowtoprint)) throw rt::ScriptError(rt::kErrorNullObject, u"Null object reference.");
    rt::Report* report = idw_datawindowtoprint->report();
    // The null test comes first, so a DataWindow without a report ends in the same error as a
    // property the report refuses.
    if (!report || !report->set_property(path, value).ok)
        throw rt::ScriptError(rt::kErrorFailedCall, rt::String(u"The property ") + path + u" cannot be set.");
}
