// Opening, reading, writing, positioning and closing files in line or byte-stream mode.
#include "platform/runtime/file/file_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>

#include "platform/runtime/file/path.h"
#include "platform/runtime/file/share_lock.h"

namespace rt {

// Line reads work out of `pending`: the bytes before `taken` are already handed out and the rest
// wait for later calls, so the descriptor's own offset runs ahead of the line position. Stream
// reads and all writes use the descriptor alone.
struct FileTable::OpenFile {
    int fd = -1;
    FileMode mode = FileMode::Line;
    FileAccess access = FileAccess::Read;
    text::Encoding encoding = text::Encoding::Gb18030;
    std::string pending;       // bytes read ahead by line reads
    std::size_t taken = 0;     // how many of them earlier lines used
    bool at_start = true;      // the next line read starts at byte 0 (where a byte-order mark may stand)
    bool source_done = false;  // the descriptor has answered end of file

    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // The early returns of file_open rely on this to close the descriptor.
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

namespace {

using OpenFile = FileTable::OpenFile;

constexpr std::int16_t kMaxFileNumber = std::numeric_limits<std::int16_t>::max();

// Reads up to `n` bytes, retrying short and interrupted reads; -1 on an error.
ssize_t read_up_to(int fd, std::uint8_t* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, out + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        // End of file is the one way to a count below `n`; 0 means nothing was left.
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

// write may take fewer bytes than it was given, so the loop goes on from `done`. After a false
// answer, part of the data may already be in the file.
bool write_all(int fd, const std::uint8_t* data, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, data + done, n - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

int open_descriptor(const std::string& path, FileAccess access) {
    constexpr int kCommon = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;  // a FIFO must not hang the open
    if (access == FileAccess::Read) return ::open(path.c_str(), O_RDONLY | kCommon);
    // O_TRUNC is absent because the share locks are not taken yet: a file that another open holds
    // must keep its contents. file_open empties it later.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kCommon, 0666);
    // Read permission is only needed for the share locks; a write-only file opens unguarded.
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | O_CREAT | kCommon, 0666);
    return fd;
}

// The end of the line that starts at `from` in `bytes` (the index of its line feed), or npos.
std::size_t line_end(const std::string& bytes, std::size_t from, text::Encoding enc) {
    if (enc != text::Encoding::Utf16le) return bytes.find('\n', from);
    // Steps by whole two-byte units, counted from the line's start. The bytes 05 0A 00 4E hold two
    // characters and no line feed, though 0A 00 stands at offset 1; a plain byte search would cut
    // there.
    for (std::size_t i = from; i + 1 < bytes.size(); i += 2)
        if (bytes[i] == '\n' && bytes[i + 1] == '\0') return i;
    return std::string::npos;
}

String decode_line(std::string bytes, text::Encoding enc) {
    const std::size_t unit = enc == text::Encoding::Utf16le ? 2 : 1;
    if (bytes.size() >= unit && bytes[bytes.size() - unit] == '\r') bytes.resize(bytes.size() - unit);
    return text::text_of(Blob(bytes.data(), bytes.size()), enc);
}

// Called while `taken` is 0, so erasing at the front leaves no index pointing at the wrong byte. A
// mark overrides the encoding given to file_open; without one that encoding stays.
void take_byte_order_mark(OpenFile& f) {
    if (f.pending.rfind("\xEF\xBB\xBF", 0) == 0) {
        f.encoding = text::Encoding::Utf8;
        f.pending.erase(0, 3);
    } else if (f.pending.rfind("\xFF\xFE", 0) == 0) {
        f.encoding = text::Encoding::Utf16le;
        f.pending.erase(0, 2);
    }
}

std::int32_t clamp32(std::size_t n) {
    return static_cast<std::int32_t>(std::min<std::size_t>(n, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

FileTable::FileTable(text::Encoding ansi) : ansi_(ansi) {}
FileTable::~FileTable() = default;

FileTable::OpenFile* FileTable::find(std::int16_t file_number) {
    const auto it = open_.find(file_number);
    return it == open_.end() ? nullptr : it->second.get();
}

std::int16_t file_open(FileTable& files, const String& name, FileMode mode, FileAccess access, FileShare share,
                       WriteMode write_mode, std::optional<text::Encoding> encoding) {
    const auto path = resolve_path(name);
    if (!path) return -1;
    // The lowest free number is taken, so closed numbers come back: with 1, 2 and 4 open the next
    // is 3.
    std::int16_t number = 1;
    while (number < kMaxFileNumber && files.open_.count(number)) ++number;
    // The search stops at the largest number without testing it; this tells a free last number
    // from a full table.
    if (files.open_.count(number)) return -1;

    auto f = std::make_unique<OpenFile>();
    f->fd = open_descriptor(*path, access);
    if (f->fd < 0) return -1;
    struct stat st {};
    // Asks the descriptor, not the path, so the answer is about the very file that was opened,
    // even if the name has since been given to another.
    if (::fstat(f->fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    // O_NONBLOCK served the open alone; reads and writes use the descriptor in blocking mode.
    const int flags = ::fcntl(f->fd, F_GETFL);
    if (flags < 0 || ::fcntl(f->fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return -1;
    // Must come before the truncation below, so that a refused open leaves existing contents as
    // they were.
    if (detail::take_share_locks(f->fd, access, share) == detail::ShareCheck::Refused) return -1;
    if (access == FileAccess::Write) {
        // Append is a single seek to the end, not O_APPEND, so a later file_seek can move the
        // write position back into the file.
        if (write_mode == WriteMode::Replace ? ::ftruncate(f->fd, 0) != 0 : ::lseek(f->fd, 0, SEEK_END) < 0) return -1;
    }
    f->mode = mode;
    f->access = access;
    f->encoding = encoding.value_or(files.ansi_);
    f->at_start = access == FileAccess::Read;
    // The table changes only after every check has passed; a failed open uses up no number.
    files.open_.emplace(number, std::move(f));
    return number;
}

std::int32_t file_read(FileTable& files, std::int16_t file_number, Blob& piece) {
    OpenFile* f = files.find(file_number);
    if (!f || f->mode != FileMode::Stream || f->access != FileAccess::Read) return -1;
    std::vector<std::uint8_t> bytes(kFilePiece);
    // A file of 70000 bytes comes as pieces of 32765, 32765 and 4470 bytes, then 0.
    const ssize_t got = read_up_to(f->fd, bytes.data(), bytes.size());
    if (got < 0) return -1;
    bytes.resize(static_cast<std::size_t>(got));
    piece = Blob(std::move(bytes));
    return static_cast<std::int32_t>(got);
}

std::int32_t file_read(FileTable& files, std::int16_t file_number, String& line) {
    OpenFile* f = files.find(file_number);
    if (!f || f->mode != FileMode::Line || f->access != FileAccess::Read) return -1;
    constexpr std::size_t kChunk = 65536;
    std::size_t end = line_end(f->pending, f->taken, f->encoding);
    // Reads on until a line feed is in hand or the file ends. At the start of the file it also
    // wants three bytes, the length of the UTF-8 mark, even when a shorter line is already
    // complete.
    while ((end == std::string::npos && !f->source_done) || (f->at_start && !f->source_done && f->pending.size() < 3)) {
        // Used bytes are dropped only when more must be read, so the short lines of one chunk do
        // not each shift the buffer. Indices into `pending` change here, hence the new search
        // after the append.
        if (f->taken > 0) {
            f->pending.erase(0, f->taken);
            f->taken = 0;
        }
        std::string chunk(kChunk, '\0');
        const ssize_t got = read_up_to(f->fd, reinterpret_cast<std::uint8_t*>(chunk.data()), kChunk);
        if (got < 0) return -1;
        if (got == 0) f->source_done = true;
        f->pending.append(chunk, 0, static_cast<std::size_t>(got));
        end = line_end(f->pending, f->taken, f->encoding);
    }
    if (f->at_start) {
        take_byte_order_mark(*f);
        f->at_start = false;
        // Removing a mark shifts the bytes and may change the width of a line feed, so the earlier
        // `end` no longer holds: in EF BB BF 41 0A it was 4 and is now 1.
        end = line_end(f->pending, f->taken, f->encoding);
    }
    // A line feed at the very end starts no further line: "a\n" gives one line and then the end of
    // the file.
    if (f->taken >= f->pending.size()) return kFileEndOfFile;
    std::string bytes;
    if (end == std::string::npos) {
        // The last line may lack a line feed; it is what remains.
        bytes = f->pending.substr(f->taken);
        f->taken = f->pending.size();
    } else {
        const std::size_t unit = f->encoding == text::Encoding::Utf16le ? 2 : 1;
        bytes = f->pending.substr(f->taken, end - f->taken);
        f->taken = end + unit;
    }
    line = decode_line(std::move(bytes), f->encoding);
    return clamp32(line.size());
}

std::int32_t file_write(FileTable& files, std::int16_t file_number, const Blob& data) {
    OpenFile* f = files.find(file_number);
    if (!f || f->mode != FileMode::Stream || f->access != FileAccess::Write || data.is_null()) return -1;
    // Longer data is cut, not refused; the caller continues from the count answered.
    const std::size_t n = std::min(data.size(), kFilePiece);
    if (!write_all(f->fd, data.data(), n)) return -1;
    return static_cast<std::int32_t>(n);
}

std::int32_t file_write(FileTable& files, std::int16_t file_number, const String& text) {
    OpenFile* f = files.find(file_number);
    if (!f || f->mode != FileMode::Line || f->access != FileAccess::Write || text.is_null()) return -1;
    // CR LF is added before encoding, so it takes the encoding's own width and counts in the
    // answer: "ab" writes 4 bytes in UTF-8 and 8 in UTF-16LE.
    Blob bytes = text::blob_of(text + String(u"\r\n"), f->encoding);
    if (bytes.is_null() || !write_all(f->fd, bytes.data(), bytes.size())) return -1;
    return clamp32(bytes.size());
}

std::int64_t file_seek(FileTable& files, std::int16_t file_number, std::int64_t position) {
    OpenFile* f = files.find(file_number);
    if (!f || position < 0) return -1;
    const off_t at = ::lseek(f->fd, static_cast<off_t>(position), SEEK_SET);
    if (at < 0) return -1;
    // Bytes read ahead belong to the old position; if kept, the next line read would return them
    // instead of the text at the new one.
    f->pending.clear();
    f->taken = 0;
    f->source_done = false;
    // Back at byte 0, a mark must be skipped again. Elsewhere the same bytes are text, and an
    // encoding chosen by an earlier mark stays in force.
    f->at_start = at == 0 && f->access == FileAccess::Read;
    return static_cast<std::int64_t>(at);
}

std::int16_t file_close(FileTable& files, std::int16_t file_number) {
    const auto it = files.open_.find(file_number);
    if (it == files.open_.end()) return -1;
    const int fd = it->second->fd;
    // Taken from the entry so that its destructor does not close it too, and the result of close
    // can be answered. The number is free again even when close fails.
    it->second->fd = -1;
    files.open_.erase(it);
    return ::close(fd) == 0 ? 1 : -1;
}

}  // namespace rt
