// Save as and export commands of the designer window: the name form and the export of the stored layout.
#include "designer/canvas/uo_report.h"
#include "designer/window/stored_layout.h"
#include "designer/window/w_edit.h"
#include "platform/db/transaction.h"
#include "platform/runtime/presenter/ui.h"

void w_edit::ue_dwdyn_saveas() {
    dw_saveas->reset();
    dw_saveas->insert_row(0);
    dw_saveas->show();
    rt::set_focus(dw_saveas);
}

void w_edit::saveas_clicked() {
    dw_saveas->accept_text();
    rt::String name = dw_saveas->get_item_string(1, u"reportdw");
    if (name.is_null()) name = u"";
    const auto transaction = sqlca();
    if (!rt::is_valid(transaction)) return;
    if (window::copy_stored_layout(*transaction, uo_1->id, name) == window::CopyResult::copied) dw_saveas->hide();
}

void w_edit::ue_dwdyn_saveasfile() {
    const auto transaction = sqlca();
    if (!rt::is_valid(transaction)) return;
    window::export_stored_layout(*transaction, uo_1->id);
}
