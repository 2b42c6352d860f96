// Controls: the common properties, focus and input events, and the simple kinds (texts, buttons, boxes, shapes).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/window/ui_object.h"

namespace rt {

/// The runtime's base of every control. Events raised by name: `constructor`, `destructor`, `getfocus`,
/// `losefocus`, `clicked`, `key(key integer, keyflags ulong)`, `move`, `resize`.
class Control : public UiObject {
    RT_CLASS(Control, UiObject)

public:
    explicit Control(UiKind kind = UiKind::user_object);
    ~Control() override;

    /// Whether the control can take the focus and stands in the tab order (texts, boxes, shapes never do).
    virtual bool takes_focus() const { return true; }
    /// The controls it holds (user objects, tab pages, tabs), in creation order.
    std::vector<Ref<Control>> child_controls() const;

    void move(std::int32_t x, std::int32_t y);
    void resize(std::int32_t width, std::int32_t height);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Brings the control in front of its siblings.
    void bring_to_top() { changed(Change::bring_to_top); }
    /// Paints the control afresh: what was drawn on it for the moment (edges) goes.
    void repaint() { changed(Change::repaint); }

    /// True when the user can reach it now: alive, visible and enabled up to its window, the window open and not
    /// blocked by a response window opened after it.
    bool accepts_input() const;

    /// The pointer's distance from the control's left and top edges in layout units (`PointerX`, `PointerY`),
    /// as last reported for this control or a control inside it; 0 when the pointer was last elsewhere.
    std::int32_t pointer_x() const;
    std::int32_t pointer_y() const;

    /// A click by the user: what the control does itself (check boxes toggle, radio buttons check), then `clicked`.
    void user_click();

    RT_UI_PROPERTY(std::int32_t, x) = 0;
    RT_UI_PROPERTY(std::int32_t, y) = 0;
    RT_UI_PROPERTY(std::int32_t, width) = 0;
    RT_UI_PROPERTY(std::int32_t, height) = 0;
    RT_UI_PROPERTY(bool, visible) = true;
    RT_UI_PROPERTY(bool, enabled) = true;
    RT_UI_PROPERTY(std::int32_t, taborder) = 0;
    RT_UI_PROPERTY(String, text);
    RT_UI_PROPERTY(String, facename) = u"宋体";
    RT_UI_PROPERTY(std::int32_t, textsize) = -9;
    RT_UI_PROPERTY(std::int32_t, weight) = 400;
    RT_UI_PROPERTY(std::int32_t, charset) = 0;
    RT_UI_PROPERTY(std::int32_t, pitch) = 0;
    RT_UI_PROPERTY(std::int32_t, family) = 0;
    RT_UI_PROPERTY(bool, italic) = false;
    RT_UI_PROPERTY(bool, underline) = false;
    RT_UI_PROPERTY(std::uint32_t, textcolor) = 33554432;
    RT_UI_PROPERTY(std::uint32_t, backcolor) = 67108864;
    RT_UI_PROPERTY(bool, border) = false;
    RT_UI_PROPERTY(std::int32_t, borderstyle) = 0;
    RT_UI_PROPERTY(std::uint32_t, bordercolor) = 0;
    RT_UI_PROPERTY(bool, focusrectangle) = true;
    RT_UI_PROPERTY(std::int32_t, alignment) = 0;
    /// The character code of the control's access key (edits and lists, whose key their label shows); 0 none.
    RT_UI_PROPERTY(std::int32_t, accelerator) = 0;

protected:
    /// What a click does before `clicked` runs.
    virtual void click_action() {}
};

/// Finds a member by name (ASCII-case-insensitive) in `c` and the controls it holds.
Ref<Control> find_in(const Ref<Control>& c, const String& member);
/// Appends the controls that stand in the tab order (taborder > 0, focusable, reachable) under `c`.
void collect_tab_stops(const Ref<Control>& c, std::vector<Ref<Control>>& out);

class StaticText : public Control {
    RT_CLASS(StaticText, Control)

public:
    StaticText() : Control(UiKind::static_text) {}
    bool takes_focus() const override { return false; }
};

class CommandButton : public Control {
    RT_CLASS(CommandButton, Control)

public:
    CommandButton() : Control(UiKind::command_button) {}
};

class CheckBox : public Control {
    RT_CLASS(CheckBox, Control)

public:
    CheckBox() : Control(UiKind::check_box) {}
    RT_UI_PROPERTY(bool, checked) = false;

protected:
    void click_action() override { set_checked(!checked()); }
};

/// Radio buttons are grouped by their parent: checking one unchecks its siblings. They stand in no tab order.
class RadioButton : public Control {
    RT_CLASS(RadioButton, Control)

public:
    RadioButton() : Control(UiKind::radio_button) {}
    bool checked() const { return checked_; }
    void set_checked(bool on);
    bool takes_focus() const override { return false; }

protected:
    void click_action() override { set_checked(true); }

private:
    bool checked_ = false;
};

class GroupBox : public Control {
    RT_CLASS(GroupBox, Control)

public:
    GroupBox() : Control(UiKind::group_box) {}
    bool takes_focus() const override { return false; }
};

class Picture : public Control {
    RT_CLASS(Picture, Control)

public:
    Picture() : Control(UiKind::picture) {}
    bool takes_focus() const override { return false; }
    RT_UI_PROPERTY(String, picturename);
    RT_UI_PROPERTY(bool, originalsize) = false;
};

class LineControl : public Control {
    RT_CLASS(LineControl, Control)

public:
    LineControl() : Control(UiKind::line) {}
    bool takes_focus() const override { return false; }
    RT_UI_PROPERTY(std::uint32_t, linecolor) = 0;
    RT_UI_PROPERTY(std::int32_t, linethickness) = 4;
    RT_UI_PROPERTY(std::int32_t, beginx) = 0;
    RT_UI_PROPERTY(std::int32_t, beginy) = 0;
    RT_UI_PROPERTY(std::int32_t, endx) = 0;
    RT_UI_PROPERTY(std::int32_t, endy) = 0;
};

class RectangleControl : public Control {
    RT_CLASS(RectangleControl, Control)

public:
    RectangleControl() : Control(UiKind::rectangle) {}
    bool takes_focus() const override { return false; }
    RT_UI_PROPERTY(std::uint32_t, linecolor) = 0;
    RT_UI_PROPERTY(std::int32_t, linethickness) = 4;
    RT_UI_PROPERTY(std::uint32_t, fillcolor) = 16777215;
};

/// The client area of an MDI frame.
class MdiClient : public Control {
    RT_CLASS(MdiClient, Control)

public:
    MdiClient() : Control(UiKind::mdi_client) { set_backcolor(268435456); }
    bool takes_focus() const override { return false; }
};

/// A custom visual user object (also the page class of a tab): holds controls and gets the mouse notifications
/// `lbuttondown`, `lbuttonup`, `mousemove` (flags ulong, xpos integer, ypos integer) in layout units, with flags
/// MK_LBUTTON 1, MK_RBUTTON 2, MK_SHIFT 4, MK_CONTROL 8.
class UserObject : public Control {
    RT_CLASS(UserObject, Control)

public:
    UserObject() : Control(UiKind::user_object) {}
    bool takes_focus() const override { return false; }
    RT_UI_PROPERTY(std::uint32_t, tabtextcolor) = 33554432;
    RT_UI_PROPERTY(std::uint32_t, tabbackcolor) = 79741120;
    RT_UI_PROPERTY(std::uint32_t, picturemaskcolor) = 536870912;
};

}  // namespace rt
