// uf_add_obj: a new object of the armed kind at a point: its unique name, its create text, and the closing
// steps that apply it, record it, select it and make it undoable.
#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "platform/runtime/presenter/ui.h"

namespace {

using canvas::num;

// The shared end of every computed field's create text.
constexpr const char16_t* kComputeTail =
    u"' format='[general]' font.face='宋体' font.height='-9' font.weight='400'  font.family='0' font.pitch='2' "
    u"font.charset='134' background.mode='1' background.color='553648127' moveable=1 resizeable=1 )";

// Gives the position and size part of a create text with the last quote left open: box(10, 20, 80,
// 300) yields x='10' y='20' height='80' width='300. Whatever a caller appends must therefore begin
// with a closing quote, as kComputeTail does. Height comes before width in the parameters.
rt::String box(std::int32_t x, std::int32_t y, std::int32_t height, std::int32_t width) {
    return u"x='" + num(x) + u"' y='" + num(y) + u"' height='" + num(height) + u"' width='" + num(width);
}

// Compares the first three letters in upper case, so a length or precision in the type does no
// harm: "decimal(2)" gives DEC and passes, "char(20)" gives CHA and fails.
bool numeric_column_type(const rt::String& coltype) {
    const rt::String head = rt::text::upper(rt::text::left(coltype, 3));
    return head == u"INT" || head == u"DEC" || head == u"LON" || head == u"REA";
}

}  // namespace

// An object is taken as missing when describe answers "!" for its type. With keep_free the bare
// base is returned if nothing bears it; otherwise a number is always appended, as in text_512.
rt::String uo_report::free_name(const rt::String& base, bool keep_free) {
    if (keep_free && describe(base + u".type") == u"!") return base;
    rt::String name;
    // A drawn number may already be in use, so drawing goes on until the name is free; there is no
    // limit on the tries.
    do {
        name = base + u"_" + num(rt::random(32765));
    } while (describe(name + u".type") != u"!");
    return name;
}

