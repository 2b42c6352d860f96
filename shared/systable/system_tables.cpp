// The option, right and log statements; every host value is bound, never spliced into the text.
#include "shared/systable/system_tables.h"

#include "platform/db/transaction.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/value/date_text.h"
#include "shared/globals/host_globals.h"
#include "shared/strings/text_helpers.h"

namespace {

rt::String option_by(const char* sql, const rt::String& key) {
    rt::String ls_data = u"";
    const rt::Ref<db::Transaction> sqlca = kest::host_sqlca();
    if (!rt::is_valid(sqlca)) return ls_data;
    sqlca->select_into(sql, {&ls_data}, key);
    if (ls_data.is_null()) return u"";
    return ls_data;
}

}  // namespace

rt::String f_getoption(const rt::String& ls_iid) {
    return option_by("SELECT KeyData FROM T_Sys_Option WHERE IID = :ls_iid", ls_iid);
}

rt::String f_getcs(const rt::String& ls_cs) {
    return option_by("SELECT KeyData FROM T_Sys_Option WHERE IID = :ls_cs", ls_cs);
}

rt::String f_getkey(const rt::String& ls_keyname) {
    return option_by("SELECT KeyData FROM T_Sys_Option WHERE KeyName = :ls_keyname", ls_keyname);
}

std::int16_t f_getright(const rt::String& ls_right) {
    const rt::String gs_userid = kest::host_string(u"gs_userid");
    // The login that holds every right is the installation's setting; an empty one matches nobody.
    const rt::String& all_rights = rt::runtime().settings().all_rights_login_id();
    if (!gs_userid.is_null() && !all_rights.is_null() && !all_rights.empty() && gs_userid == all_rights) return 1;
    std::int32_t ll_count = 0;
    const rt::Ref<db::Transaction> sqlca = kest::host_sqlca();
    if (!rt::is_valid(sqlca)) return 0;
    sqlca->select_into("SELECT count(*) FROM T_Sys_User_Right WHERE LoginID = :gs_userid AND RightID = :ls_right",
                       {&ll_count}, gs_userid, ls_right);
    return ll_count > 0 ? 1 : 0;
}

rt::String f_getuser() { return kest::host_string(u"gs_username"); }

std::int16_t f_log(const rt::String& ls_log) {
    const rt::DateTime ldt_now = f_getdate();
    const rt::String ls_iid = rt::text::to_text(ldt_now, u"yyyymmddhhmmss");
    const rt::String gs_username = kest::host_string(u"gs_username");
    const rt::Ref<db::Transaction> sqlca = kest::host_sqlca();
    if (!rt::is_valid(sqlca)) {
        rt::message_box(kest::host_string(u"gs_msgtitle"), u"没有数据库连接");
        return 0;
    }
    sqlca->execute(
        "INSERT INTO T_Sys_Log (IID, NDate, UserName, Log) VALUES (:ls_iid, :ldt_now, :gs_username, :ls_log)", ls_iid,
        ldt_now, gs_username, ls_log);
    if (sqlca->SQLCode() == 0) {
        sqlca->commit();
        return 1;
    }
    const rt::String ls_err = sqlca->SQLErrText();
    sqlca->rollback();
    rt::message_box(kest::host_string(u"gs_msgtitle"), ls_err);
    return 0;
}
