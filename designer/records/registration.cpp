// The global functions of the shared records, registered by their own names.
#include "designer/records/registration.h"

#include "designer/records/db_connect.h"
#include "designer/records/file_transfer.h"
#include "designer/records/modify_error.h"
#include "designer/records/text_search.h"
#include "designer/records/window_centre.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/window/window.h"

namespace records {

// Hands the runtime the address of each shared helper together with the name it is called by, so a
// call by name reaches the C++ function directly. Names are given in lower case.
void register_functions(rt::Registry& registry) {
    registry.add_function(rt::global_function(u"f_sys_replace", &f_sys_replace));
    registry.add_function(rt::global_function(u"f_get_token", &f_get_token));
    registry.add_function(rt::global_function(u"f_string_rightpos", &f_string_rightpos));
    registry.add_function(rt::global_function(u"f_get_err", &f_get_err));
    registry.add_function(rt::global_function(u"f_sys_blobto_file", &f_sys_blobto_file));
    registry.add_function(rt::global_function(u"f_sys_fileto_blob", &f_sys_fileto_blob));
    registry.add_function(rt::global_function(u"f_sys_centerwindow", &f_sys_centerwindow));
    using Connect = bool (*)(rt::Ref<db::Transaction>&, const rt::String&, const rt::String&);
    // f_db_connect is overloaded, so its bare address would be ambiguous. The cast picks the
    // overload that takes the transaction as an rt::Ref, which is the form a caller by name
    // passes.
    registry.add_function(rt::global_function(u"f_db_connect", static_cast<Connect>(&f_db_connect)));
    using TableExist = bool (*)(const rt::String&, const rt::String&, rt::Ref<db::Transaction>);
    // The same choice between two overloads; here the reference is the last parameter and is taken
    // by value.
    registry.add_function(rt::global_function(u"f_db_tableexist", static_cast<TableExist>(&f_db_tableexist)));
}

}  // namespace records
