// Every item of the designer menu, each picked (alone or after the items it needs) on a fresh designer window
// over a small stored layout with a text, a column and a rectangle selected. The layout text afterwards is
// compared with the layout that one Modify gives the same window, and the window's state with the expected one.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "designer/canvas/uo_report.h"
#include "designer/menu/m_dwdyntax.h"
#include "designer/window/tests/designer_fixture.h"
#include "designer/window/w_edit.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/value/charset.h"

namespace {

using rt::text::Encoding;

constexpr const char16_t* kLayout =
    u"datawindow(units=0 processing=1 color=16777215 )\r\n"
    u"header(height=100 )\r\n"
    u"summary(height=40 )\r\n"
    u"footer(height=30 )\r\n"
    u"detail(height=200 )\r\n"
    u"table(column=(type=char(20) name=dept dbname=\"dept\" ) retrieve=\"SELECT dept FROM t_bill\" )\r\n"
    u"text(name=t_a band=header x=40 y=10 width=300 height=60 text=\"甲\" border=5 alignment=2 "
    u"font.face=\"宋体\" font.height=-12 font.weight=700 )\r\n"
    u"column(name=dept band=detail id=1 x=10 y=4 width=200 height=60 tabsequence=10 )\r\n"
    u"rectangle(band=detail x=400 y=20 height=100 width=120 name=r_1 brush.hatch=7 brush.color=0 pen.color=0 "
    u"background.mode=1 )\r\n";

// The expected layout, instead of a Modify: the stored layout as the preview shows it, or the opened layout with
// its objects in another stacking order.
constexpr const char* kStored = "(stored)";
constexpr const char* kOrder = "(order) ";

struct Case {
    std::vector<const char16_t*> items;  // picked in this order; the last one is the item under test
    std::string modify;                  // gives the expected layout from the opened one ("": unchanged)
    std::string state;                   // the window's state afterwards (see MenuEveryItem::state)
    std::vector<std::pair<const char16_t*, int>> answers = {};  // message boxes answered on the way
};

class MenuEveryItem : public window::testing::DesignerTest {
protected:
    MenuEveryItem() : DesignerTest({kLayout, "dept VARCHAR(20)", "('销售部'), ('财务部')"}) {}

    // A designer window on the stored layout as the fixture wrote it, with the three objects selected.
    void open() {
        close_all();
        ASSERT_EQ(sqlca->execute("UPDATE T_Bill_Style SET dwsyntax = ? WHERE reportdw = 'R1'",
                                 rt::text::blob_of(kLayout, Encoding::Utf16le)),
                  0);
        ASSERT_EQ(sqlca->commit(), 0);
        w = open_designer();
        ASSERT_TRUE(w->is_open());
        w->uo_1->is_obj = {u"t_a", u"dept", u"r_1"};
        stored_at_open = stored();
        boxes_at_open = driver.boxes().size();
        std::filesystem::remove(native("R1.srd"));
    }

    // A closed window is destroyed with its controls.
    bool is_open() const { return rt::is_valid(w) && w->is_open(); }

    // The layout text without the selection handles, which the designer draws as objects of its own.
    std::string layout() {
        const std::string all = w->uo_1->describe(u"DataWindow.Syntax").to_utf8();
        std::string out;
        std::size_t at = 0;
        while (at < all.size()) {
            std::size_t end = all.find('\n', at);
            end = end == std::string::npos ? all.size() : end + 1;
            const std::string line = all.substr(at, end - at);
            if (line.find("name=sz__") == std::string::npos) out += line;
            at = end;
        }
        return out;
    }
    // The stored layout on a plain DataWindow, as the canvas reads it back for the preview.
    static std::string stored_form() {
        const auto plain = rt::create<rt::DataWindow>();
        std::u16string text = kLayout;
        text.replace(text.find(u"processing=1"), 12, u"processing=0");
        EXPECT_EQ(plain->create(rt::String(text)), 1);
        return plain->describe(u"DataWindow.Syntax").to_utf8();
    }
    // The layout with the lines of the named objects in this order, in the places those lines held.
    static std::string reordered(const std::string& text, const std::vector<std::string>& names) {
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            end = end == std::string::npos ? text.size() : end + 1;
            lines.push_back(text.substr(at, end - at));
            at = end;
        }
        const auto line_of = [&](const std::string& name) {
            for (const std::string& line : lines)
                if (line.find("(name=" + name + " ") != std::string::npos) return line;
            return std::string();
        };
        std::vector<std::string> wanted;
        for (const std::string& name : names) wanted.push_back(line_of(name));
        std::string out;
        std::size_t next = 0;
        for (const std::string& line : lines) {
            bool moved = false;
            for (const std::string& name : names)
                moved = moved || line.find("(name=" + name + " ") != std::string::npos;
            out += moved && next < wanted.size() ? wanted[next++] : line;
        }
        return out;
    }

