// Windows: main, response (modal) and MDI frame; their properties, child controls, menu, events and opening.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/value.h"
#include "platform/runtime/window/ui_object.h"

namespace rt {

class Control;
class Menu;
class MdiClient;

enum class WindowType : std::uint8_t { main, response, mdi };
enum class WindowState : std::uint8_t { normal, maximized, minimized };

/// The runtime's `window`. A window class derives from it, declares its controls as child members and scripts
/// the events `open`, `close`, `closequery` (long: 1 keeps the window open), `activate` and
/// `resize(sizetype ulong, newwidth integer, newheight integer)` in its class table.
class Window : public UiObject {
    RT_CLASS(Window, UiObject)

public:
    explicit Window(WindowType type = WindowType::main);
    ~Window() override;

    WindowType type() const { return type_; }
    Window* window() override { return this; }

    /// The ordered child list (`control`): the window's controls in creation order.
    std::vector<Ref<Control>> control() const;
    /// The control with this member name at any depth (ASCII-case-insensitive), or null.
    Ref<Control> find_control(const String& member) const;

    /// The window's menu, or null.
    Ref<Menu> menu() const { return menu_; }
    /// Creates the menu of a registered class by name as the window's own (`menuname`); answers it, null when
    /// the class is unknown. A previous menu is destroyed.
    Ref<Menu> create_menu(const String& class_name);
    /// Takes a menu made elsewhere as the window's own.
    void set_menu(const Ref<Menu>& m);
    /// The MDI client of a frame (null for other windows).
    Ref<MdiClient> mdi_client() const;

    // Geometry in window units; `resize_to` also raises `resize` with the client size.
    void move(std::int32_t x, std::int32_t y);
    void resize_to(std::int32_t width, std::int32_t height);
    /// The same from a presenter that knows the client area it shows: the window keeps what lies outside the
    /// client (frame, bars) for its later sizes.
    void resize_to(std::int32_t width, std::int32_t height, std::int32_t client_width, std::int32_t client_height);
    /// The client area's size in window units (the window less frame, title bar and menu bar, or less what the
    /// presenter last reported around its client).
    std::int32_t client_width() const;
    std::int32_t client_height() const;

    /// True from the start of `open` until the close has run.
    bool is_open() const { return open_; }
    /// True once the window has closed.
    bool is_closed() const { return closed_; }
    /// The text the window closes (or closed) with.
    const String& return_text() const { return return_text_; }
    /// The control that has the focus in this window, or null.
    Ref<Control> focused() const;

    RT_UI_PROPERTY(String, title);
    RT_UI_PROPERTY(std::int32_t, x) = 0;
    RT_UI_PROPERTY(std::int32_t, y) = 0;
    RT_UI_PROPERTY(std::int32_t, width) = 2000;
    RT_UI_PROPERTY(std::int32_t, height) = 1200;
    RT_UI_PROPERTY(bool, visible) = true;
    RT_UI_PROPERTY(bool, enabled) = true;
    RT_UI_PROPERTY(std::uint32_t, backcolor) = 67108864;
    RT_UI_PROPERTY(bool, titlebar) = true;
    RT_UI_PROPERTY(bool, controlmenu) = true;
    RT_UI_PROPERTY(bool, minbox) = false;
    RT_UI_PROPERTY(bool, maxbox) = false;
    RT_UI_PROPERTY(bool, resizable) = false;
    RT_UI_PROPERTY(WindowState, windowstate) = WindowState::normal;
    RT_UI_PROPERTY(bool, center) = false;
    RT_UI_PROPERTY(String, icon);
    RT_UI_PROPERTY(String, menuname);
    RT_UI_PROPERTY(std::int32_t, toolbaralignment) = 1;

private:
    friend class WindowOpening;
    friend void set_focus(const Ref<Control>& c);
    friend void set_return_text(Window& w, const String& text);

    WindowType type_;
    Ref<Menu> menu_;
    std::weak_ptr<Object> focus_;
    std::weak_ptr<Object> opener_focus_;  // a response window gives it back the focus when it closes
    String return_text_;
    std::int32_t shown_frame_width_ = -1;  // window less client as shown, -1 until a presenter reports it
    std::int32_t shown_frame_height_ = -1;
    bool open_ = false;
    bool closed_ = false;
    bool closing_ = false;
};

/// Opens a window with no parameter, a string, a number or an object parameter (placed in the message object
/// before `open` runs). A response window makes the caller wait in a modal loop until it has closed and answers
/// the text it closed with (also in `message().string_parm`); other windows stay open and answer "".
/// Opening a null or destroyed window is a script error; opening an open one brings it to the front.
String open_window(const Ref<Window>& w);
String open_window(const Ref<Window>& w, const String& parm);
String open_window(const Ref<Window>& w, double parm);
String open_window(const Ref<Window>& w, const Ref<Object>& parm);
/// Creates a registered window class by name and opens it; an unknown class is the failed-call script error.
Ref<Window> open_window(const String& class_name, const Value& parm);

/// Closes a window: `closequery` (1 keeps it open: answers -1), then `close`; the window, its controls and its
/// menu are destroyed once the events running now have returned. Answers 1 when closed. Closing a window that
/// is not open (closed already, never opened, destroyed) is a script error.
std::int32_t close_window(const Ref<Window>& w);
/// Closes with a return text that the opener receives; `close` may still change it.
std::int32_t close_with_return(const Ref<Window>& w, const String& text);
/// Sets the return text, for a window's own `close` script.
void set_return_text(Window& w, const String& text);

/// The open windows, oldest first.
std::vector<Ref<Window>> open_windows();

/// Moves the focus within the control's window: the old control's `losefocus` runs before the new one's
/// `getfocus`.
void set_focus(const Ref<Control>& c);
/// The control after `from` in the window's tab order (by value, ties in creation order); controls with tab order
/// 0, hidden, disabled or unfocusable ones are passed over. Wraps around; null when there is none.
Ref<Control> next_in_tab_order(const Window& w, const Ref<Control>& from);

}  // namespace rt
