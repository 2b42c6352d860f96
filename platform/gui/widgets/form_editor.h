// The in-place editor of a form DataWindow on screen: one Qt editor over the current editable cell, made
// for its edit style, whose typing, picks, Tab and Enter go to the report as the test driver sends them.
#pragma once

#include <optional>

#include <QObject>
#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;
class QMouseEvent;

#include "platform/gui/widgets/view_mapping.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/report/report_edit.h"

namespace rt {
class DataWindow;
class Report;
}  // namespace rt

namespace gui {

class InputDispatch;

/// Follows the report's current edit: opens the editor of its style over the cell, moves it with the cell,
/// replaces it when the cell or style changes, closes it when there is none (definition view, preview, no
/// row or no editable column). Every change the user makes is sent to the report at once as the edit
/// text; the report commits it on Tab, Enter or a click elsewhere, and keeps it when itemchanged rejects it.
class FormEditor final : public QObject {
public:
    FormEditor(QAbstractScrollArea& view, rt::DataWindow& control, InputDispatch& input);
    ~FormEditor() override;

    /// How the view maps layout units to its pixels, told by the view when its zoom changes.
    void set_mapping(ViewMapping mapping) { mapping_ = mapping; }

    /// Brings the editor in line with the report's current edit.
    void sync();
    /// Asks for a sync once the current event has been handled.
    void sync_later();
    /// The open editor (QLineEdit, QPlainTextEdit, QComboBox or QCheckBox), or null.
    QWidget* editor() const { return editor_; }
    /// The edit the open editor shows.
    const std::optional<rt::ReportEdit>& shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* make_editor(const rt::ReportEdit& edit);
    void show_text(const rt::ReportEdit& edit);
    void place(const rt::ReportEdit& edit);
    void close_editor();
    void send_text(const rt::String& text);
    void send_check(bool checked);
    void tab(bool backward);
    void enter(std::uint32_t flags);
    void press(std::int32_t vk, std::uint32_t flags);
    /// A left press or release inside a text editor reaches the report as one on its cell would.
    void forward_mouse(const QWidget& from, const QMouseEvent& event);

    QAbstractScrollArea& view_;
    ViewMapping mapping_;
    rt::Ref<rt::DataWindow> control_;
    InputDispatch& input_;
    QPointer<QWidget> editor_;
    std::optional<rt::ReportEdit> shown_;
    int applying_ = 0;  // the editor is being set from the report, not typed into
    bool sync_pending_ = false;
};

}  // namespace gui
