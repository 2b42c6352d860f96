// Opening, placing and feeding the Qt editor of a form's current cell, and sending its input to the report.
#include "platform/gui/widgets/form_editor.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTimer>

#include "platform/gui/widgets/input_dispatch.h"
#include "platform/gui/widgets/keys.h"
#include "platform/render/font.h"
#include "platform/render/qt_painter.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/key_state.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/key_press.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/window.h"

namespace gui {
namespace {

// Keeps one Qt editor over the report's current cell. sync() reads the current edit, rebuilds the
// editor when same_cell finds a difference, then places it and writes its text. Input travels the
// other way: the widget's signals and the event filter hand text, ticks, keys and clicks to
// InputDispatch as closures, and a sync afterwards shows what the report made of them. applying_
// is above zero while code sets the editor, so its signal handlers can tell such changes from
// typing. An input handler may destroy this object, so members may be used after a dispatch only
// behind a QPointer check.
bool same_cell(const rt::ReportEdit& a, const rt::ReportEdit& b) {
    return a.row == b.row && a.column_number == b.column_number && a.kind == b.kind && a.choices == b.choices &&
           a.protect == b.protect;
}

QString case_of(const rt::ReportEdit& edit, const QString& text) {
    if (edit.text_case == rt::EditCase::upper) return text.toUpper();
    if (edit.text_case == rt::EditCase::lower) return text.toLower();
    return text;
}

Qt::Alignment alignment_of(std::int32_t a) {
    if (a == 1) return Qt::AlignRight | Qt::AlignVCenter;
    if (a == 2) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Multi-line edits show LF; the report holds CR LF.
QString shown_lines(const rt::String& text) {
    return render::to_qstring(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
rt::String stored_lines(const QString& text) {
    QString t = text;
    // CR LF is reduced to LF first; otherwise "a\r\nb" would come out as "a\r\r\nb".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return render::from_qstring(t);
}

// Draws each entry of a drop-down DataWindow's list as the child object draws that row (colour swatches,
// sample lines), from a report of the child holding the listed rows.
class ChildRowDelegate final : public QStyledItemDelegate {
public:
    // top, row_height and width are in layout units; zoom is a factor, 1.0 for 100 percent.
    ChildRowDelegate(std::unique_ptr<rt::Report> child, std::int32_t top, std::int32_t row_height, std::int32_t width,
                     double zoom, QObject* parent)
        : QStyledItemDelegate(parent),
          child_(std::move(child)),
          top_(top),
          row_height_(row_height),
          width_(width),
          zoom_(zoom) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        painter->setClipRect(option.rect);
        painter->translate(option.rect.topLeft());
        render::QtPainter qt(*painter, 96.0, zoom_ * 100.0);
        // The painter stands at the entry's corner and the report's origin at the row's top, so
        // the two meet. With a header of 80 and rows of 72, entry 2 starts at 80 + 2 * 72 = 224.
        // This holds only while the rows share one height.
        const rt::ReportPoint origin{0, top_ + index.row() * row_height_};
        qt.set_origin(origin);
        // An exception must not leave paint(): the painter's saved state would not be restored,
        // and Qt's event handling does not carry exceptions through.
        try {
            child_->paint(qt, rt::ReportRect{0, origin.y, width_, row_height_});
        } catch (const std::exception&) {
            // a row that cannot be drawn stays empty
        }
        painter->restore();
        if (selected) {  // a frame marks the chosen row over its own colours
            painter->save();
            painter->setPen(QPen(option.palette.highlight(), 2));
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // At least 4 pixels, so a low zoom cannot round an entry away.
        const auto height = static_cast<int>(std::lround(rt::units_to_px_y(static_cast<double>(row_height_)) * zoom_));
        return QSize(option.rect.width(), std::max(height, 4));
    }

private:
    std::unique_ptr<rt::Report> child_;
    std::int32_t top_;  // the child's header, above its first row
    std::int32_t row_height_;
    std::int32_t width_;
    double zoom_;
};

// A report of a drop-down DataWindow's child holding the listed rows; null when the child cannot be made.
std::unique_ptr<rt::Report> child_report(const rt::ReportEdit& edit) {
    rt::ReportEnvironment environment;
    environment.registry = rt::Runtime::current().registry();
    std::unique_ptr<rt::Report> child = rt::make_report(environment);
    if (!child || child->set_dataobject(edit.dddw_name) != 1) return nullptr;
    for (const auto& c : edit.choices) {
        // Rows are filled in the order of edit.choices, the order in which the combo box gets its
        // entries too. ChildRowDelegate relies on that when it turns an entry's index into a row
        // position.
        const std::int32_t row = child->insert_row(0);
        if (row < 1) return nullptr;
        child->set_item(row, edit.display_column, rt::Value(c.display));
        child->set_item(row, edit.data_column, rt::Value(c.value));
    }
    return child;
}

// Reads text made of digits alone; any other character, a minus sign or decimal point included,
// gives 0, as does empty text. The value is capped at each step so that a long run of digits
// cannot overflow: "250000" reaches 25000 after five digits, then min(250000, 100000) = 100000.
std::int32_t whole_number(const rt::String& text) {
    std::int64_t n = 0;
    for (char16_t c : text.view()) {
        if (c < u'0' || c > u'9') return 0;
        n = std::min<std::int64_t>(n * 10 + (c - u'0'), 100000);
    }
    return static_cast<std::int32_t>(n);
}

}  // namespace

FormEditor::FormEditor(QAbstractScrollArea& view, rt::DataWindow& control, InputDispatch& input)
    : QObject(&view), view_(view), control_(rt::ref_of(&control)), input_(input) {}

FormEditor::~FormEditor() = default;

void FormEditor::sync_later() {
    if (sync_pending_) return;
    sync_pending_ = true;
    // Requests made before the timer fires share one sync. The timer has this object as its
    // context, so it is dropped if the object is destroyed first. The flag is lowered before
    // sync(), so a request made during that sync gets a turn of its own.
    QTimer::singleShot(0, this, [this] {
        sync_pending_ = false;
        sync();
    });
}

void FormEditor::sync() {
    std::optional<rt::ReportEdit> edit;
    // A report that throws when asked counts as having no current edit, which closes the editor.
    try {
        if (rt::is_valid(control_)) edit = control_.get()->current_edit();
    } catch (const std::exception&) {
        edit.reset();
    }
    if (!edit) {
        close_editor();
        return;
    }
    // A change of text or position alone keeps the widget, so typing does not lose its caret or
    // focus to a new one.
    if (!editor_ || !shown_ || !same_cell(*shown_, *edit)) {
        close_editor();
        editor_ = make_editor(*edit);
        editor_->installEventFilter(this);
        // A QPlainTextEdit gets its mouse events on the viewport but keys and focus on itself, so
        // both are watched.
        if (auto* area = qobject_cast<QPlainTextEdit*>(editor_.data())) area->viewport()->installEventFilter(this);
        // close_editor() has passed the old editor's focus to the view, so this one test covers
        // both cases: the new editor takes over the focus of the form, but does not pull it from
        // another control.
        const bool had_focus = view_.hasFocus();
        editor_->show();
        if (had_focus) editor_->setFocus(Qt::OtherFocusReason);
    }
    place(*edit);
    show_text(*edit);
    // Moved last, since place() and show_text() still read edit.
    shown_ = std::move(edit);
}

// The view's viewport owns the new widget, which stays hidden until sync() has installed the event
// filter and shows it.
QWidget* FormEditor::make_editor(const rt::ReportEdit& edit) {
    QWidget* parent = view_.viewport();
    QWidget* w = nullptr;
    switch (edit.kind) {
        case rt::EditKind::edit: {
            auto* line = new QLineEdit(parent);
            if (edit.limit > 0) line->setMaxLength(edit.limit);
            line->setReadOnly(edit.protect);
            line->setAlignment(alignment_of(edit.alignment));
            line->setFrame(false);
            connect(line, &QLineEdit::textEdited, this, [this, line](const QString& typed) {
                if (applying_ > 0 || !shown_) return;
                const QString cased = case_of(*shown_, typed);
                if (cased != typed) {
                    // setText() puts the caret at the end; without restoring it, a letter typed in
                    // the middle of a word would throw the caret there.
                    const int caret = line->cursorPosition();
                    ++applying_;
                    line->setText(cased);
                    line->setCursorPosition(caret);
                    --applying_;
                }
                send_text(render::from_qstring(cased));
            });
            w = line;
            break;
        }
        case rt::EditKind::multi_line: {
            auto* text = new QPlainTextEdit(parent);
            text->setReadOnly(edit.protect);
            text->setFrameShape(QFrame::NoFrame);
            text->setTabChangesFocus(true);
            // textChanged fires for setPlainText() too, so without the applying_ test show_text()
            // would send the report its own text back as typing.
            connect(text, &QPlainTextEdit::textChanged, this, [this, text] {
                if (applying_ > 0) return;
                send_text(stored_lines(text->toPlainText()));
            });
            w = text;
            break;
        }
        case rt::EditKind::drop_down_list:
        case rt::EditKind::drop_down_datawindow: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(false);
            for (const auto& c : edit.choices) {
                // The stored value goes along as item data, by which show_text() finds the entry
                // to select.
                combo->addItem(render::to_qstring(c.display), render::to_qstring(c.value));
                // A drop-down DataWindow's rows in their own colours (the colour lists' swatches).
                const int at = combo->count() - 1;
                if (c.background) combo->setItemData(at, QBrush(render::to_qcolor(*c.background)), Qt::BackgroundRole);
                if (c.color) combo->setItemData(at, QBrush(render::to_qcolor(*c.color)), Qt::ForegroundRole);
            }
            combo->setEnabled(!edit.protect);
            if (edit.kind == rt::EditKind::drop_down_datawindow) {
                // The list is as wide as the field takes it (percent of the field's width).
                const int field = mapping_.to_pixels({edit.width, 0}).x();
                // A field 120 pixels wide with percent_width 250 gives a list of at least 120 *
                // 250 / 100 = 300 pixels. The product is taken in 64 bits before the division, and
                // the clamp brings it back into the range of int.
                combo->view()->setMinimumWidth(static_cast<int>(
                    std::clamp<std::int64_t>(std::int64_t{field} * edit.percent_width / 100, 0, 100000)));
                // Without a child report, or with a detail height that reads as 0, the list keeps
                // its plain entries in the colours set above.
                if (auto child = child_report(edit)) {
                    const std::int32_t top = whole_number(child->describe(u"DataWindow.Header.Height"));
                    const std::int32_t row_height = whole_number(child->describe(u"DataWindow.Detail.Height"));
                    if (row_height > 0) {
                        const auto width = static_cast<std::int32_t>(
                            std::min<std::int64_t>(std::int64_t{edit.width} * edit.percent_width / 100, 1'000'000'000));
                        // The combo box is the delegate's parent and so deletes it, and the child
                        // report with it.
                        combo->setItemDelegate(new ChildRowDelegate(std::move(child), top, row_height, width,
                                                                    mapping_.zoom() / 100.0, combo));
                    }
                }
            }
            // activated fires on a user's pick, even of the entry already shown, and not on
            // setCurrentIndex(). What is sent is the entry's displayed text.
            connect(combo, &QComboBox::activated, this, [this, combo](int index) {
                if (applying_ > 0 || index < 0) return;
                send_text(render::from_qstring(combo->itemText(index)));
            });
            w = combo;
            break;
        }
        case rt::EditKind::check_box: {
            auto* box = new QCheckBox(render::to_qstring(edit.check_text), parent);
            box->setEnabled(!edit.protect);
            // clicked, unlike toggled, is not emitted when show_text() calls setChecked().
            connect(box, &QCheckBox::clicked, this, [this](bool checked) {
                if (applying_ == 0) send_check(checked);
            });
            w = box;
            break;
        }
    }
    rt::ReportFont font;
    font.face = edit.font_face;
    font.height = edit.font_height;
    font.weight = edit.font_weight;
    font.italic = edit.italic;
    w->setFont(render::to_zoomed_font(font, mapping_.zoom() / 100.0));
    QPalette palette = w->palette();
    palette.setColor(QPalette::Text, render::to_qcolor(edit.color));
    palette.setColor(QPalette::WindowText, render::to_qcolor(edit.color));
    QColor back = render::to_qcolor(edit.background);
    // A fully transparent background would let what lies beneath the editor show through, so it
    // becomes white.
    if (back.alpha() == 0) back = Qt::white;
    palette.setColor(QPalette::Base, back);
    w->setPalette(palette);
    w->setObjectName(render::to_qstring(edit.column));
    return w;
}

void FormEditor::place(const rt::ReportEdit& edit) {
    // The report gives the cell from the visible top-left, its scroll position applied.
    const auto units = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -1'000'000'000, 1'000'000'000));
    };
    const QPoint a = mapping_.to_pixels({edit.x, edit.y});
    // The lower right corner is mapped as a point of its own, so it rounds as any other point at
    // that place does. The sums are made in 64 bits and clamped, as a large x plus a width could
    // overflow 32.
    const QPoint b =
        mapping_.to_pixels({units(std::int64_t{edit.x} + edit.width), units(std::int64_t{edit.y} + edit.height)});
    const QRect box(a, b);
    if (editor_->geometry() != box) editor_->setGeometry(box);
}

void FormEditor::show_text(const rt::ReportEdit& edit) {
    ++applying_;
    if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) {
        const QString text = render::to_qstring(edit.text);
        // Written only on a difference, because setText() drops the selection and the undo history
        // even when the text is the same.
        if (line->text() != text) {
            const int caret = line->cursorPosition();
            line->setText(text);
            // The caret is kept within the new text: at 10, with the text cut to 6 characters, it
            // lands on 6.
            if (edit.autoselect && line->hasFocus()) line->selectAll();
            else line->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(editor_.data())) {
        const QString text = shown_lines(edit.text);
        if (plain->toPlainText() != text) {
            // The report cut or changed what was typed: the caret stays where it was.
            const int caret = plain->textCursor().position();
            plain->setPlainText(text);
            QTextCursor cursor = plain->textCursor();
            cursor.setPosition(std::min(caret, static_cast<int>(text.size())));
            plain->setTextCursor(cursor);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(editor_.data())) {
        // A value found in no entry gives -1, which leaves the combo box without a selection; of
        // several entries with the same value the first is shown.
        const int index = combo->findData(render::to_qstring(edit.text));
        if (combo->currentIndex() != index) combo->setCurrentIndex(index);
    } else if (auto* box = qobject_cast<QCheckBox*>(editor_.data())) {
        // Any text other than the on value shows as unticked, whether or not it is the off value.
        const bool on = edit.text == edit.on_value;
        if (box->isChecked() != on) box->setChecked(on);
    }
    --applying_;
}

void FormEditor::close_editor() {
    shown_.reset();
    if (!editor_) return;
    // editor_ is cleared before hide(), because hiding moves the focus and raises events, which
    // eventFilter() must no longer take for those of an open editor. The focus is read before
    // hide() takes it away. deleteLater() is needed since the call may come from a signal of this
    // very widget, whose code is still running.
    QWidget* old = editor_;
    editor_ = nullptr;
    const bool had_focus = old->hasFocus();
    old->hide();
    old->deleteLater();
    if (had_focus) view_.setFocus(Qt::OtherFocusReason);
}

void FormEditor::send_text(const rt::String& text) {
    // self turns null if a handler destroys this object during the dispatch. The closure therefore
    // carries copies of the control and the text and uses no member.
    const QPointer<FormEditor> self(this);
    const rt::Ref<rt::DataWindow> control = control_;
    input_.dispatch([control, text] {
        if (rt::is_valid(control) && control.get()->accepts_input()) control.get()->edit_text(text);
    });
    // Later, not now: the editor is still inside its own change signal, and a sync could replace
    // its text or close it.
    if (self) sync_later();
}

void FormEditor::send_check(bool checked) {
    const QPointer<FormEditor> self(this);
    if (!shown_) return;
    // Copied before the dispatch, as a handler may lead to a sync that resets shown_.
    const rt::String value = checked ? shown_->on_value : shown_->off_value;
    const rt::Ref<rt::DataWindow> control = control_;
    input_.dispatch([control, value] {
        rt::Report* r = rt::is_valid(control) && control.get()->accepts_input() ? control.get()->report() : nullptr;
        // A tick is committed at once, without waiting for Tab or Enter, provided the report took
        // the text.
        if (r && r->edit_text(value) == 1) r->accept_text();
    });
    if (self) sync();  // a handler may have closed the window meanwhile
}

void FormEditor::tab(bool backward) { press(rt::vk::kTab, backward ? 1u : 0u); }

void FormEditor::enter(std::uint32_t flags) { press(rt::vk::kEnter, flags); }

void FormEditor::press(std::int32_t vk, std::uint32_t flags) {
    // The same delivery as a key on the control itself.
    const QPointer<FormEditor> self(this);
    const rt::Ref<rt::DataWindow> control = control_;
    input_.dispatch([control, vk, flags] {
        // The window is looked up when the closure runs; a control that is gone or has no window
        // drops the key.
        rt::Window* w = rt::is_valid(control) ? control.get()->window() : nullptr;
        if (w) rt::press_key(*w, control, vk, flags);
    });
    if (self) sync();  // a handler may have closed the window meanwhile
}

void FormEditor::forward_mouse(const QWidget& from, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    const bool down = event.type() == QEvent::MouseButtonPress;
    // Position and flags are read now, as the event no longer exists when the timer fires. The
    // point goes from the widget's pixels to the viewport's, then to layout units.
    const rt::ReportPoint p = mapping_.to_units(from.mapTo(view_.viewport(), event.position().toPoint()));
    const std::uint32_t flags = mouse_flags(event.buttons(), event.modifiers());
    // Once the editor has placed its caret: a handler may close the form, and the editor with it.
    QTimer::singleShot(0, this, [this, down, flags, p] {
        const rt::Ref<rt::DataWindow> control = control_;
        input_.dispatch([control, down, flags, p] {
            rt::Report* r = rt::is_valid(control) ? control.get()->report() : nullptr;
            if (!r || !control.get()->accepts_input()) return;
            if (down) r->mouse_press(flags, p.x, p.y);
            else r->mouse_release(flags, p.x, p.y);
        });
        sync_later();
    });
}

bool FormEditor::eventFilter(QObject* watched, QEvent* event) {
    auto* area = qobject_cast<QPlainTextEdit*>(editor_.data());
    // Only the text editors pass their clicks on; with a combo box or check box open this is
    // false.
    const bool in_text =
        qobject_cast<QLineEdit*>(editor_.data()) ? watched == editor_.data() : area && watched == area->viewport();
    if (in_text && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        forward_mouse(*static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
    // Events of a text area's viewport end here, and so do those of a closed editor still waiting
    // for its deletion.
    if (watched != editor_.data()) return false;
    if (event->type() == QEvent::FocusIn) {
        if (auto* line = qobject_cast<QLineEdit*>(editor_.data()); line && shown_ && shown_->autoselect)
            QTimer::singleShot(0, line, [line] { line->selectAll(); });  // after the press that placed the caret
        // A click into the editor gives the control the focus, as a click on the form would.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        rt::Window* w = rt::is_valid(control_) ? control_.get()->window() : nullptr;
        // The setFocus() calls in this class give OtherFocusReason, so moving the focus in a sync
        // is not taken for a click by the user.
        if (reason == Qt::MouseFocusReason && w && w->focused() != control_) {
            const rt::Ref<rt::DataWindow> control = control_;
            input_.dispatch([control] {
                if (rt::is_valid(control) && control.get()->accepts_input()) rt::set_focus(control);
            });
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift+Tab usually arrives as Backtab, but Tab with Shift held counts as backward too.
    // Returning true keeps Qt from moving the focus itself.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        tab(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    // In a multi-line edit Enter is left to the widget, which starts a new line.
    const bool multi_line = qobject_cast<QPlainTextEdit*>(editor_.data()) != nullptr;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !multi_line) {
        enter(key_flags(key->modifiers()));
        return true;
    }
    return false;
}

}  // namespace gui
