// Blob and file transfer. The writer prepares the new content in a file beside the target and puts it in
// place only once every piece was written and the file closed, so a failed write never costs the old content
// (where no file can be made beside the target, it writes the target in place).
#include "designer/records/file_transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "platform/runtime/file/file_query.h"
#include "platform/runtime/file/file_table.h"
#include "platform/runtime/file/path.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/value/text.h"

namespace {

constexpr std::int64_t kPiece = static_cast<std::int64_t>(rt::kFilePiece);

/// Pieces for a content of `length` bytes: rounded up, at least one (an empty content has one empty piece).
std::int64_t piece_count(std::int64_t length) { return std::max<std::int64_t>(1, (length + kPiece - 1) / kPiece); }

/// Creates a new empty file beside `target` with the target's permissions (or the usual ones for a new
/// file); its path, or nothing when none could be made.
std::optional<std::string> make_sibling(const std::filesystem::path& target) {
    struct stat old {};
    const bool had = ::stat(target.c_str(), &old) == 0;
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::filesystem::path candidate =
            target.parent_path() / ("." + target.filename().string() + ".part" + std::to_string(random() % 1000000));
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        if (had) (void)::fchmod(fd, old.st_mode & 07777);
        ::close(fd);
        return candidate.string();
    }
    return std::nullopt;
}

/// Writes the blob into `name` as the two opens of the writer do: replace (and close at once), then append
/// piece by piece (a null blob writes nothing). True when every piece was written whole and the file closed.
bool write_pieces(rt::FileTable& files, const rt::String& name, const rt::Blob& content) {
    const std::int16_t emptied = rt::file_open(files, name, rt::FileMode::Stream, rt::FileAccess::Write,
                                               rt::FileShare::LockWrite, rt::WriteMode::Replace);
    if (emptied < 0 || rt::file_close(files, emptied) < 0) return false;
    const std::int16_t fn = rt::file_open(files, name, rt::FileMode::Stream, rt::FileAccess::Write,
                                          rt::FileShare::LockWrite, rt::WriteMode::Append);
    if (fn < 0) return false;
    const std::int64_t length = static_cast<std::int64_t>(content.size());
    bool ok = true;
    for (std::int64_t k = 0; ok && k < piece_count(length); ++k) {
        const std::int64_t from = k * kPiece;
        const std::int64_t n = std::min(kPiece, length - from);
        if (n <= 0) break;  // the one empty piece of an empty content writes nothing
        const auto* first = content.data() + from;
        const rt::Blob piece(first, static_cast<std::size_t>(n));
        ok = rt::file_write(files, fn, piece) == n;
    }
    return rt::file_close(files, fn) > 0 && ok;
}

}  // namespace

bool f_sys_blobto_file(const rt::Blob& sfilecontent, const rt::String& sfilename) {
    rt::set_pointer(rt::PointerShape::busy);  // reverts when the event that called this returns
    const std::optional<std::string> resolved = rt::resolve_path(sfilename);
    if (!resolved) return false;
    std::error_code ec;
    std::filesystem::path target = std::filesystem::weakly_canonical(*resolved, ec);  // write through a link
    if (ec) target = *resolved;
    const bool existed = std::filesystem::exists(target, ec);

    // Held open for writing while the new content is prepared: refused when another open forbids writing
    // the file, and keeps others from writing it meanwhile. Append leaves the old content as it is.
    rt::FileTable files;
    const rt::String target_name = rt::String::from_utf8(target.string());
    const std::int16_t hold = rt::file_open(files, target_name, rt::FileMode::Stream, rt::FileAccess::Write,
                                            rt::FileShare::LockWrite, rt::WriteMode::Append);
    if (hold < 0) return false;

    const auto give_up = [&](const std::string& part) {
        ::unlink(part.c_str());
        rt::file_close(files, hold);
        if (!existed) ::unlink(target.c_str());
        return false;
    };
    const std::optional<std::string> part = make_sibling(target);
    if (!part) {
        // A folder where no new file can be made beside the target: write the target in place.
        rt::file_close(files, hold);
        return write_pieces(files, target_name, sfilecontent);
    }
    if (!write_pieces(files, rt::String::from_utf8(*part), sfilecontent)) return give_up(*part);
    if (::rename(part->c_str(), target.c_str()) != 0) return give_up(*part);
    rt::file_close(files, hold);
    return true;
}

bool f_sys_fileto_blob(const rt::String& sfilename, rt::Blob& sfilecontent) {
    rt::set_pointer(rt::PointerShape::busy);
    if (!rt::file_exists(sfilename)) return false;
    const std::int64_t length = rt::file_length(sfilename);  // taken before opening: it fixes the pieces
    if (length < 0) return false;

    rt::FileTable files;
    const std::int16_t fn = rt::file_open(files, sfilename, rt::FileMode::Stream, rt::FileAccess::Read,
                                          rt::FileShare::LockRead, rt::WriteMode::Append);
    if (fn < 0) return false;
    rt::Blob result;
    std::int64_t count = 0;
    for (std::int64_t k = 1; k <= piece_count(length); ++k) {
        rt::Blob work;
        const std::int32_t got = rt::file_read(files, fn, work);
        if (got < 0) {
            rt::file_close(files, fn);
            return false;
        }
        if (k == 1) result = std::move(work);
        else rt::text::append(result, work);
        count += got;
        if (rt::file_seek(files, fn, count) < 0) {
            rt::file_close(files, fn);
            return false;
        }
    }
    rt::file_close(files, fn);
    sfilecontent = std::move(result);
    return true;
}
