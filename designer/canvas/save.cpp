// Saving: every object back into the band whose strip holds its top, band heights, colours and groups rebuilt
// from the bars in a DataStore, the designer's helper objects dropped, and the syntax written to T_Bill_Style.
#include <algorithm>
#include <unordered_set>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/group_text.h"
#include "designer/canvas/uo_report.h"
#include "designer/records/modify_error.h"
#include "designer/records/text_search.h"
#include "platform/db/transaction.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/value/charset.h"

namespace {

/// The band colour a bar shows: the "band transparent" entry and the button face stand for transparent.
rt::String band_colour(const rt::String& bar_colour) {
    if (bar_colour == u"12632255" || bar_colour == u"67108864") return u"536870912";
    return bar_colour;
}

/// Destroys the save's DataStore on every path.
struct OwnedStore {
    rt::Ref<rt::DataStore> ds = rt::create<rt::DataStore>();
    OwnedStore() = default;
    OwnedStore(const OwnedStore&) = delete;
    OwnedStore& operator=(const OwnedStore&) = delete;
    ~OwnedStore() { rt::destroy(ds); }
};

}  // namespace

// The canvas is the source and a DataStore the workpiece. Changes are gathered from the live
// canvas as one Modify text and applied to a copy made from its syntax, and the copy's syntax goes
// to the database. A refusal part way therefore leaves the stored layout as it was. With il_design
// at 0 nothing happens, not even a message.
void uo_report::ue_save() {
    if (il_design == 0) return;
    rt::set_pointer(rt::PointerShape::busy);
    if (init_failed_) {
        // A canvas whose initialisation failed is half built: storing it would lose parts of the layout.
        rt::message_box(u"系统提示", u"初始化失败，不能保存报表。");
        return;
    }
    meter(u"正在准备保存...", 10);

    // The first record of a name wins and later ones are blanked, not erased; the loops below skip
    // empty names. This runs before the sort, so the winner is the earliest record and not the one
    // with the lowest position.
    std::unordered_set<rt::String> seen;
    for (s_dwdyn_objs& o : istr_objs) {
        if (o.obj.empty() || o.obj.is_null()) continue;
        if (!seen.insert(o.obj).second) o.obj = u"";
    }
    // Ascending positions matter to the set_position loop further down, which brings each object
    // to the front in turn. Equal positions keep their record order because the sort is stable.
    std::stable_sort(istr_objs.begin(), istr_objs.end(),
                     [](const s_dwdyn_objs& a, const s_dwdyn_objs& b) { return a.position < b.position; });

    const std::size_t bands = istr_band.size();
    std::vector<std::int32_t> bar(bands);
    std::vector<rt::String> colour(bands);
    for (std::size_t j = 0; j < bands; ++j) {
        bar[j] = bar_y(j);
        colour[j] = band_colour(describe(istr_band[j].bname + u".background.color"));
    }
    // Each band ends at its bar, and a bar takes 60 units. With bars at 200 and 340 the second
    // band starts at 200 + 60 = 260 and is 340 - 200 - 60 = 80 high.
    const auto origin = [&](std::size_t j) { return j == 0 ? 0 : bar[j - 1] + 60; };

    // The colour the canvas shows on its detail band is saved as the report's own colour. The
    // detail band gets the colour of its bar in the loop below.
    rt::String text = rt::String(u"DataWindow.Color=") + describe(u"DataWindow.Detail.Color") + u" ";
    for (std::size_t j = 0; j < bands; ++j) {
        const rt::String& band = istr_band[j].bband;
        // Group bands have a dot in their name, as in header.1. Their heights and colours go into
        // the group clauses built later, not into this text.
        if (j > 0 && rt::text::pos(band, u".") > 0) continue;
        const std::int32_t height = j == 0 ? bar[0] : bar[j] - bar[j - 1] - 60;
        text += rt::String(u"DataWindow.") + band + u".color='" + colour[j] + u"' DataWindow." + band + u".height=" +
                canvas::num(height) + u" ";
    }

    const double count = static_cast<double>(istr_objs.size());
    for (std::size_t i = 0; i < istr_objs.size(); ++i) {
        s_dwdyn_objs& o = istr_objs[i];
        if (o.obj.empty() || o.obj.is_null()) continue;
        const rt::String type = describe(o.obj + u".type");
        if (type == u"!") continue;
        meter(rt::String(u"正在保存对象") + o.obj + u"...", 10 + static_cast<double>(i + 1) * 70 / count);
        const bool line = type == u"line";
        std::int32_t y1 = 0, y2 = 0, top = 0;
        if (line) {
            y1 = canvas::number(describe(o.obj + u".y1"));
            y2 = canvas::number(describe(o.obj + u".y2"));
            // A line may run upwards, so its higher end decides the band. Both ends are later
            // shifted by the same amount, which keeps the slope.
            top = std::min(y1, y2);
        } else {
            top = canvas::number(describe(o.obj + u".y"));
        }
        // A top that no strip matches leaves j at the last band. A strip includes its bar: with
        // bars at 200 and 340, a top of 250 belongs to the first band, and 260 to the second,
        // where it is stored as 0.
        std::size_t j = bands == 0 ? 0 : bands - 1;
        for (std::size_t k = 0; k + 1 < bands; ++k) {
            if (origin(k) <= top && top < bar[k] + 60) {
                j = k;
                break;
            }
        }
        if (bands > 0) o.band = istr_band[j].bband;
        const std::int32_t shift = bands > 0 ? origin(j) : 0;
        // Helpers among the records are only destroyed in the copy; none of the settings below are
        // written for them.
        if (canvas::starts_with(o.obj, u"sz__")) {
            text += rt::String(u"destroy ") + o.obj + u" ";
            continue;
        }
        // Hiding is kept in the record while the canvas goes on showing the object, so it has to
        // be written out here.
        if (o.visible == u"0") text += o.obj + u".visible=0 ";
        if (line) {
            text += o.obj + u".x1=" + describe(o.obj + u".x1") + u" " + o.obj + u".x2=" + describe(o.obj + u".x2") +
                    u" " + o.obj + u".y1=" + canvas::num(y1 - shift) + u" " + o.obj + u".y2=" +
                    canvas::num(y2 - shift) + u" " + o.obj + u".moveable=0 " + o.obj + u".resizeable=0 ";
        } else {
            text += o.obj + u".x=" + describe(o.obj + u".x") + u" " + o.obj + u".y=" + canvas::num(top - shift) + u" " +
                    o.obj + u".moveable=0 " + o.obj + u".resizeable=0 ";
            if (type == u"column") {
                // A column made on the canvas has no recorded tab order; it keeps the 0 the canvas gave it.
                const rt::String tab =
                    o.tabsequence.empty() || o.tabsequence.is_null() ? rt::String(u"0") : o.tabsequence;
                text += o.obj + u".tabsequence=" + tab + u" ";
            }
        }
    }

    for (const rt::String& name : is_obj) {
        if (name.empty() || name.is_null() || canvas::starts_with(name, u"sz__")) continue;
        const rt::String handle = rt::String(u"sz__dot_") + name + u"_";
        // The first handle answers with a number only if the handles are there. Without this test
        // the text would name objects that do not exist, and any complaint from modify stops the
        // save.
        if (!rt::text::is_number(describe(handle + u"1.x"))) continue;
        for (const char16_t* n : {u"1 ", u"2 ", u"3 ", u"4 "}) text += rt::String(u"destroy ") + handle + n;
    }

    meter(u"正在保存定义的分组内容...", 85);
    rt::String groups;
    const std::int32_t g = records::group_count(bands);
    for (std::int32_t k = 1; k <= g; ++k) {
        const auto h = static_cast<std::size_t>(k);  // header entry (0-based)
        // Headers run outermost first and trailers innermost first, so the pairs mirror each other
        // around the detail band. With 10 entries, header 1 pairs with entry 10 - 2 - 1 = 7 and
        // header 3 with entry 5.
        const std::size_t t = bands - 2 - h;         // its trailer entry (0-based)
        const s_dwdyn_bands& head = istr_band[h];
        // The search starts at character 5 to pass the underscores of the sz__ prefix. In
        // sz__bandheader_1 it finds the one at 15, and the text from 16 on is the level, 1.
        const rt::String level = rt::text::mid(head.bname, rt::text::pos(head.bname, u"_", 5) + 1);
        const rt::String sort = rt::text::trim(head.bsort);
        const rt::String sort_part =
            sort.empty() || sort.is_null() ? rt::String() : rt::String(u" sort=\"") + sort + u"\"";
        groups += rt::String(u"group(level=") + level + u" header.height=" + canvas::num(bar[h] - (bar[h - 1] + 60)) +
                  u" trailer.height=" + canvas::num(bar[t] - (bar[t - 1] + 60)) + u" by=(" + head.bby +
                  u") header.color='" + colour[h] + u"' trailer.color='" + colour[t] + u"' " + sort_part + u" )\r\n";
    }

    meter(u"正在创建保存用语法...", 90);
    OwnedStore store;
    const auto refuse = [&](const rt::String& message) {
        rt::message_box(u"保存时发生不可预测的错误", message);
        meter(u"保存失败.", 0);
    };
    rt::String error;
    if (store.ds->create(describe(u"DataWindow.Syntax"), &error) != 1) return refuse(error);
    const rt::String answer = store.ds->modify(text);
    // An empty answer means that every change was taken. Otherwise the whole save is given up.
    if (!answer.empty()) return refuse(f_get_err(text, answer));

    rt::String syntax = canvas::replace_group_clauses(store.ds->describe(u"DataWindow.Syntax"), groups);
    meter(u"正在准备保存结果...", 93);
    if (store.ds->create(syntax, &error) != 1) return refuse(error);
    // This has to follow the second create, which builds the store anew from the edited syntax.
    // The object with the highest position is moved last and so ends up in front.
    for (const s_dwdyn_objs& o : istr_objs)
        if (!o.obj.empty() && !o.obj.is_null()) store.ds->set_position(o.obj, o.band, true);
    drop_rubber_band();
    end_line_drag();

    syntax = canvas::header_objects_to_foreground(store.ds->describe(u"DataWindow.Syntax"));
    meter(u"正在保存到数据库...", 97);
    // The reason is taken by value, so the message text is copied before the rollback runs.
    const auto refused_by_database = [&](const rt::String reason) {
        if (sqlca_) sqlca_->rollback();
        rt::message_box(u"系统提示", rt::String(u"保存报表时，数据库返回错误信息：") + reason);
        meter(u"保存失败.", 0);
    };
    if (!sqlca_) return refused_by_database(u"没有连接数据库。");
    db::Transaction& sqlca = *sqlca_;
    // The update writes only over the layout this canvas read or last saved: another user's save since
    // then is never overwritten.
    const rt::Blob bytes = rt::text::blob_of(syntax);
    // In SQL a comparison with NULL is never true, so a layout that was read as NULL needs its own
    // statement with IS NULL.
    const int code =
        stored_layout_.is_null()
            ? sqlca.execute("UPDATE T_Bill_Style SET dwsyntax = :S WHERE reportdw = :id AND dwsyntax IS NULL", bytes,
                            id)
            : sqlca.execute("UPDATE T_Bill_Style SET dwsyntax = :S WHERE reportdw = :id AND dwsyntax = :read", bytes,
                            id, stored_layout_);
    if (code != 0) return refused_by_database(sqlca.SQLErrText());
    if (sqlca.SQLNRows() < 1) {
        // An update that changed no row stored nothing: the row is gone, or another user saved it since.
        std::int32_t rows = 0;
        if (sqlca.select_into("SELECT Count ( reportdw ) FROM T_Bill_Style WHERE reportdw = :id", {&rows}, id) != 0)
            return refused_by_database(sqlca.SQLErrText());
        if (rows < 1) return refused_by_database(u"报表记录不存在。");
        if (sqlca_) sqlca_->rollback();
        rt::message_box(u"系统提示", u"其他用户在您打开此报表之后修改并保存了它，本次修改没有保存。");
        meter(u"保存失败.", 0);
        return;
    }
    if (sqlca.commit() != 0) return refused_by_database(sqlca.SQLErrText());
    // Only a committed layout becomes the one the next update compares with. Set any earlier, a
    // failed commit would leave a value the row does not hold, and the next save would match no
    // row.
    stored_layout_ = bytes;
    meter(u"保存成功.", 0);
    rt::message_box(u"系统提示", u"保存报表成功！");
    modify(u"DataWindow.Syntax.Modified=No");
}
