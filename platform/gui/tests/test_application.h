// The Qt tests' application: one QApplication for the whole process, on the offscreen platform unless the
// environment chose one (xcb under Xvfb), with the project's face mapping.
#pragma once

#include <cstdlib>

#include <QApplication>

#include "platform/render/gui_start.h"

namespace guitest {

inline void start_application() {
    if (QApplication::instance()) return;
    render::use_shipped_font_config();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "plandesk_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives for the whole process, as Qt wants
}

}  // namespace guitest
