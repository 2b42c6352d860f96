// Scripts and class tables of the screen tests' classes.
#include "platform/gui/tests/test_windows.h"

#include "platform/runtime/presenter/ui.h"

namespace guitest {

// Test windows, menus and controls whose scripts leave a record of what ran. Constructor scripts
// give the children their names, texts and places through the child references listed in the class
// tables at the end, so those must be filled before a constructor runs. Event scripts pass a line
// to note(), which appends it to the trace that the fixture has put in current_trace(). The class
// tables tie the runtime's event names to these member functions, and a test then compares whole
// lines of the trace with what it expects.
Trace*& current_trace() {
    // Returned by reference so that the fixture can assign its own trace here and put null back
    // when the test ends.
    static Trace* trace = nullptr;
    return trace;
}

// Without a current trace the line is dropped. The fixture destroys its windows before it clears
// the pointer, so scripts that run during that teardown still write to a live trace.
void note(const std::string& line) {
    if (current_trace()) current_trace()->lines.push_back(line);
}

void m_item::clicked() {
    // Noted before anything else, so the click is already in the trace while the message box below
    // is still waiting for its answer.
    note(name().to_utf8() + " clicked");
    // Each click flips the check mark: unchecked becomes checked, and the next click takes it off
    // again.
    if (name() == u"m_save") set_checked(!checked());
    if (name() == u"m_none") {
        // Builds a new menu while this item's script is still running. The item's name is read
        // again below, so the item must stay alive through this call.
        if (rt::Window* w = window()) w->create_menu(u"m_design");  // the window's menu anew, from its own item
    }
    if (name() == u"m_exit") {
        // The answer counts the buttons from 1, so 2 is "no" among yes, no and cancel. The call
        // returns once the box is answered, which puts "answered no" after "m_exit clicked".
        if (rt::message_box(u"系统提示", u"自定义报表已被修改,退出前是否保存?", rt::Icon::question,
                            rt::Buttons::yes_no_cancel, 3) == 2) {
            note("answered no");
        }
    }
}

// The item names matter beyond lookup: m_item::clicked builds its trace line from them, so a click
// on the first one reads "m_alignleft clicked".
void m_aligns::constructor() {
    set_text(u"对齐[&A]");
    set_columns(2);
    m_alignleft->set_name(u"m_alignleft");
    m_alignleft->set_text(u"左对齐");
    m_alignleft->set_toolbaritemname(u"alignleft!");
    m_alignright->set_name(u"m_alignright");
    m_alignright->set_text(u"右对齐");
    m_alignright->set_toolbaritemname(u"alignright!");
    m_aligntop->set_name(u"m_aligntop");
    m_aligntop->set_text(u"顶对齐");
    m_aligntop->set_toolbaritemname(u"aligntop!");
}

void m_borders::constructor() {
    set_text(u"边框");
    set_toolbaritemname(u"bordernone!");
    // This exact name makes m_item::clicked rebuild the window's menu; renamed, the item would
    // merely be traced.
    m_none->set_name(u"m_none");
    m_none->set_text(u"无边框");
    m_none->set_toolbaritemname(u"bordernone!");
    m_box->set_name(u"m_box");
    m_box->set_text(u"方框");
    m_box->set_toolbaritemname(u"borderbox!");
}

void m_files::constructor() {
    set_text(u"文件[&F]");
    m_save->set_name(u"m_save");
    m_save->set_text(u"保存[&S]");
    m_save->set_toolbaritemname(u"save!");
    m_save->set_toolbaritemtext(u"保存");
    m_line->set_name(u"m_line");
    m_line->set_text(u"-");
    m_hidden->set_name(u"m_hidden");
    m_hidden->set_text(u"隐藏");
    // The hidden item still gets a toolbar picture below, so a toolbar that ignored visibility
    // would show one button too many.
    m_hidden->set_visible(false);
    m_hidden->set_toolbaritemname(u"new!");
    m_exit->set_name(u"m_exit");
    m_exit->set_text(u"退出[&X]");
    m_exit->set_toolbaritemname(u"exit!");
}

// Only names are set here; the captions come from the constructors of the submenu classes. The
// fixture registers this class because create_menu asks for it by name.
void m_design::constructor() {
    m_file->set_name(u"m_file");
    m_align->set_name(u"m_align");
    m_border->set_name(u"m_border");
}

// Field order and single spaces are part of the contract, since traced() looks for an equal line:
// position 10, 20 in row 1 on "name" gives "dw clicked 10 20 1 name".
void u_dw::clicked(std::int16_t xpos, std::int16_t ypos, std::int32_t row, rt::String dwo) {
    note("dw clicked " + std::to_string(xpos) + " " + std::to_string(ypos) + " " + std::to_string(row) + " " +
         dwo.to_utf8());
}
// The flags come before the position: flags 1 at 30, 40 gives "dw lbuttondown 1 30 40".
void u_dw::lbuttondown(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos) {
    note("dw lbuttondown " + std::to_string(flags) + " " + std::to_string(xpos) + " " + std::to_string(ypos));
}
void u_dw::lbuttonup(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos) {
    note("dw lbuttonup " + std::to_string(flags) + " " + std::to_string(xpos) + " " + std::to_string(ypos));
}
void u_dw::key(std::int16_t key, std::uint32_t flags) {
    note("dw key " + std::to_string(key) + " " + std::to_string(flags));
}

// Shared by w_design and w_answer. The cast tells them apart: in a w_design it yields null, and
// the click is only noted.
void u_button::clicked() {
    note(name().to_utf8() + " clicked");
    // The response window's button closes it with a return text.
    if (auto* w = dynamic_cast<w_answer*>(window())) rt::close_with_return(rt::ref_of<rt::Window>(w), u"ok");
}

// Positions and sizes are in the runtime's units, not pixels. The names set here are what the
// trace shows, and the tab order rises in tens from dw_1 to ddlb_1.
void w_design::constructor() {
    set_title(u"自定义报表设计");
    set_width(3200);
    set_height(2400);
    dw_1->set_name(u"dw_1");
    dw_1->move(20, 20);
    dw_1->resize(2600, 1200);
    dw_1->set_taborder(10);
    dw_1->set_borderstyle(5);
    dw_1->set_backcolor(16777215);
    st_status->set_name(u"st_status");
    st_status->set_text(u"就绪");
    st_status->move(20, 1260);
    st_status->resize(800, 72);
    cb_ok->set_name(u"cb_ok");
    cb_ok->set_text(u"确定");
    cb_ok->move(2000, 1260);
    cb_ok->resize(400, 100);
    cb_ok->set_taborder(20);
    mle_1->set_name(u"mle_1");
    mle_1->move(20, 1400);
    mle_1->resize(1200, 300);
    mle_1->set_taborder(30);
    cbx_1->set_name(u"cbx_1");
    cbx_1->set_text(u"显示网格");
    cbx_1->move(1300, 1400);
    cbx_1->resize(600, 80);
    cbx_1->set_taborder(40);
    ddlb_1->set_name(u"ddlb_1");
    ddlb_1->move(1300, 1500);
    ddlb_1->resize(600, 400);
    ddlb_1->set_taborder(50);
    p_missing->set_name(u"p_missing");
    p_missing->set_picturename(u"res\\no_such_picture.bmp");
    p_missing->move(2000, 1400);
    p_missing->resize(200, 200);
}

void w_design::open() {
    create_menu(u"m_design");
    ddlb_1->add_item(u"无边框");
    ddlb_1->add_item(u"方框");
    ddlb_1->add_item(u"立体凸出边框");
    // Noted last, so "open" in the trace means that the menu was requested and the list already
    // has its three items.
    note("open");
}

void w_answer::constructor() {
    set_title(u"回答");
    set_width(1200);
    set_height(600);
    // The same name as the button of w_design, so a click in either window leaves the same line,
    // "cb_ok clicked".
    cb_ok->set_name(u"cb_ok");
    cb_ok->set_text(u"确定");
    cb_ok->move(100, 100);
    cb_ok->resize(400, 100);
    cb_ok->set_taborder(10);
}

void u_flat::lbuttondown(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos) {
    note("flat down " + std::to_string(flags) + " " + std::to_string(xpos) + " " + std::to_string(ypos));
}
void u_flat::lbuttonup(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos) {
    note("flat up " + std::to_string(flags) + " " + std::to_string(xpos) + " " + std::to_string(ypos));
}

void u_tabs::constructor() {
    tabpage_1->set_text(u"常规");
    tabpage_2->set_text(u"字体");
    tabpage_3->set_text(u"边框");
    // With the middle page hidden, the second tab the user sees is the third page, so a tab's
    // place on screen and its page number differ.
    tabpage_2->set_visible(false);
}
// Old index first: a change from 1 to 3 is traced as "tab 1 -> 3".
void u_tabs::selectionchanged(std::int16_t oldindex, std::int16_t newindex) {
    note("tab " + std::to_string(oldindex) + " -> " + std::to_string(newindex));
}

void w_pages::constructor() {
    set_title(u"属性");
    set_width(2400);
    set_height(1600);
    tab_1->move(20, 20);
    tab_1->resize(2000, 800);
    uo_flat->move(20, 900);
    uo_flat->resize(400, 200);
    uo_flat->set_border(true);
    uo_flat->set_borderstyle(2);
    em_size->move(600, 900);
    em_size->resize(400, 90);
    em_size->set_spin_buttons(true);
    em_size->set_increment(5);
    // Both bounds travel in one string, parted by a tilde. From the starting 100, a step of 5
    // leads to 105 or 95, well inside 10 to 500.
    em_size->set_minmax(u"10~500");
    em_size->set_text(u"100");
    em_size->set_taborder(10);
}

RT_CLASS_TABLE(u_flat) {
    return table.event(u"lbuttondown", &u_flat::lbuttondown).event(u"lbuttonup", &u_flat::lbuttonup);
}
// No scripts and no children of its own: the class serves as the page type of u_tabs.
RT_CLASS_TABLE(u_page) { return table; }
RT_CLASS_TABLE(u_tabs) {
    return table.event(u"constructor", &u_tabs::constructor)
        .event(u"selectionchanged", &u_tabs::selectionchanged)
        .child(&u_tabs::tabpage_1)
        .child(&u_tabs::tabpage_2)
        .child(&u_tabs::tabpage_3);
}
RT_CLASS_TABLE(w_pages) {
    return table.event(u"constructor", &w_pages::constructor)
        .child(&w_pages::tab_1)
        .child(&w_pages::uo_flat)
        .child(&w_pages::em_size);
}
RT_CLASS_TABLE(m_item) { return table.event(u"clicked", &m_item::clicked); }
RT_CLASS_TABLE(m_aligns) {
    return table.event(u"constructor", &m_aligns::constructor)
        .child(&m_aligns::m_alignleft)
        .child(&m_aligns::m_alignright)
        .child(&m_aligns::m_aligntop);
}
RT_CLASS_TABLE(m_borders) {
    return table.event(u"constructor", &m_borders::constructor).child(&m_borders::m_none).child(&m_borders::m_box);
}
RT_CLASS_TABLE(m_files) {
    return table.event(u"constructor", &m_files::constructor)
        .child(&m_files::m_save)
        .child(&m_files::m_line)
        .child(&m_files::m_hidden)
        .child(&m_files::m_exit);
}
RT_CLASS_TABLE(m_design) {
    return table.event(u"constructor", &m_design::constructor)
        .child(&m_design::m_file)
        .child(&m_design::m_align)
        .child(&m_design::m_border);
}
RT_CLASS_TABLE(u_dw) {
    return table.event(u"clicked", &u_dw::clicked)
        .event(u"lbuttondown", &u_dw::lbuttondown)
        .event(u"lbuttonup", &u_dw::lbuttonup)
        .event(u"key", &u_dw::key);
}
RT_CLASS_TABLE(u_button) { return table.event(u"clicked", &u_button::clicked); }
RT_CLASS_TABLE(w_design) {
    return table.event(u"constructor", &w_design::constructor)
        .event(u"open", &w_design::open)
        .child(&w_design::dw_1)
        .child(&w_design::st_status)
        .child(&w_design::cb_ok)
        .child(&w_design::mle_1)
        .child(&w_design::cbx_1)
        .child(&w_design::ddlb_1)
        .child(&w_design::p_missing);
}
// The texts sit side by side, 0 to 600 and 600 to 1200, and end at 72 of the bar's 80 units. The
// width given here lasts until w_footed::resize_event sets another.
void u_bar::constructor() {
    resize(3000, 80);
    st_left->set_text(u"left");
    st_left->move(0, 4);
    st_left->resize(600, 68);
    st_left->set_backcolor(255);
    st_right->set_text(u"right");
    st_right->move(600, 4);
    st_right->resize(600, 68);
    st_right->set_backcolor(65280);
}

// Only the window's own properties are set here; the children are first touched in resize_event.
w_footed::w_footed() : rt::Window(rt::WindowType::main) {
    set_windowstate(rt::WindowState::maximized);
    set_resizable(true);
}

void w_footed::open() { create_menu(u"m_design"); }

// The layout depends on the new size alone; the kind of resize is ignored. At a height of 2000 the
// canvas runs from 108 to 2008 and the bar from 1937 to 2017, so they overlap by 71 units.
void w_footed::resize_event(std::uint32_t, std::int16_t newwidth, std::int16_t newheight) {
    dw_canvas->move(9, 108);
    dw_canvas->resize(newwidth, newheight - 100);
    uo_bar->move(5, newheight - 63);
    uo_bar->resize(newwidth - 2, 80);
}

RT_CLASS_TABLE(u_bar) {
    return table.event(u"constructor", &u_bar::constructor).child(&u_bar::st_left).child(&u_bar::st_right);
}
// The event is called "resize" while the function is resize_event. The bar is listed before the
// canvas on purpose of the overlap: swapping the two changes which is made first.
RT_CLASS_TABLE(w_footed) {
    return table.event(u"open", &w_footed::open)
        .event(u"resize", &w_footed::resize_event)
        .child(&w_footed::uo_bar)
        .child(&w_footed::dw_canvas);
}
RT_CLASS_TABLE(w_answer) { return table.event(u"constructor", &w_answer::constructor).child(&w_answer::cb_ok); }

}  // namespace guitest
