// The canvas inside a small window that records the window functions the canvas calls, with a scripted
// property sheet and the real popup menu, driven through the headless presenter's mouse.
#pragma once

#include <string>
#include <vector>

#include "designer/canvas/tests/canvas_fixture.h"
#include "platform/runtime/window/window.h"

/// Stands in for the designer window: notes each status-bar and check-mark call and each popup command.
class w_mouse : public rt::Window {
    RT_CLASS(w_mouse, rt::Window)

public:
    rt::Ref<uo_report> uo_1;
    std::vector<std::string> calls;
    void wf_set_statusbar() { calls.push_back("status"); }
    void wf_dwdyntax_clickobject() { calls.push_back("menus"); }
    void ue_pop_properties();
    void ue_pop_cut() { calls.push_back("cut"); }
};

namespace canvas::testing {

class MouseTest : public CanvasTest {
protected:
    MouseTest();
    ~MouseTest() override;

    /// The next property sheet closes with `answer`; `seen` gets is_mouse as the sheet found it.
    void sheet_answers(const rt::String& answer, std::string* seen = nullptr);

    /// Mouse input on the canvas in layout units of its visible part; `ctrl` holds Ctrl meanwhile.
    void press(std::int32_t x, std::int32_t y, bool ctrl = false);
    void move(std::int32_t x, std::int32_t y);
    void release(std::int32_t x, std::int32_t y, bool ctrl = false);
    void drag(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

    /// Replaces the selection by objects pressed in turn (Ctrl from the second on), and forgets the window calls.
    void select(const std::vector<const char16_t*>& names);
    /// The centre of an object on the canvas (a line: the middle of its first half).
    std::pair<std::int32_t, std::int32_t> centre(const char16_t* name);
    std::int32_t num(const rt::String& path);
    bool has_handles(const rt::String& name);
    std::vector<std::string> selection() const;
    /// No rubber band, outline or line preview is left on the canvas.
    bool no_previews();

    rt::Ref<w_mouse> w;
    rt::Ref<uo_report> c;
};

}  // namespace canvas::testing
