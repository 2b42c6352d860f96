// The format cascades: border, text alignment and font size move their radio mark and then send one change;
// the face items send family and face (and for the barcode face its character set) and mark last; the style
// items send the change that inverts their mark, then invert it.
#include <cstdint>
#include <span>

#include "designer/menu/m_dwdyntax.h"
#include "designer/menu/menu_item.h"
#include "platform/runtime/object/class_def.h"

namespace {

using menu::ItemDef;

// Items whose position k sends `path` with the code k - 1, after moving the mark to k.
void add_coded_items(rt::Menu& cascade, std::span<const ItemDef> items, const char16_t* path) {
    // Positions count from 1 and codes from 0, so the counter is raised before its first use and
    // lowered by one again for the code.
    std::int16_t k = 0;
    // The definition is copied because its toolbar text is filled in below, while the tables
    // themselves are constant.
    for (ItemDef def : items) {
        const std::int16_t index = ++k;
        def.tip = def.text;
        const rt::String p = path;
        const rt::String code = rt::String::from_utf8(std::to_string(index - 1));
        // The action runs long after this loop has ended, so it holds its own copies: for
        // m_rectangle, the third border, index 3 and code "2".
        menu::add_item(cascade, def)->action = [index, p, code](m_dwdyntax_item& self) {
            menu::check_me(self, index);
            menu::modify_selection(self, p, code);
        };
    }
}

// Row order is data: a row inserted or moved changes the code and the mark position of the rows it
// displaces. m_3d_lowered stands sixth and therefore sends "5".
constexpr ItemDef kBorders[] = {
    {u"m_none", u"无边框", u"bordernone!"},
    {u"m_shadow", u"带阴影边框", u"bordershadowbox!"},
    {u"m_rectangle", u"方框", u"borderbox!"},
    {u"m_resize", u"可变大小边框", u"borderresize!"},
    {u"m_line1", u"带下划线边框", u"borderunderline!"},
    {u"m_3d_lowered", u"立体凹进边框", u"border3dlowered!"},
    {u"m_3d_raised", u"立体凸出边框", u"border3draised!"},
};

// The order carries the codes here too: m_center is third, so it marks position 3 and sends "2".
constexpr ItemDef kAlignments[] = {
    {u"m_left1", u"左对齐", u"left!"},
    {u"m_right1", u"右对齐", u"right!"},
    {u"m_center", u"居中", u"center!"},
    {u"m_justified", u"两端对齐", u"justify!"},
};

// Both values go out exactly as written, so the table has to supply the quotes around them.
struct StyleDef {
    ItemDef item;
    const char16_t* path;
    const char16_t* off;  // sent when the item is checked
    const char16_t* on;   // sent when it is not
};

// An unchecked m_bold sends '700' and becomes checked; its next click sends '400' and clears the
// mark. Only this first row sets a toolbar space; the others leave it at 0, which add_item skips.
constexpr StyleDef kStyles[] = {
    {{u"m_bold", u"粗体", u"bold!", u"粗体", 2}, u".font.weight", u"'400'", u"'700'"},
    {{u"m_italic", u"斜体", u"italic!", u"斜体"}, u".font.italic", u"'0'", u"'1'"},
    {{u"m_underline1", u"下划线", u"underline!", u"下划线"}, u".font.underline", u"'0'", u"'1'"},
};

// The caption doubles as the face name that is sent, so rewording a caption changes the requested
// face. The family goes out without quotes.
struct FaceDef {
    const char16_t* name;
    const char16_t* text;
    const char16_t* family;
};

// Positions run through the rows from left to right, which makes m_couriernew 2 and m_fst 5.
constexpr FaceDef kFaces[] = {
    {u"m_arial", u"Arial", u"2"},       {u"m_couriernew", u"Courier New", u"1"},
    {u"m_system", u"System", u"0"},     {u"m_timesnewroman", u"Times New Roman", u"0"},
    {u"m_fst", u"仿宋体_GB2312", u"1"}, {u"m_st", u"宋体", u"0"},
    {u"m_ht", u"黑体", u"0"},           {u"m_kt", u"楷体_GB2312", u"1"},
    {u"m_条码", u"Code 128", u"1"},     {u"m_方正等线", u"方正等线", u"1"},
    {u"m_0", u"方正舒体", u"1"},        {u"m_方正姚体", u"方正姚体", u"1"},
    {u"m_仿宋", u"仿宋", u"1"},         {u"m_2", u"华文彩云", u"1"},
    {u"m_华文仿宋", u"华文仿宋", u"1"}, {u"m_华文行楷", u"华文行楷", u"1"},
    {u"m_华文琥珀", u"华文琥珀", u"1"}, {u"m_华文楷体", u"华文楷体", u"1"},
    {u"m_华文", u"华文隶书", u"1"},     {u"m_华文宋体", u"华文宋体", u"1"},
    {u"m_华文细黑", u"华文细黑", u"1"}, {u"m_华文新魏", u"华文新魏", u"1"},
    {u"m_华文中宋", u"华文中宋", u"1"}, {u"m_楷体", u"楷体", u"1"},
    {u"m_隶书", u"隶书", u"1"},         {u"m_微软雅黑", u"微软雅黑", u"1"},
    {u"m_幼圆", u"幼圆", u"1"},
};
// Counted from 1 like the index in m_font::constructor. It has to move along with the "Code 128"
// entry when a face is added or removed before it.
constexpr std::int16_t kBarcodePosition = 9;  // "Code 128" also sets the character set

// Each caption is also the number from which the height is built, so it must stay plain digits.
constexpr ItemDef kSizes[] = {
    {u"m_1", u"6"},   {u"m_8", u"8"},   {u"m_9", u"9"},   {u"m_10", u"10"}, {u"m_11", u"11"}, {u"m_12", u"12"},
    {u"m_14", u"14"}, {u"m_16", u"16"}, {u"m_18", u"18"}, {u"m_20", u"20"}, {u"m_22", u"22"}, {u"m_24", u"24"},
    {u"m_26", u"26"}, {u"m_28", u"28"}, {u"m_36", u"36"}, {u"m_48", u"48"}, {u"m_72", u"72"},
};

}  // namespace

