// Share modes as advisory open-file-description locks on sentinel bytes of the file.
#pragma once

#include "platform/runtime/file/file_modes.h"

namespace rt::detail {

enum class ShareCheck { Granted, Refused, Unsupported };

/// Takes the share locks of an open with `access` and `share` on the open file `fd` and checks them
/// against every other open of the file, in this process or another. Refused when another open denies
/// this access or uses an access this open denies; the locks of a refused open must be dropped by
/// closing `fd`. Unsupported when the file system keeps no such locks (the open then goes unguarded).
ShareCheck take_share_locks(int fd, FileAccess access, FileShare share);

}  // namespace rt::detail