    // What a user sees of the window beyond its layout, as words: closed or halted; the preview and its rows;
    // the kind armed for the next press; a changed layout not yet saved; the stored layout changed; the name form
    // of save as shown; the exported file; the boxes shown; the checked items of the picked item's own cascade.
    std::string state(const rt::Ref<rt::Menu>& picked) {
        std::vector<std::string> words;
        if (driver.runtime().halted()) words.push_back("halted");
        if (!is_open()) {
            words.push_back("closed");
        } else {
            if (w->uo_1->il_design == 0) words.push_back("preview rows=" + std::to_string(w->uo_1->row_count()));
            if (!w->uo_1->is_add.empty()) words.push_back("armed=" + w->uo_1->is_add.to_utf8());
            if (w->uo_1->describe(u"DataWindow.Syntax.Modified") == u"yes") words.push_back("modified");
            if (w->dw_saveas->visible()) words.push_back("nameform");
            for (const auto& sibling : picked->parent_menu()->item())
                if (sibling->checked()) words.push_back("mark=" + sibling->text().to_utf8());
        }
        if (stored() != stored_at_open) words.push_back("stored");
        if (std::filesystem::exists(native("R1.srd"))) words.push_back("exported");
        for (std::size_t i = boxes_at_open; i < driver.boxes().size(); ++i)
            words.push_back("box=" + driver.boxes()[i].request.title.to_utf8());
        std::string out;
        for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
        return out;
    }

    rt::Ref<w_edit> w;
    std::string stored_at_open;
    std::size_t boxes_at_open = 0;
};

// Every item below the menu bar, by name.
void collect(const rt::Ref<rt::Menu>& menu, std::set<std::string>& names) {
    for (const auto& i : menu->item()) {
        if (i->item().empty()) names.insert(i->name().to_utf8());
        collect(i, names);
    }
}

