// Reading a column's edit style from its layout attributes, and how a style takes what is typed.
#include "platform/engine/edit/edit_style.h"

#include <algorithm>

#include "platform/engine/view/draw.h"
#include "platform/engine/view/geometry.h"
#include "platform/runtime/value/ascii.h"

namespace dw::edit {
namespace {

// One attribute of a group is enough to choose that style. The comparison is case-sensitive, and
// the callers here pass lower-case prefixes.
bool has_prefix(const LayoutObject& o, std::u16string_view prefix) {
    return std::any_of(o.clause.attributes.begin(), o.clause.attributes.end(),
                       [&](const Attribute& a) { return a.key.starts_with(prefix); });
}

// Case does not matter, so "Yes" is on. Any other text, such as "no", "0" or "2", is off.
bool switch_on(const LayoutObject& o, std::u16string_view key) {
    const std::u16string v = fold(view::object_text(o, key).view());
    return v == u"yes" || v == u"1" || v == u"true";
}

// The value is clamped while still 64 bits wide and narrowed afterwards, so an oversized number
// becomes the upper bound and does not wrap. With bounds 0 and 3, an alignment of 7 gives 3.
std::int32_t small(const LayoutObject& o, std::u16string_view key, std::int32_t lo, std::int32_t hi) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(view::object_number(o, key), lo, hi));
}

// The object's id is the 1-based position of its table column: id 2 selects columns[1]. A missing
// id reads as 0 and gives null, as does one past the end. The pointer refers into the layout and
// is valid only while that column list is unchanged.
const Clause* table_column_of(const LayoutObject& o, const Layout& layout) {
    const std::int64_t id = view::number_of(o.clause, u"id", 0);
    if (id >= 1 && static_cast<std::size_t>(id) <= layout.table.columns.size())
        return &layout.table.columns[static_cast<std::size_t>(id - 1)];
    return nullptr;
}

}  // namespace

// "Open<TAB>1/Closed<TAB>2/Other" gives Open with value 1, Closed with value 2, and Other with
// value Other. Empty entries are skipped, so a doubled or trailing slash adds nothing.
std::vector<rt::EditChoice> code_table(const Clause& table_column) {
    std::vector<rt::EditChoice> out;
    const auto values = table_column.get(u"values");
    if (!values) return out;
    const std::u16string_view v = values->view();
    std::size_t start = 0;
    while (start < v.size()) {
        std::size_t end = v.find(u'/', start);
        // The last entry needs no closing slash. Setting start past the end afterwards ends the
        // loop.
        if (end == std::u16string_view::npos) end = v.size();
        const std::u16string_view entry = v.substr(start, end - start);
        if (!entry.empty()) {
            const auto tab = entry.find(u'\t');
            if (tab == std::u16string_view::npos) out.push_back({rt::String(entry), rt::String(entry)});
            else out.push_back({rt::String(entry.substr(0, tab)), rt::String(entry.substr(tab + 1))});
        }
        start = end + 1;
    }
    return out;
}

