// The two colour palettes: sixteen colours and "透明" each. A pick moves the palette's radio mark first, then
// asks the window to recolour the selected objects (the background palette makes them opaque before).
#include <cstdint>

#include "designer/menu/m_dwdyntax.h"
#include "designer/menu/menu_item.h"
#include "platform/runtime/object/class_def.h"

namespace {

// Builds both palettes from one table, so each colour sits at the same position in the two menus.
// Each constructor walks the table and gives every item an action that holds its own position and
// value. When picked, the action first moves the radio mark through check_me and then changes the
// selected objects through modify_selection.
struct ColourDef {
    const char16_t* fore_name;
    const char16_t* back_name;
    const char16_t* text;
    const char16_t* value;  // R + 256 G + 65536 B; null for transparent
    const char16_t* picture;
};

// The order is part of the behaviour: an entry's place becomes the number passed to check_me, from
// 1 for black to 17 for the transparent entry. Values are decimal texts, for example dark magenta:
// 128 + 65536 * 128 = 8388736.
constexpr ColourDef kColours[] = {
    {u"m_black", u"m_black1", u"黑", u"0", u"image\\black.bmp"},
    {u"m_white", u"m_white1", u"白", u"16777215", u"image\\white.bmp"},
    {u"m_light_oray", u"m_light_gray1", u"浅灰", u"12632256", u"image\\light_gray.bmp"},
    {u"m_dark_oray", u"m_dark_gray1", u"深灰", u"8421504", u"image\\dark_gray.bmp"},
    {u"m_red", u"m_red1", u"红", u"255", u"red.bmp"},
    {u"m_dark_red", u"m_dark_red1", u"深红", u"128", u"dark_red.bmp"},
    {u"m_green", u"m_green1", u"绿", u"65280", u"green.bmp"},
    {u"m_dark_green", u"m_dark_green1", u"深绿", u"32768", u"image\\dark_green.bmp"},
    {u"m_blue", u"m_blue1", u"兰", u"16711680", u"blue.bmp"},
    {u"m_dark_blue", u"m_dark_blue1", u"深兰", u"8388608", u"dark_blue.bmp"},
    {u"m_magenta", u"m_magenta1", u"亮紫", u"16711935", u"image\\magenta.bmp"},
    {u"m_dark_magenta", u"m_dark_magenta1", u"深紫", u"8388736", u"dark_magenta.bmp"},
    {u"m_cyan", u"m_cyan1", u"亮兰", u"16776960", u"cyan.bmp"},
    {u"m_dark_cyan", u"m_dark_cyan1", u"兰绿", u"8421376", u"image\\dark_cyan.bmp"},
    {u"m_yellow", u"m_yellow1", u"黄", u"65535", u"image\\yellow.bmp"},
    {u"m_brown", u"m_brown1", u"棕", u"328896", u"image\\brown.bmp"},
    {u"m_empty", u"m_empty1", u"透明", nullptr, u"image\\empty.bmp"},
};

}  // namespace

RT_CLASS_TABLE(m_forecolor) { return table.event(u"constructor", &m_forecolor::constructor); }
RT_CLASS_TABLE(m_backgroundcolor) { return table.event(u"constructor", &m_backgroundcolor::constructor); }

void m_forecolor::constructor() {
    set_toolbaritemspace(2);
    set_columns(3);
    std::int16_t k = 0;
    for (const ColourDef& c : kColours) {
        // Pre-increment makes the index start at 1. The action captures this copy, as k goes on
        // changing and is gone when the item is picked.
        const std::int16_t index = ++k;
        // The transparent entry has no colour to set, so even in the text colour palette it
        // switches the background mode to 1, transparent.
        const rt::String path = c.value ? u".color" : u".background.mode";
        const rt::String value = c.value ? c.value : u"1";
        menu::add_item(*this, {c.fore_name, c.text, c.picture})->action = [index, path, value](m_dwdyntax_item& self) {
            menu::check_me(self, index);
            menu::modify_selection(self, path, value);
        };
    }
}

void m_backgroundcolor::constructor() {
    set_columns(3);
    std::int16_t k = 0;
    for (const ColourDef& c : kColours) {
        const std::int16_t index = ++k;
        const rt::String value = c.value ? c.value : u"";
        menu::add_item(*this, {c.back_name, c.text, c.picture})->action = [index, value](m_dwdyntax_item& self) {
            menu::check_me(self, index);
            // Transparent needs the mode alone; the objects' stored background colour is left as
            // it was.
            if (value.empty()) return menu::modify_selection(self, u".background.mode", u"1");
            // An earlier transparent pick leaves the mode at 1, where a new colour would not show,
            // so the mode goes back to 0 with each colour.
            menu::modify_selection(self, u".background.mode", u"0");
            menu::modify_selection(self, u".background.color", value);
        };
    }
}