// The armed kind picks one branch, which prepares ls_modify and, for most kinds, a caption; the
// shared end then applies the text. An empty caption or name there means that no undo entry is
// pushed. The result is 1 even when the Modify is refused.
std::int16_t uo_report::uf_add_obj(std::int16_t xpos, std::int16_t ypos) {
    // Read before any branch runs, because the rollback at the end cuts istr_objs back to this
    // length.
    const std::size_t records = istr_objs.size();
    std::int32_t width = 300, height = 80;
    rt::String caption;
    rt::String visible;
    const rt::String kind = is_add;
    const std::int32_t x = xpos, y = ypos;
    // The three line kinds share the base "line". A name is drawn for the group band kinds too,
    // though they create no object under it, so the end has to tell them apart by kind.
    rt::String name = free_name(rt::text::left(kind, 4) == u"line" ? rt::String(u"line") : kind, false);
    rt::String ls_modify;

    // What a refused Modify of new columns withdraws again.
    const std::vector<rt::String> selection_before = is_obj;
    const std::size_t undo_before = is_undo.size();

    if (kind == u"column") {
        // The caption stays empty for columns, so the shared end pushes no undo entry for them,
        // and it leaves out their recording and selecting as well.
        add_columns(ls_modify, name, xpos, ypos);
    } else if (kind == u"text") {
        ls_modify = u"create text(name=" + name +
                    u" visible='1' band=detail font.charset='134' font.face='宋体' font.family='0' font.height='-9' "
                    u"font.pitch='2' font.weight='400' background.mode='2' background.color='16777215' color='0' "
                    u"alignment='0' border='0' " +
                    box(x, y, height, width) + u"' text='文本' moveable=1 resizeable=1 ) ";
        caption = u"创建文本对象";
    } else if (kind == u"button") {
        width = 300;
        height = 100;
        ls_modify = u"create button(name=" + name +
                    u" band=detail text='按钮' filename='' action='0' border='1' color='0' " +
                    box(x, y, height, width) +
                    u"' vtextalign='0' htextalign='0'  font.face='宋体' font.height='-9' font.weight='400' "
                    u"font.family='0' font.pitch='2' font.charset='134' background.mode='2' "
                    u"background.color='12632256' moveable=1 resizeable=1 )";
        caption = u"创建按钮对象";
    } else if (kind == u"compute" || kind == u"bitmap") {
        add_sheet_object(kind, ls_modify, name, caption, visible, xpos, ypos);
    } else if (kind == u"groupbox") {
        ls_modify = u"create groupbox(name=" + name + u" band=detail text='none' border='2' color='0' " +
                    box(x, y, height, width) +
                    u"' font.face='宋体' font.height='-9' font.weight='400'  font.family='0' font.pitch='2' "
                    u"font.charset='134' background.mode='2' background.color='126322561' moveable=1 resizeable=1 )";
        caption = u"创建成组框对象";
    } else if (kind == u"lineh" || kind == u"linev" || kind == u"linex") {
        // From (100, 50) a linev ends at (100, 350), a lineh at (600, 50) and a linex at (400,
        // 300).
        const std::int32_t x2 = kind == u"linev" ? x : (kind == u"lineh" ? x + 500 : x + 300);
        const std::int32_t y2 = kind == u"lineh" ? y : (kind == u"linev" ? y + 300 : y + 250);
        ls_modify = u"create line(name=" + name + u" band=detail x1='" + num(x) + u"' y1='" + num(y) + u"' x2='" +
                    num(x2) + u"' y2='" + num(y2) +
                    u"' pen.style='0' pen.width='5' pen.color='0' background.mode='2' background.color='12632256' )";
        caption = u"创建线对象";
    } else if (kind == u"ellipse") {
        height = 250;
        ls_modify = u"create ellipse(name=" + name + u" band=detail " + box(x, y, height, width) +
                    u"' brush.hatch='6' brush.color='16777215' pen.style='0' pen.width='5' pen.color='0' "
                    u"background.mode='2' background.color='0' moveable=1 resizeable=1 )";
        caption = u"创建圆形对象";
    } else if (kind == u"rectangle") {
        ls_modify = u"create rectangle(name=" + name + u" band=detail " + box(x, y, height, width) +
                    u"' brush.hatch='6' brush.color='16777215' pen.style='0' pen.width='5' pen.color='0' "
                    u"background.mode='2' background.color='16777215' moveable=1 resizeable=1 )";
        caption = u"创建方形对象";
    } else if (kind == u"roundrectangle") {
        ls_modify = u"create roundrectangle(name=" + name + u" band=detail ellipseheight='36' ellipsewidth='41' " +
                    box(x, y, height, width) +
                    u"' brush.hatch='6' brush.color='16777215' pen.style='0' pen.width='5' pen.color='0'  "
                    u"background.mode='2' background.color='16777215' moveable=1 resizeable=1 )";
        caption = u"创建矩形圆对象";
    } else if (kind == u"page") {
        // The expression stands in double quotes because it holds single-quoted literals itself.
        ls_modify = u"create compute(name=" + name +
                    u" band=detail alignment='0' expression=\"'共 ' + pageCount() + "
                    u"' 页 第 ' + page() + ' 页'\" border='0' color='0' " +
                    box(x, y, height, width) + kComputeTail;
        caption = u"创建页码对象";
    } else if (kind == u"date") {
        // Spells out its own ending instead of kComputeTail, whose format is [general].
        ls_modify = u"create compute(name=" + name +
                    u" band=detail alignment='0' expression='today()' border='0' "
                    u"color='0' " +
                    box(x, y, height, width) +
                    u"' format='YYYY年M月D日'  font.face='宋体' font.height='-9' font.weight='400' font.family='0' "
                    u"font.pitch='2' font.charset='134' background.mode='1' background.color='553648127' "
                    u"moveable=1 resizeable=1 )";
        caption = u"创建日期对象";
    } else if (kind == u"avg" || kind == u"sum" || kind == u"count") {
        // Counts the usable entries of the selection; column keeps the last one, which is the only
        // one when count is 1.
        std::int32_t count = 0;
        rt::String column;
        for (const rt::String& entry : is_obj) {
            if (entry.empty() || entry.is_null()) continue;
            ++count;
            column = entry;
        }
        // Two selected columns, a selected text or a char column all end in the else branch.
        if (count == 1 && describe(column + u".type") == u"column" &&
            numeric_column_type(describe(column + u".ColType"))) {
            // The kind doubles as the function name: sum over amount gives 'sum(amount for all)'.
            ls_modify = u"create compute(name=" + name + u" band=detail alignment='0' expression='" + kind + u"(" +
                        column + u" for all)' border='0' color='0' " + box(x, y, height, width) + kComputeTail;
            caption = u"创建累计值对象";
        } else {
            // With no name the end records, selects and makes undoable nothing, whatever uf_modify
            // answers to the empty text.
            name = u"";
        }
    } else if (kind == u"groupband") {
        add_group_level();
    } else if (kind == u"deletegroupband") {
        delete_group_level();
    }

    const rt::String title = u"新建对象" + name;
    if (uf_modify(ls_modify, title) > 0) {
        if (!caption.empty() && !name.empty()) {
            is_mouse = name;
            // The undo step is itself a Modify text, such as "destroy text_512".
            push_undo(caption + name, u"destroy " + name);
        }
        // Searching for "groupband" also catches deletegroupband.
        if (kind != u"column" && kind.view().find(u"groupband") == std::u16string_view::npos && !name.empty()) {
            record_object(name, visible);
            ue_lbuttondown(releasedots, 0, 0);
            // Replaces the whole selection with the new object, only after the releasedots call
            // has run.
            is_obj.assign(1, name);
        }
    } else if (kind == u"column") {
        // None of the columns exists: their selection, records and undo entries go again.
        is_obj = selection_before;
        istr_objs.resize(records);
        undo_back_to(undo_before);
        is_mouse = u"";
    }
    // Reached after success and refusal alike, so a refused object also ends the armed state.
    disarm();
    uf_bandfront();
    ue_lbuttondown(redrawdots, xpos, ypos);
    return 1;
}
