// The framed prompt box uo_3d_showpmpt: a display-only text that sizes itself to the rows its text needs.
#pragma once

#include <cstdint>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/edit_controls.h"

class uo_3d_showpmpt : public rt::UserObject {
    RT_CLASS(uo_3d_showpmpt, rt::UserObject)

public:
    uo_3d_showpmpt();

    rt::Ref<rt::StaticText> st_borderin;
    rt::Ref<rt::StaticText> st_borderout;
    rt::Ref<rt::MultiLineEdit> mle_pmpt;

    std::int16_t enable_lines = 0;  // text rows that fit in st_borderin
    std::int16_t enable_chars = 0;  // characters counted to one row

    void constructor();
    /// Shows the text sized to its rows and shows the object; an empty or null text hides it.
    void uf_showpmpt(rt::String pmpt_string);

protected:
    /// The rows a text needs: its "\r\n"-separated lines, each ceil(length / enable_chars) rows, capped.
    std::int32_t rows_of(const rt::String& text) const;
    /// Row and character capacity from the sizes of st_borderin and mle_pmpt.
    void count_capacity();
};

/// Rows that `text` needs with `chars_per_row` characters to a row (every character counts as one).
std::int32_t prompt_rows(const rt::String& text, std::int32_t chars_per_row);
