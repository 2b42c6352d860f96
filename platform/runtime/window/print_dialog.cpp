// The cancel dialog of an interactive Print and the watcher that opens, updates and closes it.
#include "platform/runtime/window/print_dialog.h"

#include <string>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/presenter/ui.h"

namespace rt {

// Runs a small window beside a print job. The watcher opens it in `started`, and `go_on` updates
// the page text, lets pending input run and answers whether to continue. A press is remembered in
// the button, and the watcher's destructor closes the window.
RT_CLASS_TABLE_NAMED(PrintCancelButton, u"printcancelbutton") { return table; }
RT_CLASS_TABLE_NAMED(PrintCancelDialog, u"printcanceldialog") {
    return table.event(u"constructor", &PrintCancelDialog::constructor)
        .child(&PrintCancelDialog::st_document)
        .child(&PrintCancelDialog::st_page)
        .child(&PrintCancelDialog::cb_cancel);
}

// Uses the child controls at once, so they must exist before this event runs. The texts span x 60
// to 1420 and the button 560 to 920, both centred on 740.
void PrintCancelDialog::constructor() {
    set_title(u"Printing");
    set_width(1500);
    set_height(640);
    set_center(true);
    st_document->set_name(u"st_document");
    st_document->move(60, 40);
    st_document->resize(1360, 76);
    st_page->set_name(u"st_page");
    st_page->move(60, 140);
    st_page->resize(1360, 76);
    cb_cancel->set_name(u"cb_cancel");
    cb_cancel->set_text(u"Cancel");
    cb_cancel->move(560, 280);
    cb_cancel->resize(360, 100);
    cb_cancel->set_taborder(10);
}

PrintCancelProgress::~PrintCancelProgress() {
    if (dialog_.is_null() || !is_valid(dialog_) || !dialog_.get()->is_open()) return;
    close_window(dialog_);
}

// A repeated call keeps the first dialog and its document name.
void PrintCancelProgress::started(const String& document_name) {
    if (!dialog_.is_null()) return;
    dialog_ = create<PrintCancelDialog>();
    dialog_->st_document->set_text(document_name);
    open_window(dialog_);
}

bool PrintCancelProgress::go_on(std::int32_t sheet) {
    if (dialog_.is_null() || !is_valid(dialog_) || !dialog_.get()->is_open()) return true;
    if (sheet > 0) dialog_->st_page->set_text(u"Page " + String::from_utf8(std::to_string(sheet)));
    // Must come before the test of `pressed()`, so that a click waiting now stops the job in this
    // same call.
    Ui::current().presenter().process_pending(*dialog_.get());
    // The dialog closed meanwhile (its window went away) counts as Cancel.
    if (!is_valid(dialog_) || !dialog_.get()->is_open()) return false;
    return !dialog_->cb_cancel->pressed();
}

}  // namespace rt
