// The open files of one runtime, by file number, and the functions that open, read, write, seek and close them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/runtime/file/file_modes.h"
#include "platform/runtime/value/blob.h"
#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/string.h"

namespace rt {

/// The most bytes one stream read or write moves.
inline constexpr std::size_t kFilePiece = 32765;
/// The answer of a line read at the end of the file (0 is an empty line).
inline constexpr std::int32_t kFileEndOfFile = -100;

/// The runtime's table of open files. It owns every file it opened and closes what is still open when it
/// goes. Opens through one table check their share modes against each other and against other tables and
/// processes alike (the locks are advisory: they bind this system's own opens).
class FileTable {
public:
    /// `ansi` is the encoding of line mode when an open names none (the system's ANSI code page).
    explicit FileTable(text::Encoding ansi = text::Encoding::Gb18030);
    ~FileTable();
    FileTable(const FileTable&) = delete;
    FileTable& operator=(const FileTable&) = delete;

    text::Encoding ansi_encoding() const { return ansi_; }
    /// How many files are open.
    std::size_t open_count() const { return open_.size(); }

    struct OpenFile;  // one open file (defined where the functions are)

private:
    friend std::int16_t file_open(FileTable&, const String&, FileMode, FileAccess, FileShare, WriteMode,
                                  std::optional<text::Encoding>);
    friend std::int32_t file_read(FileTable&, std::int16_t, Blob&);
    friend std::int32_t file_read(FileTable&, std::int16_t, String&);
    friend std::int32_t file_write(FileTable&, std::int16_t, const Blob&);
    friend std::int32_t file_write(FileTable&, std::int16_t, const String&);
    friend std::int64_t file_seek(FileTable&, std::int16_t, std::int64_t);
    friend std::int16_t file_close(FileTable&, std::int16_t);
    OpenFile* find(std::int16_t file_number);

    text::Encoding ansi_;
    std::map<std::int16_t, std::unique_ptr<OpenFile>> open_;
};

/// Opens `name` (resolved as resolve_path does) and answers its file number (> 0), or -1 when the name is
/// bad, the file is missing (for reading), is a folder, cannot be opened, or another open's share mode
/// forbids this one. Replace empties the file only once the open is granted. Line mode reads and writes
/// text in `encoding`, by default the table's ANSI encoding.
std::int16_t file_open(FileTable& files, const String& name, FileMode mode = FileMode::Line,
                       FileAccess access = FileAccess::Read, FileShare share = FileShare::LockReadWrite,
                       WriteMode write_mode = WriteMode::Append, std::optional<text::Encoding> encoding = {});

/// Stream mode: reads the next piece of at most kFilePiece bytes into `piece` and answers its length, 0 at
/// the end of the file, -1 on an error (then `piece` is unchanged).
std::int32_t file_read(FileTable& files, std::int16_t file_number, Blob& piece);

/// Line mode: reads the next line (without its CR LF or LF) and answers its length in characters, 0 for an
/// empty line, kFileEndOfFile at the end of the file, -1 on an error. A byte-order mark at the start of the
/// file selects UTF-8 or UTF-16LE.
std::int32_t file_read(FileTable& files, std::int16_t file_number, String& line);

/// Stream mode: writes at most the first kFilePiece bytes of `data`; answers the bytes written or -1.
std::int32_t file_write(FileTable& files, std::int16_t file_number, const Blob& data);

/// Line mode: writes `text` and CR LF in the open's encoding; answers the bytes written or -1 (also for a
/// null text).
std::int32_t file_write(FileTable& files, std::int16_t file_number, const String& text);

/// Sets the position to `position` bytes from the start; answers it, or -1.
std::int64_t file_seek(FileTable& files, std::int16_t file_number, std::int64_t position);

/// Closes the file: 1, or -1 for a number that is not open or a close that failed.
std::int16_t file_close(FileTable& files, std::int16_t file_number);

}  // namespace rt
