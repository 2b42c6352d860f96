// The save dialog of SaveAs over the presenter's file dialog and message boxes; a dialog that does not ask
// before an existing file is chosen gets a Yes/No box of its own.
#include "platform/runtime/presenter/save_as_dialog.h"

#include <filesystem>
#include <system_error>

#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/value/ascii.h"

namespace rt {

const String& save_as_filter() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const String filter =
        u8s("文本文件 (*.txt),*.txt,CSV文件 (*.csv),*.csv,Excel工作簿 (*.xlsx),*.xlsx,PDF文件 (*.pdf),*.pdf");
    return filter;
}

SaveAsType save_as_type_of(const String& path) {
    const std::u16string name = ascii_folded(path.is_null() ? std::u16string() : path.str());
    auto ends = [&](std::u16string_view ext) {
        // The name must be longer than the extension, so ".csv" alone counts as Text while
        // "Report.CSV" is CSV after folding.
        return name.size() > ext.size() && std::u16string_view(name).substr(name.size() - ext.size()) == ext;
    };
    if (ends(u".csv")) return SaveAsType::CSV;
    if (ends(u".xlsx")) return SaveAsType::Excel;
    if (ends(u".pdf")) return SaveAsType::PDF;
    return SaveAsType::Text;
}

SaveAsChoice save_as_dialog(const String& proposal) {
    FileDialogRequest request{FileDialogKind::save, u8s("另存为"), proposal, u"txt", save_as_filter()};
    const FileDialogAnswer answer = Ui::current().presenter().file_dialog(request);
    // Anything but a confirmed, non-empty path returns the default choice, whose result is 0; a
    // dialog error therefore looks like a cancel to the caller.
    if (answer.result != 1 || answer.path.is_null() || answer.path.empty()) return {};
    std::error_code ec;
    const bool asked = Ui::current().presenter().save_dialog_confirms_overwrite();
    // With ec given, a failing check does not throw but counts as "does not exist", and no
    // question is asked.
    if (!asked && std::filesystem::exists(std::filesystem::path(answer.path.to_utf8()), ec)) {
        const String text = u8s("文件 \"") + answer.path + u8s("\" 已存在。\n要替换它吗？");
        // Button 2, No, is the default, so replacing a file takes a deliberate Yes.
        MessageBoxRequest box{u8s("另存为"), text, Icon::question, Buttons::yes_no, 2};
        if (Ui::current().presenter().message_box(box) != 1) return {};
    }
    // The format follows from the extension of the chosen name, not from the filter entry picked
    // in the dialog.
    return {1, answer.path, save_as_type_of(answer.path)};
}

void show_save_as_failure(const String& path, const String& reason) {
    const String text = u8s("文件 \"") + path + u8s("\" 无法写入：") + reason;
    Ui::current().presenter().message_box({u8s("另存为"), text, Icon::error, Buttons::ok, 1});
}

}  // namespace rt