// Groups are tested in a fixed order, check box, drop-down DataWindow, drop-down list, and a plain
// edit is what remains. An object with attributes of several groups takes the first that matches.
rt::ReportEdit style_of(const LayoutObject& o, const Layout& layout) {
    rt::ReportEdit e;
    const Clause* column = table_column_of(o, layout);
    // The table column's name wins over the object's own name, because the edit later reads and
    // stores its value under this name.
    e.column = column ? column->get(u"name").value_or(o.name) : o.name;
    e.column_number =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(view::number_of(o.clause, u"id", 0), 0, 100000));
    e.tab_order = small(o, u"tabsequence", 0, 1000000);
    e.protect = view::object_number(o, u"protect") != 0;
    if (has_prefix(o, u"checkbox.")) {
        e.kind = rt::EditKind::check_box;
        e.on_value = view::object_text(o, u"checkbox.on");
        e.off_value = view::object_text(o, u"checkbox.off");
        e.check_text = view::object_text(o, u"checkbox.text");
    } else if (has_prefix(o, u"dddw.")) {
        // No choices are filled in here. The child layout has to be found through the environment,
        // which DataWindow::edit_of does through dropdown_rows.
        e.kind = rt::EditKind::drop_down_datawindow;
        e.dddw_name = view::object_text(o, u"dddw.name");
        e.display_column = view::object_text(o, u"dddw.displaycolumn");
        e.data_column = view::object_text(o, u"dddw.datacolumn");
        // A missing, zero or negative width counts as 100 percent, and anything above 1000 is cut
        // to 1000.
        const std::int64_t percent = view::number_of(o.clause, u"dddw.percentwidth", 100);
        e.percent_width = static_cast<std::int32_t>(std::clamp<std::int64_t>(percent <= 0 ? 100 : percent, 1, 1000));
    } else if (has_prefix(o, u"ddlb.")) {
        e.kind = rt::EditKind::drop_down_list;
        // The list comes from the table column's values, not from the object, so an object without
        // a table column has no entries.
        if (column) e.choices = code_table(*column);
    } else {
        e.kind = switch_on(o, u"edit.autovscroll") ? rt::EditKind::multi_line : rt::EditKind::edit;
        e.limit = small(o, u"edit.limit", 0, 1000000);
        const std::u16string c = fold(view::object_text(o, u"edit.case").view());
        e.text_case = c == u"upper" ? rt::EditCase::upper : c == u"lower" ? rt::EditCase::lower : rt::EditCase::any;
        e.autoselect = switch_on(o, u"edit.autoselect");
        // Unlike the other switches this one is on when the attribute is absent. Only a present
        // attribute with a value other than yes, 1 or true turns it off.
        e.autohscroll = !o.clause.find(u"edit.autohscroll") || switch_on(o, u"edit.autohscroll");
        e.autovscroll = switch_on(o, u"edit.autovscroll");
    }
    const rt::ReportFont font = view::font_of(o);
    e.font_face = font.face;
    e.font_height = font.height;
    e.font_weight = font.weight;
    e.italic = font.italic;
    e.alignment = small(o, u"alignment", 0, 3);
    e.color = static_cast<std::uint32_t>(std::clamp<std::int64_t>(view::object_number(o, u"color"), 0, 0xFFFFFFFF));
    e.background = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(view::object_number(o, u"background.color"), 0, 0xFFFFFFFF));
    return e;
}

// An empty list and no list differ: a child with both columns but no stored rows gives an empty
// vector, while a missing column gives nullopt. Names are compared folded.
std::optional<std::vector<rt::EditChoice>> child_choices(const Layout& child, std::u16string_view display_column,
                                                         std::u16string_view data_column) {
    std::optional<std::size_t> display, data;
    for (std::size_t i = 0; i < child.table.columns.size(); ++i) {
        const std::u16string name = fold(child.table.columns[i].get(u"name").value_or(rt::String()).view());
        // Two separate tests, not an else, because the same column may serve as both display and
        // data.
        if (name == fold(display_column)) display = i;
        if (name == fold(data_column)) data = i;
    }
    if (!display || !data) return std::nullopt;
    std::vector<rt::EditChoice> out;
    for (const auto& row : child.rows) {
        // A stored row too short to hold both columns is passed over instead of being read out of
        // bounds.
        if (*display >= row.size() || *data >= row.size()) continue;
        out.push_back({row[*display], row[*data]});
    }
    return out;
}

// Line breaks are removed before the cut, so they do not use up the limit. The limit counts UTF-16
// units, and 0 means no limit.
rt::String typed_text(const rt::ReportEdit& style, const rt::String& text) {
    if (text.is_null()) return rt::String();
    std::u16string s(text.view());
    if (style.kind != rt::EditKind::multi_line) std::erase_if(s, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    if (style.text_case == rt::EditCase::upper) {
        // Only the letters a to z are raised; accented and other letters stay as typed.
        for (char16_t& c : s)
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    } else if (style.text_case == rt::EditCase::lower) {
        for (char16_t& c : s) c = rt::ascii_lower(c);
    }
    if (style.limit > 0 && s.size() > static_cast<std::size_t>(style.limit)) {
        std::size_t cut = static_cast<std::size_t>(style.limit);
        // With limit 3, "ab" followed by an emoji has four units and the third is a high
        // surrogate, so the cut moves back to 2 and the emoji goes whole.
        if (cut > 0 && s[cut - 1] >= 0xD800 && s[cut - 1] <= 0xDBFF) --cut;  // never half a character
        s.resize(cut);
    }
    return rt::String(std::move(s));
}

// The first entry with the value wins when several share it. The comparison is exact, without
// folding case.
std::optional<rt::String> display_of(const std::vector<rt::EditChoice>& choices, const rt::String& value) {
    for (const auto& c : choices) {
        if (c.value == value) return c.display;
    }
    return std::nullopt;
}

}  // namespace dw::edit
