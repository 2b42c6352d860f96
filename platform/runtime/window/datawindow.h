// The `datawindow` control and the `datastore`: the runtime's two holders of an engine report.
#pragma once

#include <map>
#include <optional>

#include "platform/runtime/object/object.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/report_functions.h"

namespace rt {

/// The DataWindow control. The report's notifications become events of the control by name: `lbuttondown`,
/// `lbuttonup`, `mousemove` (flags, xpos, ypos), `key` (key, keyflags), `clicked`, `doubleclicked`, `rbuttondown`
/// (xpos, ypos, row, dwo), `itemchanged` (row, dwo, data), `rowfocuschanging`, `rowfocuschanged`, `retrieveend`,
/// `dragdrop`, `losefocus`, `getfocus`, `dberror` (sqldbcode, sqlerrtext, sqlsyntax, buffer, row: a statement the
/// database refused; unless the event answers 1 a message box shows the database's text). A class binds a
/// notification to its own event with `bind_notification`.
class DataWindow : public Control, public ReportFunctions {
    RT_CLASS(DataWindow, Control)

public:
    DataWindow();
    ~DataWindow() override;

    /// The event raised for a notification from now on (`bind_notification(u"lbuttondown", u"ue_lbuttondown")`).
    void bind_notification(const String& notification, const String& event);
    /// The event a notification raises (its own name unless bound).
    String bound_event(const String& notification) const;

    enum class DragMode : std::uint8_t { begin, cancel, end };
    /// `Drag(begin)` enters drag mode; `Drag(cancel)` leaves it without a drop. Answers 1.
    std::int32_t drag(DragMode mode);
    bool dragging() const { return dragging_; }
    /// A release over `target` while dragging: leaves drag mode and raises `dragdrop(source, row, dwo)` on the
    /// target (row 0 outside rows). Answers false when this control was not dragging.
    bool drop_on(DataWindow& target, std::int32_t row, const String& dwo);

    // --- a form edited in place: the report's current editable cell, what is typed into it, Tab moves ---
    std::optional<ReportEdit> current_edit();
    /// 1, or -1 without an editable cell (or a report).
    std::int32_t edit_text(const String& text);
    /// 1 the form keeps the focus, 0 nothing to edit (the window's tab order goes on), -1 the edit was rejected.
    std::int32_t tab_move(bool backward);

    RT_UI_PROPERTY(bool, hscrollbar) = false;
    RT_UI_PROPERTY(bool, vscrollbar) = false;
    RT_UI_PROPERTY(bool, hsplitscroll) = false;
    RT_UI_PROPERTY(bool, livescroll) = false;
    RT_UI_PROPERTY(bool, titlebar) = false;
    RT_UI_PROPERTY(String, title);
    RT_UI_PROPERTY(bool, controlmenu) = false;
    RT_UI_PROPERTY(String, dragicon);

public:
    // The title bar (`titlebar`, `title`, `controlmenu`): a strip above the client area with the title and,
    // with the control menu, a close box.
    /// Height of the title bar in layout units (19 pixels); 0 without one.
    static constexpr std::int32_t kTitleBarHeight = 76;
    std::int32_t title_height() const { return titlebar() ? kTitleBarHeight : 0; }
    /// The client area in which the report shows, below the title bar, in layout units.
    std::int32_t client_width() const { return width(); }
    std::int32_t client_height() const { return height() > title_height() ? height() - title_height() : 0; }
    /// The close box as the user presses it: hides the control. Answers false when it has none.
    bool close_box();

private:
    class Notifications;
    std::unique_ptr<Notifications> notifications_;
    std::map<std::u16string, String> bindings_;
    bool dragging_ = false;
};

/// The DataStore: a report without display, focus or drag.
class DataStore : public Object, public ReportFunctions {
    RT_CLASS(DataStore, Object)

public:
    DataStore();
    ~DataStore() override;
};

}  // namespace rt
