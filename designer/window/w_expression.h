// The expression builder w_expression: a modal dialog that writes one filter condition or expression-valued
// property, offering function templates, the report's columns and an operator keypad, and tries the text on the
// canvas it was opened on.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/edit_controls.h"
#include "platform/runtime/window/window.h"

class uo_report;

/// A button of the builder; its click runs `on_clicked`.
class w_expression_button : public rt::CommandButton {
    RT_CLASS(w_expression_button, rt::CommandButton)

public:
    std::function<void()> on_clicked;
    void clicked();
};

/// A list of the builder; a click on a row runs `on_row_clicked` with the row (below 1 outside the rows).
class w_expression_list : public rt::DataWindow {
    RT_CLASS(w_expression_list, rt::DataWindow)

public:
    std::function<void(std::int32_t)> on_row_clicked;
    std::int32_t clicked(std::int16_t xpos, std::int16_t ypos, std::int32_t row, const rt::String& dwo);
};

class w_expression : public rt::Window {
    RT_CLASS(w_expression, rt::Window)

public:
    w_expression();

    rt::Ref<uo_report> adw;

    // Controls in creation order.
    rt::Ref<w_expression_list> dw_2;
    rt::Ref<w_expression_list> dw_1;
    rt::Ref<rt::StaticText> st_2;
    rt::Ref<rt::StaticText> st_1;
    rt::Ref<w_expression_button> cb_11;
    rt::Ref<w_expression_button> cb_10;
    rt::Ref<w_expression_button> cb_9;
    rt::Ref<w_expression_button> cb_8;
    rt::Ref<w_expression_button> cb_7;
    rt::Ref<w_expression_button> cb_6;
    rt::Ref<w_expression_button> cb_5;
    rt::Ref<w_expression_button> cb_4;
    rt::Ref<w_expression_button> cb_3;
    rt::Ref<w_expression_button> cb_2;
    rt::Ref<w_expression_button> cb_1;
    rt::Ref<rt::MultiLineEdit> mle_1;

    void constructor();
    void open();
    void close();
    /// Tries the text on the canvas: 1 when valid, -1 when not (always told); `ab_messagebox` also tells success.
    std::int16_t wf_verify(bool ab_messagebox);

private:
    void insert_function(std::int32_t row);
    void insert_column(std::int32_t row);
    void select_all_text();
    void ok();
    void verify();
};
