// The report's notifications raised as events of the DataWindow control, and the DataStore.
#include "platform/runtime/window/datawindow.h"

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/value_traits.h"
#include "platform/runtime/presenter/ui.h"

namespace rt {

// Turns what a report reports into script events of the control that shows it. The constructor
// attaches a listener to the report side; each notification packs its arguments into values, looks
// up the event name bound to it, and returns the script's answer to the report as an integer.
// Dragging, the close box and the calls for in-place editing sit on the control itself, and the
// editing calls pass to the report when there is one. The data store shares the report functions
// but attaches no listener here.
RT_CLASS_TABLE_NAMED(DataWindow, u"datawindow") { return table; }
RT_CLASS_TABLE_NAMED(DataStore, u"datastore") { return table; }

// Holds the control by reference, so the control owns it and must detach it before it dies.
// Handlers return the script's answer unchanged, with 0 standing for no answer.
class DataWindow::Notifications final : public ReportListener {
public:
    explicit Notifications(DataWindow& owner) : owner_(owner) {}

    std::int32_t on_lbuttondown(std::uint32_t flags, std::int32_t x, std::int32_t y) override {
        return mouse(u"lbuttondown", flags, x, y);
    }
    std::int32_t on_lbuttonup(std::uint32_t flags, std::int32_t x, std::int32_t y) override {
        return mouse(u"lbuttonup", flags, x, y);
    }
    std::int32_t on_mousemove(std::uint32_t flags, std::int32_t x, std::int32_t y) override {
        return mouse(u"mousemove", flags, x, y);
    }
    std::int32_t on_keydown(std::int32_t key, std::uint32_t keyflags) override {
        return raise(u"key", {Value(int16(key)), Value(keyflags)});
    }
    std::int32_t on_clicked(std::int32_t x, std::int32_t y, std::int32_t row, const String& dwo) override {
        return pointed(u"clicked", x, y, row, dwo);
    }
    std::int32_t on_doubleclicked(std::int32_t x, std::int32_t y, std::int32_t row, const String& dwo) override {
        return pointed(u"doubleclicked", x, y, row, dwo);
    }
    std::int32_t on_rbuttondown(std::int32_t x, std::int32_t y, std::int32_t row, const String& dwo) override {
        return pointed(u"rbuttondown", x, y, row, dwo);
    }
    std::int32_t on_itemchanged(std::int32_t row, const String& dwo, const String& data) override {
        return raise(u"itemchanged", {Value(row), Value(dwo), Value(data)});
    }
    std::int32_t on_rowfocuschanging(std::int32_t currentrow, std::int32_t newrow) override {
        return raise(u"rowfocuschanging", {Value(currentrow), Value(newrow)});
    }
    std::int32_t on_rowfocuschanged(std::int32_t currentrow) override {
        return raise(u"rowfocuschanged", {Value(currentrow)});
    }
    std::int32_t on_retrieveend(std::int32_t rowcount) override { return raise(u"retrieveend", {Value(rowcount)}); }
    std::int32_t on_dberror(std::int32_t sqldbcode, const String& sqlerrtext, const String& sqlsyntax,
                            ReportBuffer buffer, std::int32_t row) override {
        // The buffer travels as a 16-bit integer. Any nonzero answer suppresses the message box
        // below, while a null or absent answer counts as 0 and lets it show.
        const std::int32_t answer = raise(u"dberror", {Value(sqldbcode), Value(sqlerrtext), Value(sqlsyntax),
                                                       Value(static_cast<std::int16_t>(buffer)), Value(row)});
        // Unless a script dealt with it, the user is told what the database said and of which statement.
        if (answer == 0 && !owner_.destroyed())
            message_box(u"数据窗口错误", statement_kind(sqlsyntax) + u" 语句错误：" + sqlerrtext, Icon::error);
        return answer;
    }
    std::int32_t on_dragdrop(const std::shared_ptr<Object>& source, std::int32_t row, const String& dwo) override {
        return raise(u"dragdrop", {Value(source), Value(row), Value(dwo)});
    }
    std::int32_t on_losefocus() override { return raise(u"losefocus", {}); }
    std::int32_t on_getfocus() override { return raise(u"getfocus", {}); }
    // Raises no script event; it only passes a change to the control's display.
    void on_invalidated() override { owner_.changed(Change::report); }

private:
    // The first word of a statement in capitals ("SELECT"), "SQL" when it has none.
    static String statement_kind(const String& sql) {
        // Leading blanks and opening parentheses are skipped and the word ends at the first other
        // character: " (select a" gives "SELECT", while a text starting with a digit or a dash
        // gives "SQL".
        std::u16string kind;
        for (char16_t c : sql.view()) {
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
            if (c >= u'A' && c <= u'Z') {
                kind += c;
            } else if (!kind.empty() || !(c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'(')) {
                break;
            }
        }
        return kind.empty() ? String(u"SQL") : String(std::move(kind));
    }
    static std::int16_t int16(std::int32_t v) {
        // Keeps the low 16 bits and reads them as signed: -5 stays -5, but 40000 becomes -25536.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
    }
    std::int32_t raise(const char16_t* notification, std::vector<Value> args) {
        // A destroyed control runs no script, and the report gets the neutral answer 0.
        if (owner_.destroyed()) return 0;
        // The binding is looked up at each call, so a rebinding takes effect with the next
        // notification.
        const String event = owner_.bound_event(notification);
        const Value v = Runtime::current().raise_event(owner_, event, args);
        // A missing or null result must be caught before the conversion to an integer.
        if (v.type() == Type::None || v.is_null()) return 0;
        return ValueTraits<std::int32_t>::from(v);
    }
    std::int32_t mouse(const char16_t* n, std::uint32_t flags, std::int32_t x, std::int32_t y) {
        return raise(n, {Value(flags), Value(int16(x)), Value(int16(y))});
    }
    std::int32_t pointed(const char16_t* n, std::int32_t x, std::int32_t y, std::int32_t row, const String& dwo) {
        // Only the coordinates are narrowed to 16 bits; the row keeps its full 32 bits.
        return raise(n, {Value(int16(x)), Value(int16(y)), Value(row), Value(dwo)});
    }
    DataWindow& owner_;
};

DataWindow::DataWindow()
    : Control(UiKind::datawindow), ReportFunctions(false), notifications_(std::make_unique<Notifications>(*this)) {
    // The listener is passed as a raw pointer; ownership stays with notifications_.
    attach_listener(notifications_.get());
}

// Detaching comes first because notifications_ is destroyed after this body but before the
// ReportFunctions base, which would otherwise be left with a dangling pointer.
DataWindow::~DataWindow() { attach_listener(nullptr); }

void DataWindow::bind_notification(const String& notification, const String& event) {
    // The folded name is the key, here and in the lookup, so spelling differences that folding
    // removes don't matter. A second binding replaces the first.
    bindings_[fold_name(notification.view())] = event;
}

String DataWindow::bound_event(const String& notification) const {
    auto it = bindings_.find(fold_name(notification.view()));
    return it == bindings_.end() ? notification : it->second;
}

std::int32_t DataWindow::drag(DragMode mode) {
    check_alive("Drag");
    // Both cancel and end leave drag mode; neither raises a drop event, which comes from drop_on
    // alone.
    dragging_ = mode == DragMode::begin;
    changed("drag");
    return 1;
}

bool DataWindow::drop_on(DataWindow& target, std::int32_t row, const String& dwo) {
    if (!dragging_) return false;
    // Drag mode ends before the event runs, so the target's script already sees this control as
    // not dragging.
    dragging_ = false;
    changed("drag");
    std::vector<Value> args{Value(weak_from_this().lock()), Value(row), Value(dwo)};
    // The event goes to the target under the target's own binding, with this control as the
    // source. Its answer is not used: true only says that a drag was in progress.
    Runtime::current().raise_event(target, target.bound_event(u"dragdrop"), args);
    return true;
}

bool DataWindow::close_box() {
    if (destroyed() || !titlebar() || !controlmenu()) return false;
    // The control is hidden, not destroyed, so show() can bring it back.
    hide();
    return true;
}

std::optional<ReportEdit> DataWindow::current_edit() {
    if (destroyed() || !report()) return std::nullopt;
    return report()->current_edit();
}

std::int32_t DataWindow::edit_text(const String& text) {
    if (destroyed() || !report()) return -1;
    return report()->edit_text(text);
}

std::int32_t DataWindow::tab_move(bool backward) {
    // With 0 the key handling moves on along the window's tab order; any other answer keeps the
    // focus here.
    if (destroyed() || !report()) return 0;
    return report()->tab_move(backward);
}

DataStore::DataStore() : ReportFunctions(true) {}
DataStore::~DataStore() = default;

}  // namespace rt
