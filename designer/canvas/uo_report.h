// The design canvas uo_report: a DataWindow control that holds the report being designed and its whole design
// state (object and band records, selection, armed kind, clipboard, undo stack, drag state).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "designer/canvas/armed_kind.h"
#include "designer/canvas/clip_buffer.h"
#include "designer/canvas/drag_state.h"
#include "designer/canvas/expression_ask.h"
#include "designer/canvas/object_records.h"
#include "designer/canvas/popup_point.h"
#include "designer/canvas/selection.h"
#include "designer/canvas/undo_stack.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/datawindow.h"

namespace db {
class Transaction;
}

class uo_showpmpt_meter;

class uo_report : public rt::DataWindow,
                  public canvas::RubberBand,
                  public canvas::GroupDrag,
                  public canvas::LineDrag,
                  public canvas::UndoStack,
                  public canvas::ObjectRecords,
                  public canvas::PopupPoint,
                  public canvas::ExpressionAsk,
                  public canvas::ArmedKind,
                  public canvas::Selection,
                  public canvas::ClipBuffer {
    RT_CLASS(uo_report, rt::DataWindow)

public:
    uo_report();
    ~uo_report() override;

    // Flags values of ue_lbuttondown and of uf_add_dot, rubber-band directions, bar width.
    static constexpr std::uint32_t redrawdots = 999;
    static constexpr std::uint32_t releasedots = 16848;
    static constexpr std::uint32_t rbuttondown = 8888;
    static constexpr std::int16_t adddot = 1;
    static constexpr std::int16_t deldot = 0;
    static constexpr std::int16_t rightdown = 1;
    static constexpr std::int16_t rightup = 2;
    static constexpr std::int16_t leftdown = 3;
    static constexpr std::int16_t leftup = 4;
    static constexpr std::int16_t maxwidth = 32562;
    /// Highest group level the band model probes.
    static constexpr std::int32_t maxbandnumber = 999;

    // The rest of the design state; its groups (drags, undo stack, records, popup point, expression ask, armed
    // kind, selection, clipboard) are the bases, each with the steps that set and reset it together.
    std::int32_t il_design = 1;
    std::int32_t il_oldbandy = -1;
    rt::Ref<uo_showpmpt_meter> iuo_meter;
    rt::String id;
    rt::String is_mouse;

    // Events whose bodies belong to the mouse, keyboard and editing code; they exist by name from the start.
    std::int32_t doubleclicked(std::int16_t xpos, std::int16_t ypos, std::int32_t row, const rt::String& dwo);
    std::int32_t losefocus();
    std::int32_t rbuttondown_event(std::int16_t xpos, std::int16_t ypos, std::int32_t row, const rt::String& dwo);
    std::int32_t ue_lbuttonup(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
    std::int32_t ue_lbuttondown(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
    std::int32_t ue_mousemove(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
    std::int32_t ue_dwnkey(std::int16_t key, std::uint32_t keyflags);
    void ue_cut(const rt::String& as_action);
    void ue_paste();
    void ue_delete();
    void ue_bringtofront(bool ab_bringtofront);
    void ue_undo();
    void ue_selectall();

    /// Turns the loaded report into the single-band design canvas with its bars and records.
    void ue_init();
    /// Turns the canvas back into a layout and stores it in T_Bill_Style under `id`.
    void ue_save();

    /// The stored syntax as the canvas takes it: in design mode a grid layout becomes free form.
    rt::String uf_dwsyntax_init(const rt::String& as_dwsyntax) const;
    /// Brings every band bar to the front of the detail band.
    void uf_bandfront();
    /// The Modify text that moves a band bar (or, with an empty name, opens or closes a gap) and what lies below.
    rt::String uf_bandmove(const rt::String& as_obj, std::int16_t orgpos, std::int16_t newpos);
    /// Removes group level `band_num` (1 = outermost) with the objects of its two bands.
    void uf_delete_groupband(std::int32_t band_num);
    /// Builds `istr_band` from the report as loaded.
    void uf_getband();
    /// Applies one Modify text; a refusal is shown with the text around the failing position.
    std::int16_t uf_modify(const rt::String& as_modify, rt::String as_errtitle);
    /// Creates the band bars from `istr_band`: 1, or -1 when the engine refused them.
    std::int16_t uf_add_band();
    /// Adds a new innermost group level grouped by `as_by`.
    void uf_add_groupband(const rt::String& as_by);

    /// Sets one property path on every selected object, with the rules of each object type, in one Modify.
    void uf_dwsyntax_modify(const rt::String& as_string, const rt::String& as_modify, const rt::String& as_value,
                            bool ab_modify);
    /// The definition of object `as_obj` as the layout syntax `as_dwsyntax` holds it (type word through ")").
    rt::String uf_get_properties(const rt::String& as_dwsyntax, const rt::String& as_obj);
    /// Aligns, spaces or sizes the selected objects against the reference object (ten contexts).
    void uf_multi_modify(const rt::String& context);
    /// Creates an object of the kind armed in `is_add` at the point; 1 on every path.
    std::int16_t uf_add_obj(std::int16_t xpos, std::int16_t ypos);
    /// Creates (adddot) or removes (deldot) the four selection handles of one object.
    void uf_add_dot(const rt::String& objname, std::int16_t flag);
    /// uf_add_dot for every selected object.
    void uf_dealwithdot(std::int16_t ai_action);
    /// Adds the scroll positions to a point of the visible canvas.
    void uf_absoluteposition(std::int16_t& xpos, std::int16_t& ypos);
    /// Selects what the rectangle between two corners catches, each object with its handles.
    void uf_sel_range(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    /// The selected objects in the selection's order (the alignment reference first), separated by tabs.
    rt::String uf_selected_objects() const;
    /// Records the rubber band's direction and puts the alignment reference at the head of the selection.
    void uf_resort_selectedobjs(std::int16_t ai_begx, std::int16_t ai_begy, std::int16_t ai_endx, std::int16_t ai_endy);

    /// Copies the design state that the property sheet's working copy takes over (twenty variables; the
    /// arrays as copies) into `target`.
    void copy_state_to(uo_report& target) const;
    /// The canvas y at which the band that holds an object with top `top` begins.
    std::int32_t band_origin(std::int32_t top);
    /// Applies a property sheet's answer for `is_mouse`: the report colour, a group's sort and by-list, a
    /// rename and the visibility taken out, the rest applied (refusals shown under `errtitle`), y made absolute
    /// with `origin`. Answers the result of applying the rest.
    std::int16_t apply_sheet_answer(rt::String answer, const rt::String& type, std::int32_t origin,
                                    const rt::String& errtitle);
    /// Opens the property sheet modally on this canvas and answers the text it closed with ("" when cancelled
    /// or when no property sheet is registered).
    rt::String open_property_sheet();

    /// The transaction the canvas was bound to by f_getdataobject (the host's sqlca): T_Bill_Style is
    /// written through it.
    const std::shared_ptr<db::Transaction>& sqlca() const { return sqlca_; }
    void set_sqlca(std::shared_ptr<db::Transaction> t) { sqlca_ = std::move(t); }
    /// The layout bytes T_Bill_Style held when the canvas read or last saved them (null for none): a save
    /// writes only over those.
    void set_stored_layout(rt::Blob bytes) { stored_layout_ = std::move(bytes); }
    /// True once an initialisation failed and no later one succeeded: such a canvas is never saved.
    bool init_failed() const { return init_failed_; }
    /// Marks the canvas as not to be saved, as a failed initialisation does, until an initialisation succeeds.
    void refuse_saving() { init_failed_ = true; }

private:
    /// The branches of uf_add_obj that ask the property sheet or the delete-group dialog first; they leave
    /// the Modify text, the name and the undo caption for the closing steps.
    void add_columns(rt::String& modify, rt::String& name, std::int16_t xpos, std::int16_t ypos);
    void add_sheet_object(const rt::String& kind, rt::String& modify, rt::String& name, rt::String& caption,
                          rt::String& visible, std::int16_t xpos, std::int16_t ypos);
    void add_group_level();
    void delete_group_level();
    /// A name not yet used on the canvas: `base` (when `keep_free` and it is free) or base + "_" + a random number.
    rt::String free_name(const rt::String& base, bool keep_free);

    bool meter_valid() const;
    void meter(const rt::String& prompt, double percent);
    std::int32_t bar_y(std::size_t entry);  // y of the bar of band entry `entry` (0-based) on the canvas

    /// The Modify text of uf_add_dot ("" when it sends none).
    rt::String dot_command(const rt::String& objname, std::int16_t flag);
    /// The press's hit name: the right press's object, else the object under the pointer ("" over none).
    rt::String hit_name(std::uint32_t flags);
    /// Calls a function of the parent window by name (no window, no call).
    void call_window(const char16_t* function);
    /// The selected line that a line drag moves: the line the press took hold of, while it is still selected.
    rt::String dragged_line();
    struct LineEnds {
        std::int32_t x1, y1, x2, y2;
    };
    /// The ends of `line` moved so that the top-left of its box is at (left, top), each end keeping its corner.
    LineEnds moved_line_ends(const rt::String& line, std::int32_t left, std::int32_t top);

    std::shared_ptr<db::Transaction> sqlca_;
    rt::Blob stored_layout_ = rt::Blob::null();
    bool init_failed_ = false;
    // The line a line drag took hold of at the press.
    rt::String drag_line_;
    // True while a lost focus finishes a drag: a group move or line drag then moves nothing.
    bool cut_off_ = false;
    // Object definitions by name of the last syntax text uf_get_properties searched, so that an operation on
    // many objects reads its one syntax text once.
    std::u16string definitions_of_;
    std::unordered_map<std::u16string, std::pair<std::size_t, std::size_t>> definitions_;
};
