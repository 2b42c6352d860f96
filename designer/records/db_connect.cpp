// The database connection from an ini file section and the catalog test. Host values are always bound,
// never spliced into the statements.
#include "designer/records/db_connect.h"

#include "platform/runtime/file/file_query.h"
#include "platform/runtime/file/ini.h"
#include "platform/runtime/file/settings.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/value/text.h"

namespace records {

// Turns one ini section into a connected transaction and asks a connected database whether its
// catalog lists a table. f_db_connect loads the password shift from the settings and calls
// connect_from_ini, which copies the section's keys into the transaction, unscrambles the two
// passwords on the way and then connects. The text about a missing file travels back through
// `notice`, so connect_from_ini opens no window itself and f_db_connect shows the box. The
// overloads that take an rt::Ref dereference it and forward.
rt::String unscramble_password(const rt::String& value, std::int32_t shift) {
    if (value.is_null() || value.empty()) return rt::String();
    // Trimming has to come before the shift: with a shift of 3 a blank left at the end (0x20)
    // would become the character 0x1D and spoil the password.
    const rt::String kept = rt::text::trim(value);
    std::u16string out;
    out.reserve(kept.size());
    // The subtraction runs in 64 bits, so no 32-bit shift can overflow it; the casts then keep the
    // low 16 bits. Code 1 with shift 3 gives -2, stored as 0xFFFE.
    for (const char16_t c : kept.str())
        out += static_cast<char16_t>(static_cast<std::uint16_t>(static_cast<std::int64_t>(c) - shift));
    return rt::String(std::move(out));
}

rt::String missing_ini_text(const rt::String& inifile_name) {
    const rt::String name = inifile_name.is_null() ? rt::String() : inifile_name;
    return rt::String(u"无法确定系统配置文件") + name + u"，原因可能是路径错误或没有正确安装。";
}

bool connect_from_ini(db::Transaction& ud_sqlca, const rt::String& inifile_name, const rt::String& sect_name,
                      std::int32_t password_shift, rt::String& notice) {
    notice = rt::String();
    if (inifile_name.is_null() || !rt::file_exists(inifile_name)) {
        notice = missing_ini_text(inifile_name);
        return false;
    }
    // An absent key reads as empty text, so it clears whatever the transaction held in that field
    // before.
    const auto key = [&](const char16_t* name) {
        const rt::String v = rt::ini_read(inifile_name, sect_name, name, u"");
        return v.is_null() ? rt::String() : v;
    };
    ud_sqlca.AutoCommit = false;
    ud_sqlca.DBMS = key(u"DBMS");
    // Stopping here leaves AutoCommit and DBMS already overwritten, while ServerName and the
    // fields after it keep their earlier values.
    if (ud_sqlca.DBMS.empty()) return false;
    ud_sqlca.ServerName = key(u"ServerName");
    ud_sqlca.Database = key(u"DataBase");
    if (ud_sqlca.Database.empty()) return false;
    ud_sqlca.UserID = key(u"UserId");
    ud_sqlca.DBPass = unscramble_password(key(u"DbPass"), password_shift);
    ud_sqlca.LogID = key(u"LogId");
    ud_sqlca.LogPass = unscramble_password(key(u"LogPass"), password_shift);
    ud_sqlca.Lock = key(u"Lock");
    ud_sqlca.DBParm = key(u"DBParm");
    ud_sqlca.connect();
    if (ud_sqlca.SQLCode() == 0) return true;
    ud_sqlca.Database = rt::String();
    return false;
}

}  // namespace records

bool f_db_connect(db::Transaction& ud_sqlca, const rt::String& inifile_name, const rt::String& sect_name) {
    rt::String notice;
    const bool connected =
        records::connect_from_ini(ud_sqlca, inifile_name, sect_name, rt::Settings::load().password_shift(), notice);
    // Only a missing ini file fills `notice`; after a refused connect no box appears and the
    // caller has to look at SQLCode.
    if (!notice.empty()) rt::message_box(u"系统提示", notice);
    return connected;
}

bool f_db_connect(rt::Ref<db::Transaction>& ud_sqlca, const rt::String& inifile_name, const rt::String& sect_name) {
    return f_db_connect(*ud_sqlca, inifile_name, sect_name);
}

bool f_db_tableexist(const rt::String& sourcetype, const rt::String& table_name, rt::Ref<db::Transaction> uo_sqlca) {
    return f_db_tableexist(sourcetype, table_name, *uo_sqlca);
}

bool f_db_tableexist(const rt::String& sourcetype, const rt::String& table_name, db::Transaction& uo_sqlca) {
    const rt::String word = rt::text::upper(sourcetype.is_null() ? rt::String() : sourcetype);
    std::int16_t count = 0;
    if (word == u"WAT")
        uo_sqlca.select_into("Select Count ( table_name ) From sys.systable Where table_name = ?", {&count},
                             table_name);
    else if (word == u"SQL")
        uo_sqlca.select_into("Select Count ( name ) From sysobjects Where name = ?", {&count}, table_name);
    return count > 0;
}
