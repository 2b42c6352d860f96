// f_getdataobject and uf_dwsyntax_init: a stored layout read from T_Bill_Style onto the canvas, or the base
// DataWindow object given to the canvas and its syntax stored as the report's layout.
#include "designer/canvas/loading.h"

#include <optional>

#include "designer/canvas/uo_report.h"
#include "platform/db/transaction.h"
#include "platform/engine/syntax/clause_text.h"
#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/text.h"

rt::String uo_report::uf_dwsyntax_init(const rt::String& as_dwsyntax) const {
    if (il_design != 1) return as_dwsyntax;
    for (const dw::ClauseText& clause : dw::clause_texts(as_dwsyntax.view())) {
        if (clause.word != u"datawindow") continue;
        const dw::ValueText* processing = clause.find(u"processing");
        if (!processing || processing->value != u"1") return as_dwsyntax;
        return rt::String(dw::replace_value(as_dwsyntax.view(), *processing, u"0"));
    }
    return as_dwsyntax;
}

rt::String f_getdataobject(const rt::String& as_dbtype, rt::Ref<uo_report>& adw, const rt::String& as_basedw,
                           const rt::String& as_reportdw, rt::Ref<db::Transaction> atrans_sql, bool /*ab_design*/) {
    if (!rt::is_valid(adw) || !rt::is_valid(atrans_sql)) return u"创建动态数据窗口失败。";
    db::Transaction& sqlca = *atrans_sql;
    std::int32_t ll_count = 0;
    sqlca.select_into("SELECT Count ( reportdw ) FROM T_Bill_Style WHERE reportdw = :as_reportdw", {&ll_count},
                      as_reportdw);
    if (ll_count > 1) return u"处理对象在表中重复。";

    rt::Blob lb_syntax;
    sqlca.select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :as_reportdw", lb_syntax, as_reportdw);
    // A layout that cannot be shown leaves a canvas that must never be saved over the stored row.
    const auto unreadable = [&] {
        adw->refuse_saving();
        return rt::String(u"创建动态数据窗口失败。");
    };
    rt::Blob as_read = lb_syntax;
    if (!lb_syntax.is_null()) {
        // Bytes that are neither UTF-8 nor UTF-16LE are refused as they stand, never read as some text.
        const std::optional<rt::String> stored = rt::text::decode_text(lb_syntax);
        if (!stored || stored->is_null()) return unreadable();
        const rt::String syntax = adw->uf_dwsyntax_init(*stored);
        if (syntax.empty() || adw->create(syntax) != 1) return unreadable();
    } else {
        adw->set_dataobject(as_basedw);
        const rt::String seeded_text = adw->uf_dwsyntax_init(adw->describe(u"Datawindow.syntax"));
        const rt::Blob seeded = rt::text::blob_of(seeded_text);
        const bool server = as_dbtype == u"SQL_SERVER";
        if (server || as_dbtype == u"SQL_ANYWHERE") {
            if (ll_count == 1) {
                // The seeding update commits on its own; the host's AutoCommit is given back afterwards.
                const bool autocommit = sqlca.AutoCommit;
                if (server) sqlca.AutoCommit = true;
                if (sqlca.update_blob("UPDATEBLOB T_Bill_Style SET dwsyntax = :lb_syntax WHERE reportdw = :as_reportdw",
                                      seeded, as_reportdw) == 0)
                    as_read = seeded;
                if (server) sqlca.AutoCommit = autocommit;
            } else if (sqlca.execute("INSERT INTO T_Bill_Style VALUES ( :reportdw, :basedw, '', '', '', :now, :blob )",
                                     as_reportdw, as_basedw, rt::text::now(), seeded) == 0) {
                as_read = seeded;
            }
        }
        // The canvas then holds what was seeded, as a later open that reads it back does.
        if (adw->create(seeded_text) != 1) return unreadable();
    }
    adw->set_trans_object(atrans_sql.shared());
    adw->set_sqlca(std::static_pointer_cast<db::Transaction>(atrans_sql.shared()));
    adw->set_stored_layout(as_read);
    return u"";
}
