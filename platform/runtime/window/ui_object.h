// The common base of windows, controls and menus: kind, member name, handle, presenter link and event raising.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/runtime/object/object.h"
#include "platform/runtime/presenter/change.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/value/value.h"

namespace rt {

class Window;

/// What a visual object is, so the presenter and the driver can tell them apart without casts.
enum class UiKind : std::uint8_t {
    window,
    static_text,
    command_button,
    multi_line_edit,
    edit_mask,
    drop_down_list_box,
    list_box,
    radio_button,
    check_box,
    group_box,
    picture,
    line,
    rectangle,
    tab,
    user_object,
    datawindow,
    mdi_client,
    menu,
    menu_cascade,
};

class UiObject : public Object {
    RT_CLASS(UiObject, Object)

public:
    explicit UiObject(UiKind kind = UiKind::user_object);
    ~UiObject() override;

    UiKind kind() const { return kind_; }
    /// The member name under which its owner holds it; the class name when none was given.
    const String& name() const { return name_.empty() ? class_name() : name_; }
    void set_name(String name) { name_ = std::move(name); }
    /// Unique nonzero handle, stable for the object's life.
    std::uint32_t handle() const { return handle_; }
    /// True once the destroy step has begun: the object raises no events and refuses operations.
    bool destroyed() const { return gone_ || is_destroyed(); }

    /// The owner as a visual object (window, user object, tab, menu), or null.
    UiObject* ui_parent() const;
    /// The window this object belongs to (itself for a window), or null.
    virtual Window* window();

    /// The scripts of the base class: tell the presenter that the object exists or goes (ancestor first, so
    /// before the descendant's own constructor and destructor scripts).
    void ui_constructor();
    void ui_destructor();

    /// Raises an event by name at the runtime's event boundary; answers its result (empty when unhandled).
    Value raise(const char16_t* event, std::vector<Value> args = {});
    /// The same, for events with a long result (an unhandled event answers 0).
    std::int32_t raise_long(const char16_t* event, std::vector<Value> args = {});

protected:
    /// Tells the presenter that a property changed (nothing before creation has finished or once destroyed).
    void changed(std::string_view property);
    /// Tells the presenter of a change that is no property: a window shown or hidden, a repaint, ...
    void changed(Change change);
    /// Throws the null-object script error when the object is destroyed.
    void check_alive(const char* operation) const;

private:
    UiKind kind_;
    String name_;
    std::uint32_t handle_;
    bool shown_ = false;
    bool gone_ = false;
};

/// Sets a property and tells the presenter when the value changed.
#define RT_UI_PROPERTY(type, name)               \
public:                                          \
    const type& name() const { return name##_; } \
    void set_##name(type v) {                    \
        if (name##_ == v) return;                \
        name##_ = std::move(v);                  \
        changed(#name);                          \
    }                                            \
                                                 \
private:                                         \
    type name##_

}  // namespace rt
