// Files written whole: the content goes to a hidden temporary name beside the target and is renamed over it
// only when complete, so the target never holds a half-written file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

/// The temporary name of a target for this process: ".NAME.part-PID" in the target's folder.
std::filesystem::path temporary_name(const std::filesystem::path& target);

/// Removes the temporary files (".NAME.part-PID") in a folder whose process has ended; those of live
/// processes stay. Errors are ignored: a file that cannot be removed now is tried at the next call.
void remove_stale_temporaries(const std::filesystem::path& folder);

/// Moves a finished temporary file onto its target: "" or the reason. The temporary is removed on failure.
std::string publish_temporary(const std::filesystem::path& temporary, const std::filesystem::path& target);

/// Writes `bytes` to `target` through its temporary name (stale temporaries of the folder removed first):
/// "" or the reason; nothing is left behind on failure.
std::string write_file_whole(const std::filesystem::path& target, std::string_view bytes);

}  // namespace rt