TEST_F(MenuEveryItem, EachItemLeavesTheLayoutAndTheWindowAsExpected) {
    std::vector<Case> cases = {
        // hidden file menu: open and data source have no script; halt is the last case
        {{u"m_o"}, "", ""},
        {{u"m_d"}, "", ""},
        {{u"m_r"}, "", "box=著作权说明", {{u"著作权", 1}}},
        // file
        {{u"m_new"}, "", ""},
        {{u"m_open1"}, "", ""},
        {{u"m_retrieve", u"m_edit"}, "", ""},
        {{u"m_bold", u"m_edit"}, "", "box=系统提示", {{u"重定义前是否保存", 2}}},  // No: the change is dropped
        {{u"m_bold", u"m_save"}, "dept.font.weight=700", "stored box=系统提示", {{u"保存报表成功", 1}}},
        {{u"m_saveas"}, "", "nameform"},
        {{u"m_saveasfile"}, "", "exported"},
        {{u"m_tab"}, "", ""},
        {{u"m_preview"}, "", ""},
        // record
        {{u"m_retrieve"}, kStored, "preview rows=2"},
        {{u"m_retrieve", u"m_add"}, kStored, "preview rows=3"},
        {{u"m_retrieve", u"m_delete"}, kStored, "preview rows=1"},
        {{u"m_bold", u"m_save1"}, "dept.font.weight=700", "modified"},
        {{u"m_retrieve", u"m_print"}, kStored, "preview rows=2"},
        {{u"m_retrieve", u"m_prior"}, kStored, "preview rows=2"},
        {{u"m_retrieve", u"m_next"}, kStored, "preview rows=2"},
        {{u"m_retrieve", u"m_last"}, kStored, "preview rows=2"},
        {{u"m_retrieve", u"m_print1"}, kStored, "preview rows=2"},
        {{u"m_retrieve", u"m_print_preview"}, kStored, "preview rows=2"},
        // edit
        {{u"m_"}, "", ""},
        {{u"m_pop_line1"}, "", ""},
        {{u"m_pop_cut"}, "destroy t_a destroy dept destroy r_1", "modified"},
        {{u"m_pop_copy"}, "", ""},
        {{u"m_pop_delete"}, "destroy t_a destroy dept destroy r_1", "modified"},
        {{u"m_pop_cut", u"m_pop_paste"}, "", ""},  // the layout text is as it was: not modified
        {{u"m_pop_line2"}, "", ""},
        // the layout lists its objects back to front; the three are moved one after the other
        {{u"m_pop_bringtofront"}, "", ""},
        {{u"m_pop_sendtoback"}, std::string(kOrder) + "r_1 dept t_a", "modified"},
        {{u"m_pop_line3"}, "", ""},
        {{u"m_pop_delete", u"m_pop_undo"}, "destroy t_a destroy dept", "modified"},  // the newest deletion back
        {{u"m_pop_line4"}, "", ""},
        {{u"m_pop_selectall"}, "", ""},
        // insert: the kind is armed, the layout waits for the press
        {{u"m_button"}, "", "armed=button"},
        {{u"m_text"}, "", "armed=text"},
        {{u"m_graph"}, "", "armed=bitmap"},
        {{u"m_group"}, "", "armed=groupbox"},
        {{u"m_lineh"}, "", "armed=lineh"},
        {{u"m_linev"}, "", "armed=linev"},
        {{u"m_linex"}, "", "armed=linex"},
        {{u"m_oval"}, "", "armed=ellipse"},
        {{u"m_rect"}, "", "armed=rectangle"},
        {{u"m_round"}, "", "armed=roundrectangle"},
        {{u"m_column"}, "", "armed=column"},
        {{u"m_compute"}, "", "armed=compute"},
        {{u"m_average"}, "", "armed=avg"},
        {{u"m_count"}, "", "armed=count"},
        {{u"m_sum"}, "", "armed=sum"},
        {{u"m_date"}, "", "armed=date"},
        {{u"m_groupband"}, "", "armed=groupband"},
        {{u"m_deletegroup"}, "", "armed=deletegroupband"},
        {{u"m_page"}, "", "armed=page"},
        {{u"m_retrieve", u"m_text"}, kStored, "preview rows=2"},
        // transparent: texts and columns lose their background; shapes stay unfilled
        {{u"m_empty"}, "t_a.background.mode=1 dept.background.mode=1", "modified mark=透明"},
        {{u"m_empty1"}, "t_a.background.mode=1 dept.background.mode=1", "modified mark=透明"},
        // several objects after the text, which stays where it is (one detail band: the column at y 164)
        {{u"m_left"}, "dept.x=40 r_1.x=40", "modified"},
        {{u"m_right"}, "dept.x=140 r_1.x=220", "modified"},
        {{u"m_center_v"}, "dept.y=10 r_1.y=-10", "modified"},  // vertical mid-points
        {{u"m_center_h"}, "dept.x=90 r_1.x=130", "modified"},  // horizontal mid-points
        {{u"m_up"}, "dept.y=10 r_1.y=10", "modified"},
        {{u"m_down"}, "dept.y=10 r_1.y=-30", "modified"},
        {{u"m_mid_h"}, "r_1.y=318", "modified"},   // the gap of the first two, 94, after the column
        {{u"m_mid_v"}, "r_1.x=-120", "modified"},  // the gap of the first two, -330
        {{u"m_width"}, "dept.width=300 r_1.width=300", "modified"},
        {{u"m_height"}, "dept.height=60 r_1.height=60", "modified"},
        // borders and text alignment: texts and columns only
        {{u"m_none"}, "t_a.border=0 dept.border=0", "modified mark=无边框"},
        {{u"m_shadow"}, "t_a.border=1 dept.border=1", "modified mark=带阴影边框"},
        {{u"m_rectangle"}, "t_a.border=2 dept.border=2", "modified mark=方框"},
        {{u"m_resize"}, "t_a.border=3 dept.border=3", "modified mark=可变大小边框"},
        {{u"m_line1"}, "t_a.border=4 dept.border=4", "modified mark=带下划线边框"},
        {{u"m_3d_lowered"}, "t_a.border=5 dept.border=5", "modified mark=立体凹进边框"},
        {{u"m_3d_raised"}, "t_a.border=6 dept.border=6", "modified mark=立体凸出边框"},
        {{u"m_left1"}, "t_a.alignment=0 dept.alignment=0", "modified mark=左对齐"},
        {{u"m_right1"}, "t_a.alignment=1 dept.alignment=1", "modified mark=右对齐"},
        {{u"m_center"}, "t_a.alignment=2 dept.alignment=2", "modified mark=居中"},
        {{u"m_justified"}, "t_a.alignment=3 dept.alignment=3", "modified mark=两端对齐"},
        // style toggles: on from unchecked, off again on the second pick
        {{u"m_bold"}, "t_a.font.weight=700 dept.font.weight=700", "modified mark=粗体"},
        {{u"m_bold", u"m_bold"}, "t_a.font.weight=400 dept.font.weight=400", "modified"},
        {{u"m_italic"}, "t_a.font.italic=1 dept.font.italic=1", "modified mark=斜体"},
        {{u"m_underline1"}, "t_a.font.underline=1 dept.font.underline=1", "modified mark=下划线"},
        {{u"m_underline1", u"m_italic"},
         "t_a.font.underline=1 dept.font.underline=1 t_a.font.italic=1 dept.font.italic=1",
         "modified mark=斜体 mark=下划线"},
    };
    // colours: texts and columns take a foreground colour, a shape is filled solid with it; a background colour
    // makes every object opaque first, and a shape takes it as its pen
    struct Colour {
        const char16_t* fore;
        const char16_t* back;
        const char* caption;
        const char* value;
    };
    const Colour colours[] = {
        {u"m_black", u"m_black1", "黑", "0"},
        {u"m_white", u"m_white1", "白", "16777215"},
        {u"m_light_oray", u"m_light_gray1", "浅灰", "12632256"},
        {u"m_dark_oray", u"m_dark_gray1", "深灰", "8421504"},
        {u"m_red", u"m_red1", "红", "255"},
        {u"m_dark_red", u"m_dark_red1", "深红", "128"},
        {u"m_green", u"m_green1", "绿", "65280"},
        {u"m_dark_green", u"m_dark_green1", "深绿", "32768"},
        {u"m_blue", u"m_blue1", "兰", "16711680"},
        {u"m_dark_blue", u"m_dark_blue1", "深兰", "8388608"},
        {u"m_magenta", u"m_magenta1", "亮紫", "16711935"},
        {u"m_dark_magenta", u"m_dark_magenta1", "深紫", "8388736"},
        {u"m_cyan", u"m_cyan1", "亮兰", "16776960"},
        {u"m_dark_cyan", u"m_dark_cyan1", "兰绿", "8421376"},
        {u"m_yellow", u"m_yellow1", "黄", "65535"},
        {u"m_brown", u"m_brown1", "棕", "328896"},
    };
    for (const Colour& k : colours) {
        const std::string v = k.value, mark = std::string("modified mark=") + k.caption;
        cases.push_back(
            {{k.fore}, "t_a.color=" + v + " dept.color=" + v + " r_1.brush.hatch=6 r_1.brush.color=" + v, mark});
        cases.push_back({{k.back},
                         "t_a.background.mode=0 dept.background.mode=0 r_1.background.mode=0 t_a.background.color=" +
                             v + " dept.background.color=" + v + " r_1.pen.color=" + v,
                         mark});
    }
    // faces: family and face on texts and columns; the barcode face also sets the character set
    struct Face {
        const char16_t* item;
        const char* face;
        const char* family;
    };
    const Face faces[] = {
        {u"m_arial", "Arial", "2"},       {u"m_couriernew", "Courier New", "1"},
        {u"m_system", "System", "0"},     {u"m_timesnewroman", "Times New Roman", "0"},
        {u"m_fst", "仿宋体_GB2312", "1"}, {u"m_st", "宋体", "0"},
        {u"m_ht", "黑体", "0"},           {u"m_kt", "楷体_GB2312", "1"},
        {u"m_条码", "Code 128", "1"},     {u"m_方正等线", "方正等线", "1"},
        {u"m_0", "方正舒体", "1"},        {u"m_方正姚体", "方正姚体", "1"},
        {u"m_仿宋", "仿宋", "1"},         {u"m_2", "华文彩云", "1"},
        {u"m_华文仿宋", "华文仿宋", "1"}, {u"m_华文行楷", "华文行楷", "1"},
        {u"m_华文琥珀", "华文琥珀", "1"}, {u"m_华文楷体", "华文楷体", "1"},
        {u"m_华文", "华文隶书", "1"},     {u"m_华文宋体", "华文宋体", "1"},
        {u"m_华文细黑", "华文细黑", "1"}, {u"m_华文新魏", "华文新魏", "1"},
        {u"m_华文中宋", "华文中宋", "1"}, {u"m_楷体", "楷体", "1"},
        {u"m_隶书", "隶书", "1"},         {u"m_微软雅黑", "微软雅黑", "1"},
        {u"m_幼圆", "幼圆", "1"},
    };
    for (const Face& f : faces) {
        std::string modify;
        for (const char* object : {"t_a", "dept"})
            modify += std::string(object) + ".font.family=" + f.family + " " + object + ".font.face='" + f.face + "' ";
        if (std::string(f.face) == "Code 128") modify += "t_a.font.charset=0 dept.font.charset=0";
        cases.push_back({{f.item}, modify, "modified mark=" + std::string(f.face)});
    }
    // sizes: the item's points as a negative height
    const std::pair<const char16_t*, const char*> sizes[] = {
        {u"m_1", "6"},   {u"m_8", "8"},   {u"m_9", "9"},   {u"m_10", "10"}, {u"m_11", "11"}, {u"m_12", "12"},
        {u"m_14", "14"}, {u"m_16", "16"}, {u"m_18", "18"}, {u"m_20", "20"}, {u"m_22", "22"}, {u"m_24", "24"},
        {u"m_26", "26"}, {u"m_28", "28"}, {u"m_36", "36"}, {u"m_48", "48"}, {u"m_72", "72"},
    };
    for (const auto& [item, points] : sizes) {
        const std::string height = std::string("-") + points;
        cases.push_back({{item},
                         "t_a.font.height=" + height + " dept.font.height=" + height,
                         "modified mark=" + std::string(points)});
    }
    // the close item: an unchanged layout closes at once; a changed one asks first, and No drops the change
    cases.push_back({{u"m_return"}, "", "closed"});
    cases.push_back({{u"m_bold", u"m_return"}, "", "closed box=系统提示", {{u"退出前是否保存", 2}}});
    cases.push_back(
        {{u"m_bold", u"m_return"}, "dept.font.weight=700", "modified box=系统提示", {{u"退出前是否保存", 3}}});
    // the hidden close item halts the application: the last case
    cases.push_back({{u"m_x"}, "", "halted closed"});
    open();
    std::set<std::string> all;
    collect(w->menu(), all);
    std::set<std::string> covered;
    for (const Case& c : cases) {
        open();
        if (HasFatalFailure()) return;
        const std::string name = rt::String(c.items.back()).to_utf8();
        covered.insert(name);
        // the expected layout: the opened one changed by one Modify
        std::string expected;
        if (c.modify == kStored) {
            expected = stored_form();
        } else if (c.modify.rfind(kOrder, 0) == 0) {
            std::vector<std::string> names;
            std::string rest = c.modify.substr(std::string(kOrder).size()) + " ";
            for (std::size_t blank; (blank = rest.find(' ')) != std::string::npos; rest.erase(0, blank + 1))
                if (blank > 0) names.push_back(rest.substr(0, blank));
            expected = reordered(layout(), names);
        } else {
            if (!c.modify.empty()) {
                ASSERT_EQ(w->uo_1->modify(rt::String::from_utf8(c.modify)).to_utf8(), "") << name;
            }
            expected = layout();
        }
        open();
        for (const auto& [text, button] : c.answers) driver.answer_message_box(rt::String(text), button);
        if (name == "m_saveasfile") driver.answer_save_dialog(path("R1.srd"));
        // a property sheet that the properties item opens is closed as Cancel closes it: nothing changes
        if (name == "m_") {
            driver.on_modal_open(u"w_dwdyn_properties",
                                 [](rt::Window& sheet) { rt::close_window(rt::ref_of(&sheet)); });
        }
        rt::Ref<rt::Menu> picked;
        for (const char16_t* item : c.items) {
            picked = w->menu()->find_item(item);
            ASSERT_TRUE(rt::is_valid(picked)) << rt::String(item).to_utf8();
            picked->user_click();
            driver.run_to_idle();
        }
        if (is_open()) {
            EXPECT_EQ(layout(), expected) << name;
        }
        EXPECT_EQ(state(picked), c.state) << name;
        EXPECT_TRUE(failures.empty()) << name << ": " << failures.front();
        failures.clear();
    }
    for (const std::string& name : all) EXPECT_TRUE(covered.count(name)) << name << " has no case";
}

