// The modes with which a file is opened: line or byte stream, access, sharing and write position.
#pragma once

namespace rt {

/// Line mode reads and writes text lines ending CR LF; stream mode moves bytes unchanged.
enum class FileMode { Line, Stream };
enum class FileAccess { Read, Write };
/// What other opens of the same file may do while this one stands: LockReadWrite lets nobody read or
/// write, LockWrite lets others read, LockRead lets others write, Shared lets them do both.
enum class FileShare { LockReadWrite, LockWrite, LockRead, Shared };
/// Replace empties an existing file on open; Append writes after its end. Both create a missing file.
enum class WriteMode { Append, Replace };

}  // namespace rt
