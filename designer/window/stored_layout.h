// Save as and export of the layout as last stored in T_Bill_Style: the copy under a new report name and the
// layout export file.
#pragma once

#include "platform/db/transaction.h"
#include "platform/runtime/value/string.h"

namespace window {

enum class CopyResult {
    copied,      // the new row holds the stored layout
    no_name,     // nothing was typed: nothing happens
    name_taken,  // "另存为报表名称重复！" was shown
    failed,      // a statement failed or the source row is missing; its message was shown, nothing stays written
};

/// Copies the row of `id` in T_Bill_Style to a new row named `new_name`, each statement committed by itself;
/// AutoCommit gets back the value it had.
CopyResult copy_stored_layout(db::Transaction& sqlca, const rt::String& id, const rt::String& new_name);

/// The file name proposed for the export of `reportdw` on `date_text` ("YYYYMMDD"), through the runtime's
/// file-name rule: no separators, control characters or leading dots.
rt::String export_file_name(const rt::String& reportdw, const rt::String& date_text);

/// The bytes of a layout export file: "$PBExportHeader$" + `file_name` + CR LF + the stored layout, all as
/// UTF-16LE text without a byte-order mark; a null layout gives a null blob (an empty file).
rt::Blob export_file_content(const rt::String& file_name, const rt::Blob& dwsyntax);

/// Asks for a file and writes the stored layout of `id` into it; a file that cannot be written is told.
void export_stored_layout(db::Transaction& sqlca, const rt::String& id);

}  // namespace window
