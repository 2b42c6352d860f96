// Save as and export: both work on the layout stored in T_Bill_Style, never on the canvas.
#include "designer/window/stored_layout.h"

#include "designer/records/file_transfer.h"
#include "platform/runtime/file/file_name.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/date_text.h"

namespace window {
namespace {

// Shared title for the message boxes raised in this file, both for refused input and for database
// errors.
constexpr const char16_t* kTitle = u"系统提示";

// Puts AutoCommit back to what it was on every way out.
class AutoCommitGuard {
public:
    // The initialiser list reads the old setting into before_ before the body switches AutoCommit
    // on; with the assignment made first, the destructor would put back true.
    explicit AutoCommitGuard(db::Transaction& t) : t_(t), before_(t.AutoCommit) { t_.AutoCommit = true; }
    ~AutoCommitGuard() { t_.AutoCommit = before_; }
    AutoCommitGuard(const AutoCommitGuard&) = delete;
    AutoCommitGuard& operator=(const AutoCommitGuard&) = delete;

private:
    db::Transaction& t_;
    bool before_;
};

// Reads the error text straight from the transaction, so it has to run before another statement
// goes through sqlca.
CopyResult refused(const db::Transaction& sqlca) {
    rt::message_box(kTitle, sqlca.SQLErrText());
    return CopyResult::failed;
}

}  // namespace

CopyResult copy_stored_layout(db::Transaction& sqlca, const rt::String& id, const rt::String& new_name) {
    if (new_name.empty()) return CopyResult::no_name;
    std::int32_t ll_count = 0;
    // A count returns a row even when no report matches, so -1 is the one result that needs
    // handling here.
    if (sqlca.select_into("SELECT count(reportdw) FROM T_Bill_Style WHERE reportdw = :ls_name", {&ll_count},
                          new_name) == -1)
        return refused(sqlca);
    if (ll_count > 0) {
        rt::message_box(kTitle, u"另存为报表名称重复！");
        return CopyResult::name_taken;
    }
    const rt::DateTime moment = rt::text::now();
    // From here on each statement commits by itself, so a later failure cannot be rolled back and
    // has to be undone by hand.
    AutoCommitGuard autocommit(sqlca);

    rt::Blob lb_syntax;
    int code = sqlca.select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :id", lb_syntax, id);
    if (code == -1) return refused(sqlca);
    rt::String ls_basedw;
    // Runs only when the blob read returned 0. A 100 from either read reaches the check below, so
    // a row that vanishes between the two reads is also reported as missing.
    if (code == 0) code = sqlca.select_into("SELECT basedw FROM T_Bill_Style WHERE reportdw = :id", {&ls_basedw}, id);
    if (code == -1) return refused(sqlca);
    if (code == 100) {
        rt::message_box(kTitle, u"报表记录不存在。");
        return CopyResult::failed;
    }
    // There is no column list, so the seven values must stay in the table's column order.
    if (sqlca.execute("INSERT INTO T_Bill_Style VALUES (:ls_name, :ls_basedw, '', '', '', :ldt_now, :lb_syntax)",
                      new_name, ls_basedw, moment, lb_syntax) != 0)
        return refused(sqlca);
    if (sqlca.update_blob("UPDATEBLOB T_Bill_Style SET dwsyntax = :lb_syntax WHERE reportdw = :ls_name", lb_syntax,
                          new_name) != 0) {
        // The text is copied first because the DELETE runs on the same transaction and may replace
        // it. The DELETE is needed because the INSERT has already been committed.
        const rt::String error = sqlca.SQLErrText();
        sqlca.execute("DELETE FROM T_Bill_Style WHERE reportdw = :ls_name", new_name);
        rt::message_box(kTitle, error);
        return CopyResult::failed;
    }
    return CopyResult::copied;
}

// The report name comes from the database: it goes through the file-name rule before the dialog sees it.
rt::String export_file_name(const rt::String& reportdw, const rt::String& date_text) {
    // The rule sees name and date joined, and the extension is added afterwards: R1 gives R1,
    // eight date digits, then .srd.
    return rt::String::from_utf8(rt::file_name_stem(reportdw + date_text)) + u".srd";
}

rt::Blob export_file_content(const rt::String& file_name, const rt::Blob& dwsyntax) {
    if (dwsyntax.is_null()) return rt::Blob::null();
    // Layouts are stored as UTF-16LE; a layout stored as UTF-8 by an older writer reads the same.
    const rt::String body = rt::text::text_of(dwsyntax);
    return rt::text::blob_of(u"$PBExportHeader$" + file_name + u"\r\n" + body, rt::text::Encoding::Utf16le);
}

void export_stored_layout(db::Transaction& sqlca, const rt::String& id) {
    rt::String ls_name;
    rt::String stored;
    // If the row is missing or the read fails, ls_name stays empty and the dialog still opens,
    // with a proposal built from the date alone.
    if (sqlca.select_into("SELECT reportdw FROM T_Bill_Style WHERE reportdw = :id", {&stored}, id) == 0)
        ls_name = stored;
    rt::String path = export_file_name(ls_name, rt::text::to_text(rt::text::today(), u"YYYYMMDD"));
    rt::String file_name;
    // `path` goes in as the proposal and comes back as the chosen file; `file_name` comes back as
    // the bare name that the export header carries.
    if (rt::save_file_dialog(u"选择文件保存", path, file_name, u" ",
                             u"数据窗口文件 (*.srd),*.srd,文本文件 (*.txt),*.txt") != 1)
        return;
    rt::Blob lb_syntax;  // stays empty when no row answers
    rt::Blob read;
    // The blob is taken over only on 0, so whatever a failed read leaves in `read` does not reach
    // the file.
    if (sqlca.select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :id", read, id) == 0)
        lb_syntax = read;
    if (!f_sys_blobto_file(export_file_content(file_name, lb_syntax), path))
        rt::message_box(kTitle, u"文件写入失败：" + path);
}

}  // namespace window
