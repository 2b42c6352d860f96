// The host's globals as the library's functions read them: the transaction and the user and language strings.
#pragma once

#include "platform/db/transaction.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"

namespace kest {

/// The host's transaction `sqlca`; an invalid reference when the host published none.
rt::Ref<db::Transaction> host_sqlca();

/// A string global of the host (`gv_lang`, `gs_userid`, `gs_username`, `gs_msgtitle`); null when the host
/// published none or it holds no text.
rt::String host_string(const char16_t* name);

}  // namespace kest
