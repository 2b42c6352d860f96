// The designer window's status bar: seven sunken texts that show the kind, name, position and size of the
// object last clicked on the canvas.
#pragma once

#include "platform/runtime/object/ref.h"
#include "platform/runtime/window/control.h"

class uo_report_statusbar : public rt::UserObject {
    RT_CLASS(uo_report_statusbar, rt::UserObject)

public:
    rt::Ref<rt::StaticText> st_type;
    rt::Ref<rt::StaticText> st_name;
    rt::Ref<rt::StaticText> st_x;
    rt::Ref<rt::StaticText> st_y;
    rt::Ref<rt::StaticText> st_width;
    rt::Ref<rt::StaticText> st_height;
    rt::Ref<rt::StaticText> st_empty;

    void constructor();
    /// Empties every text but st_empty.
    void uf_clear_statusbar();
};