RT_CLASS_TABLE(m_border) { return table.event(u"constructor", &m_border::constructor); }
RT_CLASS_TABLE(m_alignment) { return table.event(u"constructor", &m_alignment::constructor); }
RT_CLASS_TABLE(m_style) { return table.event(u"constructor", &m_style::constructor); }
RT_CLASS_TABLE(m_font) { return table.event(u"constructor", &m_font::constructor); }
RT_CLASS_TABLE(m_fontsize) { return table.event(u"constructor", &m_fontsize::constructor); }

void m_border::constructor() {
    set_toolbaritemname(u"bordernone!");
    set_toolbaritemspace(2);
    add_coded_items(*this, kBorders, u".border");
}

void m_alignment::constructor() {
    set_toolbaritemspace(2);
    set_mergeoption(4);
    add_coded_items(*this, kAlignments, u".alignment");
}

void m_style::constructor() {
    set_mergeoption(4);
    for (const StyleDef& s : kStyles) {
        const rt::String path = s.path, off = s.off, on = s.on;
        menu::add_item(*this, s.item)->action = [path, off, on](m_dwdyntax_item& self) {
            // The mark is the only record of the current state: it selects the value to send. It
            // is read once, before the request, so that the value and the new mark come from the
            // same state.
            const bool was = self.checked();
            menu::modify_selection(self, path, was ? off : on);
            // Reached only when the request returns; a script error thrown by it leaves the mark
            // as it was.
            self.set_checked(!was);
        };
    }
}

void m_font::constructor() {
    std::int16_t k = 0;
    for (const FaceDef& f : kFaces) {
        const std::int16_t index = ++k;
        const rt::String family = f.family;
        menu::add_item(*this, {f.name, f.text})->action = [index, family](m_dwdyntax_item& self) {
            menu::modify_selection(self, u".font.family", family);
            // The face is read from the item's caption at click time and wrapped in quotes, so the
            // item "宋体" sends '宋体'.
            menu::modify_selection(self, u".font.face", u"'" + self.text() + u"'");
            if (index == kBarcodePosition) menu::modify_selection(self, u".font.charset", u"0");
            // With the mark moved last, a script error in one of the requests leaves the earlier
            // face marked.
            menu::check_me(self, index);
        };
    }
}

void m_fontsize::constructor() {
    std::int16_t k = 0;
    for (const ItemDef& s : kSizes) {
        const std::int16_t index = ++k;
        // The minus sign is put in once, while the menu is built: the caption "12" gives the value
        // "-12", sent without quotes.
        const rt::String value = u"-" + rt::String(s.text);
        menu::add_item(*this, s)->action = [index, value](m_dwdyntax_item& self) {
            menu::check_me(self, index);
            menu::modify_selection(self, u".font.height", value);
        };
    }
}
