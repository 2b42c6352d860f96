// The group pages of a group header's bar: its key columns and sort keys listed from the band record, and
// handed back as the sort marker and the captions of the group's two bars.
#include "designer/sheet_answer/sheet_answer.h"
#include "designer/properties/sheet_text.h"
#include "designer/properties/w_dwdyn_properties.h"
#include "platform/runtime/value/number.h"

// Loads the grouping and sorting of the selected group header into the sheet and later turns the
// user's lists back into layout changes. The band record whose name equals is_mouse supplies the
// starting lists. Afterwards the lists are written to that record and also appended to is_modify
// as clauses. Filling must come first, since the clauses are built from the rows then on the
// pages.
void w_dwdyn_properties::fill_group_pages() {
    tab_1->set_page_visible(4, true);
    tab_1->set_page_visible(5, true);
    for (auto* l : {dw_10.get(), dw_4.get(), dw_11.get(), dw_5.get()}) l->drag_enabled = true;
    dw_4->change_rows = true;
    dw_5->change_rows = true;
    dw_5->modify(u"indw_flag_t.Text='升序' indw_flag.tabsequence='5'");
    fill_column_list(*dw_10);
    fill_column_list(*dw_11);
    const s_dwdyn_bands* record = nullptr;
    for (const auto& b : adw->istr_band) {
        if (b.bname == adw->is_mouse) {
            record = &b;
            break;
        }
    }
    // Without a record the lists of available columns are already filled and the chosen ones stay
    // empty.
    if (!record) return;
    for (const auto& name : sheet::by_list_names(record->bby)) {
        const std::int32_t row = dw_4->insert_row(0);
        dw_4->set_item(row, u"column_name", rt::Value(name));
        // The column number is kept as the row's id, by which list_drop recognises duplicates.
        dw_4->set_item(row, u"id", rt::Value(rt::text::to_long(adw->describe(name + u".ID"))));
    }
    for (const auto& key : sheet::sort_keys(record->bsort)) {
        const std::int32_t row = dw_5->insert_row(0);
        dw_5->set_item(row, u"indw_flag", rt::Value(key.ascending ? 1 : 0));
        dw_5->set_item(row, u"column_name", rt::Value(key.name));
        dw_5->set_item(row, u"id", rt::Value(rt::text::to_long(adw->describe(key.name + u".ID"))));
    }
}

void w_dwdyn_properties::group_clauses() {
    const std::size_t count = adw->istr_band.size();
    // The group header records: 2 to (count - 4) / 2 + 1, 1-based.
    const std::size_t last = count >= 4 ? (count - 4) / 2 + 1 : 0;
    // Returns the 1-based position, or 0 if the selected band is not a group header.
    auto record = [&]() -> std::size_t {
        for (std::size_t i = 2; i <= last; ++i)
            if (adw->istr_band[i - 1].bname == adw->is_mouse) return i;
        return 0;
    };
    if (tab_1->tabpage_5->visible()) {
        std::vector<sheet::SortKey> keys;
        for (std::int32_t r = 1; r <= dw_5->row_count(); ++r)
            keys.push_back({dw_5->get_item_string(r, u"column_name"), dw_5->get_item_string(r, u"indw_flag") == u"1"});
        const rt::String sort = sheet::sort_list_of(keys);
        if (const std::size_t i = record()) {
            is_modify += sheet::sort_part(sort);
            adw->istr_band[i - 1].bsort = sort;
        }
    }
    if (tab_1->tabpage_4->visible()) {
        std::vector<rt::String> names;
        for (std::int32_t r = 1; r <= dw_4->row_count(); ++r) names.push_back(dw_4->get_item_string(r, u"column_name"));
        const rt::String by = sheet::by_list_of(names);
        const std::size_t i = record();
        if (!i) return;
        adw->istr_band[i - 1].bby = by;
        const rt::String header = sheet::group_caption(adw->describe(adw->is_mouse + u".text"), by);
        is_modify += adw->is_mouse + u".text=" + sheet::quoted_value(header, u'\'') + u" ";
        // Headers and trailers mirror each other. With 8 records the header at position 2 pairs
        // with index 8 - 2 - 1 = 5, the sixth record, and the one at 3 with the fifth.
        const rt::String& trailer = adw->istr_band[count - i - 1].bname;
        const rt::String caption = sheet::group_caption(adw->describe(trailer + u".text"), by);
        is_modify += trailer + u".text=" + sheet::quoted_value(caption, u'\'') + u" ";
    }
}
