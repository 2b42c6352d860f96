// The user's choice of the built-in printer as the default printer. CUPS keeps the user's default queue in
// lpoptions, which can name only its own queues; this choice is kept beside the user's other settings, and
// making a CUPS queue the default again clears it.
#pragma once

#include <filesystem>

namespace spool {

/// ${XDG_CONFIG_HOME:-$HOME/.config}/plandesk/default-printer; empty without either variable.
std::filesystem::path builtin_default_file();
/// True when the user made the built-in printer the default.
bool builtin_is_user_default();
/// Records (or clears) the choice: true when it is kept.
bool set_builtin_user_default(bool on);

}  // namespace spool
