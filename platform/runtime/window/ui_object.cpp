// Handles, presenter notification and event raising of visual objects.
#include "platform/runtime/window/ui_object.h"

#include <atomic>
#include <string>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/object/value_traits.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/window.h"

namespace rt {
namespace {

// Numbers visual objects, reports their life and changes to the presenter, and raises their
// events. Handles count up atomically from 0x10001. ui_constructor sets shown_ and ui_destructor
// sets gone_; changes are passed on only between the two, so a property set earlier or later stays
// silent. Events on a destroyed object answer an empty value, while operations guarded by
// check_alive throw.
std::uint32_t next_handle() {
    static std::atomic<std::uint32_t> last{0x10000};
    return ++last;
}

}  // namespace

RT_CLASS_TABLE_NAMED(UiObject, u"graphicobject") {
    return table.event(u"constructor", &UiObject::ui_constructor).event(u"destructor", &UiObject::ui_destructor);
}

UiObject::UiObject(UiKind kind) : kind_(kind), handle_(next_handle()) {}
UiObject::~UiObject() = default;

void UiObject::ui_constructor() {
    // Set before the call, so changes made while the presenter handles created() are already
    // passed on.
    shown_ = true;
    Ui::current().presenter().created(*this);
}

void UiObject::ui_destructor() {
    if (gone_) return;
    // Set first, so a repeated call returns at once and changes made during destroyed() are not
    // reported.
    gone_ = true;
    if (shown_) Ui::current().presenter().destroyed(*this);
}

UiObject* UiObject::ui_parent() const {
    Ref<Object> p = parent();
    // Null both when there is no parent and when the parent is not a visual object.
    return dynamic_cast<UiObject*>(p.get());
}

Window* UiObject::window() {
    UiObject* p = ui_parent();
    // Climbs the parents until an override answers; a chain that ends without one gives null.
    return p ? p->window() : nullptr;
}

Value UiObject::raise(const char16_t* event, std::vector<Value> args) {
    if (destroyed()) return Value();
    return Runtime::current().raise_event(*this, String(event), args);
}

std::int32_t UiObject::raise_long(const char16_t* event, std::vector<Value> args) {
    const Value v = raise(event, std::move(args));
    // An unhandled or null result counts as 0, so a window without a closequery script is free to
    // close.
    if (v.type() == Type::None || v.is_null()) return 0;
    return ValueTraits<std::int32_t>::from(v);
}

void UiObject::changed(std::string_view property) {
    if (shown_ && !gone_) Ui::current().presenter().changed(*this, Change::property, property);
}

void UiObject::changed(Change change) {
    if (shown_ && !gone_) Ui::current().presenter().changed(*this, change, {});
}

void UiObject::check_alive(const char* operation) const {
    if (destroyed()) {
        throw ScriptError(kErrorNullObject, u8s(std::string("Null object reference: ") + operation +
                                                " on a destroyed " + class_name().to_utf8()));
    }
}

}  // namespace rt