// The format and alignment items with nothing of the layout to change: nothing selected, only the designer's band
// bars selected, or the preview shown. The report's objects stay as they are, nothing fails, the window stays open.
TEST_F(MenuEveryItem, FormatItemsWithNothingOfTheLayoutSelectedChangeNoObject) {
    const char16_t* items[] = {u"m_red",    u"m_yellow1", u"m_empty1", u"m_left", u"m_mid_v", u"m_height", u"m_shadow",
                               u"m_right1", u"m_bold",    u"m_italic", u"m_条码", u"m_幼圆",  u"m_72"};
    struct Selection {
        const char* what;
        std::vector<rt::String> objects;
        bool preview;
    };
    const Selection selections[] = {
        {"nothing", {}, false},
        {"empty entries", {u"", u""}, false},
        {"band bars", {u"sz__bandheader", u"sz__banddetail"}, false},
        {"preview", {u"t_a", u"dept", u"r_1"}, true},
    };
    for (const Selection& s : selections) {
        for (const char16_t* item : items) {
            open();
            if (s.preview) {
                w->menu()->find_item(u"m_retrieve")->user_click();
                driver.run_to_idle();
            }
            w->uo_1->is_obj = s.objects;
            const std::string before = layout();
            const std::string whole = w->uo_1->describe(u"DataWindow.Syntax").to_utf8();
            w->menu()->find_item(item)->user_click();
            driver.run_to_idle();
            const std::string name = std::string(s.what) + " " + rt::String(item).to_utf8();
            ASSERT_TRUE(is_open()) << name;
            EXPECT_EQ(layout(), before) << name;
            if (s.objects.empty() || s.preview) {
                EXPECT_EQ(w->uo_1->describe(u"DataWindow.Syntax").to_utf8(), whole) << name;
            }
            EXPECT_TRUE(failures.empty()) << name << ": " << failures.front();
            failures.clear();
        }
    }
}

}  // namespace
