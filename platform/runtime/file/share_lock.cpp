// Each open holds a shared lock on the byte of its access kind and on the byte of every kind it denies;
// a conflict is another open's lock on the byte that this open's rule forbids.
#include "platform/runtime/file/share_lock.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdint>

namespace rt::detail {

namespace {

// Far beyond any real content, so the locks never cover file data.
constexpr off_t kSentinelBase = off_t{1} << 62;
constexpr off_t kAccessRead = kSentinelBase;
constexpr off_t kAccessWrite = kSentinelBase + 1;
constexpr off_t kDenyRead = kSentinelBase + 2;
constexpr off_t kDenyWrite = kSentinelBase + 3;

struct flock byte_lock(short type, off_t at) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = 1;
    fl.l_pid = 0;
    return fl;
}

// 1 locked, 0 unsupported.
int hold(int fd, off_t at) {
    struct flock fl = byte_lock(F_RDLCK, at);
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0 ? 1 : 0;
}

// True when another open description holds a lock on the byte.
bool held_by_other(int fd, off_t at, bool& supported) {
    struct flock fl = byte_lock(F_WRLCK, at);
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) {
        supported = false;
        return false;
    }
    return fl.l_type != F_UNLCK;
}

}  // namespace

ShareCheck take_share_locks(int fd, FileAccess access, FileShare share) {
    const bool deny_read = share == FileShare::LockReadWrite || share == FileShare::LockRead;
    const bool deny_write = share == FileShare::LockReadWrite || share == FileShare::LockWrite;
    const off_t access_byte = access == FileAccess::Read ? kAccessRead : kAccessWrite;
    const off_t denied_of_access = access == FileAccess::Read ? kDenyRead : kDenyWrite;

    // Take first, then look: of two opens racing in different processes both may fail, never both pass.
    if (!hold(fd, access_byte)) return ShareCheck::Unsupported;
    if (deny_read && !hold(fd, kDenyRead)) return ShareCheck::Unsupported;
    if (deny_write && !hold(fd, kDenyWrite)) return ShareCheck::Unsupported;

    bool supported = true;
    bool refused = held_by_other(fd, denied_of_access, supported);
    if (deny_read) refused = held_by_other(fd, kAccessRead, supported) || refused;
    if (deny_write) refused = held_by_other(fd, kAccessWrite, supported) || refused;
    if (!supported) return ShareCheck::Unsupported;
    return refused ? ShareCheck::Refused : ShareCheck::Granted;
}

}  // namespace rt::detail
