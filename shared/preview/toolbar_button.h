// A toolbar button of the preview window: the flat button whose press or release runs the window's command.
#pragma once

#include <functional>

#include "shared/preview/uo_button.h"

class w_toolbar_button : public uo_button {
    RT_CLASS(w_toolbar_button, uo_button)

public:
    std::function<void()> on_press;
    std::function<void()> on_release;

    /// Gives the button its settings and lays it out again with them.
    void setup(const rt::String& caption, const rt::String& picture, std::int32_t x, std::int32_t width,
               std::int16_t style = 0);

    std::int32_t ue_lbuttondown(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
    std::int32_t ue_lbuttonup(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
};
