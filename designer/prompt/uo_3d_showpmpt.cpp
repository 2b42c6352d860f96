// The framed prompt box: construction of its frame and the sizing of its text by rows.
#include "designer/prompt/uo_3d_showpmpt.h"

#include <algorithm>

#include "platform/runtime/object/class_def.h"

// Lays out a frame of two static texts around a display-only text, then fits that text's height to
// each prompt and centres it in the inner frame. Construction derives all sizes from the object's
// own width and height and ends by working out how many rows and characters fit. Showing a prompt
// relies on those two capacities, so code that resizes the inner frame or the text has to call
// count_capacity() again.
RT_CLASS_TABLE(uo_3d_showpmpt) {
    return table.event(u"constructor", &uo_3d_showpmpt::constructor)
        .function(u"uf_showpmpt", &uo_3d_showpmpt::uf_showpmpt)
        .child(&uo_3d_showpmpt::st_borderin)
        .child(&uo_3d_showpmpt::st_borderout)
        .child(&uo_3d_showpmpt::mle_pmpt);
}

// constructor() reads this width and height to size the frame, so they must be set before it runs.
uo_3d_showpmpt::uo_3d_showpmpt() {
    set_width(1184);
    set_height(188);
    set_border(true);
    set_backcolor(67108864);
    set_tabtextcolor(33554432);
    set_picturemaskcolor(536870912);
}

// With 40 characters to a row, a line of 45 and a line of 10 need 2 + 1 = 3 rows.
std::int32_t prompt_rows(const rt::String& text, std::int32_t chars_per_row) {
    const std::u16string_view s = text.view();
    // The second test also keeps the division below from dividing by zero.
    if (s.empty() || chars_per_row < 1) return 0;
    std::int32_t lines = 0;
    std::size_t begin = 0;
    while (true) {
        // Without a further break find() gives npos, which min() turns into the end of the text.
        const std::size_t end = std::min(s.find(u"\r\n", begin), s.size());
        const auto length = static_cast<std::int32_t>(end - begin);
        lines += (length + chars_per_row - 1) / chars_per_row;
        // After the last line this passes the end and stops the loop; a break that ends the text
        // adds no row.
        begin = end + 2;
        if (begin >= s.size()) break;
    }
    return lines;
}

void uo_3d_showpmpt::count_capacity() {
    // One row is taken as 44 units: an inner frame 160 high holds 3.
    enable_lines = static_cast<std::int16_t>(st_borderin->height() / 44);
    // width / 27.425 rounded down, in exact arithmetic
    enable_chars = static_cast<std::int16_t>(static_cast<std::int64_t>(mle_pmpt->width()) * 1000 / 27425);
}

std::int32_t uo_3d_showpmpt::rows_of(const rt::String& text) const {
    return std::min<std::int32_t>(prompt_rows(text, enable_chars), enable_lines);
}

void uo_3d_showpmpt::constructor() {
    st_borderin->set_name(u"st_borderin");
    st_borderin->move(14, 12);
    st_borderin->set_facename(u"Arial");
    st_borderin->set_textsize(-12);
    st_borderin->set_charset(0);
    st_borderin->set_pitch(2);
    st_borderin->set_family(2);
    st_borderin->set_backcolor(16777215);
    st_borderin->set_enabled(false);
    st_borderin->set_border(true);
    st_borderin->set_borderstyle(5);
    st_borderin->set_focusrectangle(false);

    st_borderout->set_name(u"st_borderout");
    st_borderout->move(0, 0);
    st_borderout->set_facename(u"Arial");
    st_borderout->set_textsize(-12);
    st_borderout->set_charset(0);
    st_borderout->set_pitch(2);
    st_borderout->set_family(2);
    st_borderout->set_textcolor(33554432);
    st_borderout->set_backcolor(67108864);
    st_borderout->set_enabled(false);
    st_borderout->set_border(true);
    st_borderout->set_borderstyle(6);
    st_borderout->set_focusrectangle(false);

    mle_pmpt->set_name(u"mle_pmpt");
    mle_pmpt->move(41, 64);
    mle_pmpt->bring_to_top();
    mle_pmpt->set_facename(u"宋体");
    mle_pmpt->set_textsize(-9);
    mle_pmpt->set_charset(134);
    mle_pmpt->set_pitch(2);
    mle_pmpt->set_textcolor(8388608);
    mle_pmpt->set_backcolor(16777215);
    mle_pmpt->set_border(false);
    mle_pmpt->set_autovscroll(true);
    mle_pmpt->set_alignment(1);
    mle_pmpt->set_displayonly(true);

    // Each size comes from the one before, so the order counts. From 1184 by 188 the inner frame
    // becomes 1152 by 160 and the text 1102 wide, which gives 3 rows of 40 characters.
    st_borderout->resize(width(), height());
    st_borderin->resize(st_borderout->width() - 32, st_borderout->height() - 28);
    mle_pmpt->resize(st_borderin->width() - 50, 44);
    count_capacity();
    mle_pmpt->set_text(u"");
}

void uo_3d_showpmpt::uf_showpmpt(rt::String pmpt_string) {
    if (pmpt_string.is_null()) pmpt_string = u"";
    if (pmpt_string.empty()) {
        mle_pmpt->set_text(u"");
        hide();
        return;
    }
    const std::int32_t lines = rows_of(pmpt_string);
    // Redrawing stays off until size, position and text all agree, so no half-changed state is
    // painted.
    mle_pmpt->set_redraw(false);
    mle_pmpt->set_alignment(0);
    mle_pmpt->resize(mle_pmpt->width(), 48 * lines);
    // One row is 48 high and lands at y 12 + (160 - 48) / 2 = 68; three rows are 144 high and land
    // at 20.
    mle_pmpt->move(mle_pmpt->x(), st_borderin->y() + (st_borderin->height() - mle_pmpt->height()) / 2);
    mle_pmpt->set_text(pmpt_string);
    mle_pmpt->set_redraw(true);
    show();
}
