// The flat toolbar button: a picture and a caption on a light grey face, a raised edge under the pointer,
// a sunken edge while pressed, optionally a toggle that keeps the pressed look while checked.
#pragma once

#include <cstdint>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/window/control.h"

/// The Windows RECT that DrawEdge takes.
struct str_rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

class uo_button : public rt::UserObject {
    RT_CLASS(uo_button, rt::UserObject)

public:
    static constexpr std::uint32_t bdr_raisedinner = 4;
    static constexpr std::uint32_t bdr_sunkenouter = 2;
    static constexpr std::uint32_t bf_rect = 15;
    static constexpr std::uint32_t kFaceColour = 15790320;

    rt::Ref<rt::Picture> p_1;
    rt::Ref<rt::StaticText> st_1;

    std::int16_t ii_buttontype = 0;
    std::int16_t ii_buttonstyle = 0;
    rt::String is_buttontext;
    rt::String is_picnormal;
    rt::String is_picmouseover;
    rt::String is_picclickdown;
    bool ib_buttonchecked = false;
    bool ib_mousecaptured = false;

    void create_step();
    void constructor();
    std::int32_t mousemove(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
    std::int32_t lbuttondown(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
    std::int32_t lbuttonup(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);

    // The user-library calls, on the control's own window.
    std::uint32_t drawedge(std::uint32_t hdc, str_rect& qrc, std::uint32_t edge, std::uint32_t grfflags);
    std::uint32_t getdc(std::int32_t hwnd);
    std::int16_t releasedc(std::int32_t hwnd, std::int32_t hdc);
    std::uint32_t setcapture(std::uint32_t hwnd);
    bool releasecapture();

    std::int32_t of_getbuttondevicecontext(std::int32_t al_buttonhandle);
    std::int16_t of_setbuttoneffects(std::int32_t al_buttondc, std::int16_t ai_buttontype);

    /// Device contexts handed out and not yet released.
    std::int32_t open_device_contexts() const { return open_dcs_; }

private:
    bool outside(std::int16_t xpos, std::int16_t ypos) const;
    void take_capture(std::int32_t& dc);
    void give_dc(std::int32_t dc);
    std::int32_t open_dcs_ = 0;
};
