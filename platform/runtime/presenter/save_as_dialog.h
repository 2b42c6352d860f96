// The report's own save dialog: a file name and one of the SaveAs formats, an existing file replaced only
// after the user confirms, and the message box of a file that could not be written.
#pragma once

#include "platform/runtime/report/report.h"
#include "platform/runtime/value/string.h"

namespace rt {

/// What the user chose: 1 with the path and format, 0 when cancelled (or the replacement was declined).
struct SaveAsChoice {
    int result = 0;
    String path;
    SaveAsType type = SaveAsType::Text;
};

/// The filter list of the dialog, one pair per format in the order of SaveAsType.
const String& save_as_filter();
/// The format of a file name's extension (any letter case); Text for any other name.
SaveAsType save_as_type_of(const String& path);
/// Shows the dialog with `proposal` as the proposed name; an existing file is confirmed with a Yes/No box.
SaveAsChoice save_as_dialog(const String& proposal);
/// The message box of a file that could not be written, naming the file and the reason.
void show_save_as_failure(const String& path, const String& reason);

}  // namespace rt
