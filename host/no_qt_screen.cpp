// The build without the Qt presenter: the designer command runs headless only.
#include "host/screen.h"

namespace host {

bool qt_screen_available() { return false; }

std::unique_ptr<Screen> make_qt_screen(bool, bool, std::string& why) {
    why = "this build has no on-screen presenter";
    return nullptr;
}

std::unique_ptr<Screen> make_offscreen_qt_screen(std::string& why) { return make_qt_screen(true, false, why); }

}  // namespace host
