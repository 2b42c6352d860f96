/*
 * Runs the script-level file functions against real files in a temporary folder and checks both
 * their answers and the bytes left on disk. Files are opened through a table that hands out small
 * numbers, and later reads, writes, seeks and closes name the file by that number. Stream mode
 * moves blobs in limited pieces, while line mode moves text and converts its encoding. Failures
 * are expected as -1, kept apart from 0 for no bytes or an empty line and from kFileEndOfFile for
 * the end of a line file.
 */
#include "platform/runtime/file/file_table.h"

#include <vector>

#include "platform/runtime/file/file_query.h"
#include "platform/runtime/file/tests/temp_dir.h"

namespace {

using rt::FileAccess;
using rt::FileMode;
using rt::FileShare;
using rt::WriteMode;

class FileTableTest : public rt::testing::TempDirTest {
protected:
    // GoogleTest builds a new fixture for each test, so numbering starts afresh. As a member of
    // the derived class the table is destroyed before the base class's destructor runs, closing
    // what a test left open.
    rt::FileTable files;

    std::int16_t open_stream(const std::string& name, FileAccess access, WriteMode wm = WriteMode::Append,
                             FileShare share = FileShare::Shared) {
        return rt::file_open(files, path(name), FileMode::Stream, access, share, wm);
    }
};

// The i / 251 term breaks the 256-byte period of i * 7, so a piece read from the wrong offset
// shows up: byte 0 is 0, but byte 256 is (1792 + 1) & 0xFF = 1.
rt::Blob pattern(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
    return rt::Blob(std::move(bytes));
}

// `from` must not exceed the blob's size; the copy runs from there to the end.
rt::Blob tail(const rt::Blob& b, std::size_t from) {
    return rt::Blob(std::vector<std::uint8_t>(b.bytes().begin() + static_cast<std::ptrdiff_t>(from), b.bytes().end()));
}

// Writes and reads back in pieces the way a blob is moved to and from a file.
TEST_F(FileTableTest, ContentMovesInPiecesOfAtMost32765Bytes) {
    // The lengths sit on the edges of the limit: 32766 needs a second piece of one byte, and 65531
    // = 2 * 32765 + 1 needs a third.
    const struct {
        std::size_t length;
        std::vector<std::int32_t> pieces;
    } cases[] = {
        {0, {}}, {1, {1}}, {32765, {32765}}, {32766, {32765, 1}}, {65531, {32765, 32765, 1}},
    };
    for (const auto& c : cases) {
        const rt::Blob content = pattern(c.length);
        const auto w = open_stream("piece.bin", FileAccess::Write, WriteMode::Replace, FileShare::LockWrite);
        ASSERT_GT(w, 0);
        std::vector<std::int32_t> written;
        for (std::size_t at = 0; at < c.length;) {
            // The whole remainder is offered each time; the answer says how much was taken, and
            // the next round starts after it.
            const auto n = rt::file_write(files, w, tail(content, at));
            ASSERT_GT(n, 0);
            written.push_back(n);
            at += static_cast<std::size_t>(n);
        }
        EXPECT_EQ(rt::file_close(files, w), 1);
        EXPECT_EQ(written, c.pieces) << c.length;
        EXPECT_EQ(rt::file_length(path("piece.bin")), static_cast<std::int64_t>(c.length));

        const auto r = open_stream("piece.bin", FileAccess::Read, WriteMode::Append, FileShare::LockRead);
        ASSERT_GT(r, 0);
        std::vector<std::int32_t> read;
        rt::Blob all, piece;
        for (std::int32_t n; (n = rt::file_read(files, r, piece)) > 0;) {
            read.push_back(n);
            EXPECT_EQ(piece.size(), static_cast<std::size_t>(n));
            all += piece;
        }
        // Reading again at the end still answers 0 and leaves the blob empty instead of holding
        // the last piece.
        EXPECT_EQ(rt::file_read(files, r, piece), 0);
        EXPECT_TRUE(piece.empty());
        EXPECT_EQ(rt::file_close(files, r), 1);
        EXPECT_EQ(read, c.pieces) << c.length;
        EXPECT_TRUE(all.bytes() == content.bytes()) << c.length;
    }
}

TEST_F(FileTableTest, ReplaceEmptiesTheFileAndAppendWritesAfterItsEnd) {
    put("a.txt", "abcdef");
    auto fn = open_stream("a.txt", FileAccess::Write, WriteMode::Replace);
    EXPECT_EQ(rt::file_write(files, fn, rt::Blob("xy", 2)), 2);
    rt::file_close(files, fn);
    EXPECT_EQ(get("a.txt"), "xy");

    fn = open_stream("a.txt", FileAccess::Write, WriteMode::Append);
    EXPECT_EQ(rt::file_write(files, fn, rt::Blob("z", 1)), 1);
    rt::file_close(files, fn);
    EXPECT_EQ(get("a.txt"), "xyz");

    fn = open_stream("new.txt", FileAccess::Write, WriteMode::Append);
    ASSERT_GT(fn, 0);
    // An empty blob writes 0 bytes, which is no error; the file exists because the open created
    // it.
    EXPECT_EQ(rt::file_write(files, fn, rt::Blob()), 0);
    rt::file_close(files, fn);
    EXPECT_TRUE(rt::file_exists(path("new.txt")));
    EXPECT_EQ(rt::file_length(path("new.txt")), 0);
}

TEST_F(FileTableTest, SeekSetsThePositionOfTheNextReadOrWrite) {
    put("s.txt", "0123456789");
    auto fn = open_stream("s.txt", FileAccess::Read);
    rt::Blob piece;
    EXPECT_EQ(rt::file_seek(files, fn, 4), 4);
    EXPECT_EQ(rt::file_read(files, fn, piece), 6);
    EXPECT_TRUE(piece == rt::Blob("456789", 6));
    // A position past the end is accepted, and the read there finds nothing; a negative position
    // is refused.
    EXPECT_EQ(rt::file_seek(files, fn, 100), 100);
    EXPECT_EQ(rt::file_read(files, fn, piece), 0);
    EXPECT_EQ(rt::file_seek(files, fn, -1), -1);
    rt::file_close(files, fn);

    fn = open_stream("s.txt", FileAccess::Write, WriteMode::Append);
    // Append sets just the starting position. After the seek to 2 the write overwrites "23"
    // instead of adding to the end.
    EXPECT_EQ(rt::file_seek(files, fn, 2), 2);
    EXPECT_EQ(rt::file_write(files, fn, rt::Blob("AB", 2)), 2);
    rt::file_close(files, fn);
    EXPECT_EQ(get("s.txt"), "01AB456789");
}

TEST_F(FileTableTest, BadNamesAnswerMinusOneAndLeaveExistingFilesIntact) {
    put("keep/data.txt", "precious");
    // In order: null, empty, a folder, a file in a missing folder, a file used as a folder, and a
    // name with a zero character. The last needs its length of 13 (4 + 1 + 8), or the literal
    // would end at "keep" and merely repeat the folder case.
    const rt::String bad[] = {
        rt::String::null(),
        u"",
        path("keep"),
        path("missing/dir/x.txt"),
        path("keep/data.txt/x"),
        rt::String(std::u16string(u"keep\0data.txt", 13)),
    };
    for (const auto& name : bad) {
        for (auto access : {FileAccess::Read, FileAccess::Write})
            for (auto wm : {WriteMode::Replace, WriteMode::Append})
                EXPECT_EQ(rt::file_open(files, name, FileMode::Stream, access, FileShare::Shared, wm), -1)
                    << name.to_utf8();
    }
    // A failed open for reading must not create the file.
    EXPECT_EQ(open_stream("nothing.txt", FileAccess::Read), -1);
    EXPECT_FALSE(rt::file_exists(path("nothing.txt")));
    EXPECT_EQ(get("keep/data.txt"), "precious");
    EXPECT_TRUE(std::filesystem::is_directory(native("keep")));
    EXPECT_FALSE(std::filesystem::exists(native("missing")));
    // Refused opens must not keep a number in the table.
    EXPECT_EQ(files.open_count(), 0u);
}

TEST_F(FileTableTest, CallsThatDoNotFitTheOpenAnswerMinusOne) {
    put("m.txt", "abc");
    const auto r = open_stream("m.txt", FileAccess::Read);
    const auto w = rt::file_open(files, path("w.txt"), FileMode::Line, FileAccess::Write, FileShare::Shared);
    // Filled beforehand, so that the check after the failed read shows the caller's blob was left
    // alone.
    rt::Blob piece = rt::Blob("keep", 4);
    rt::String line;
    EXPECT_EQ(rt::file_write(files, r, rt::Blob("x", 1)), -1);  // written to a reader
    EXPECT_EQ(rt::file_read(files, r, line), -1);               // a line from a stream
    EXPECT_EQ(rt::file_write(files, w, rt::Blob("x", 1)), -1);  // bytes to a line file
    EXPECT_EQ(rt::file_write(files, w, rt::String::null()), -1);
    EXPECT_EQ(rt::file_read(files, 99, piece), -1);
    EXPECT_TRUE(piece == rt::Blob("keep", 4));
    EXPECT_EQ(rt::file_seek(files, 99, 0), -1);
    EXPECT_EQ(rt::file_close(files, r), 1);
    // A closed number is no longer valid, neither for a second close nor for a read.
    EXPECT_EQ(rt::file_close(files, r), -1);
    EXPECT_EQ(rt::file_read(files, r, piece), -1);
    EXPECT_EQ(rt::file_close(files, w), 1);
}

TEST_F(FileTableTest, FileNumbersArePositiveAndTheSmallestFree) {
    put("n.txt", "");
    const auto a = open_stream("n.txt", FileAccess::Read);
    const auto b = open_stream("n.txt", FileAccess::Read);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // Number 1 is freed while 2 is still open, so the next open gets 1 and not 3.
    rt::file_close(files, a);
    EXPECT_EQ(open_stream("n.txt", FileAccess::Read), 1);
}

TEST_F(FileTableTest, LineModeWritesTextAndCrLfInTheChosenEncoding) {
    // The expected bytes also show that no byte order mark is written. The UTF-16 text holds zero
    // bytes, so its length is given: 2 + 4 for "x" and its line end, 4 + 4 for the second line, 4
    // for the empty one, 18 in all.
    const struct {
        std::optional<rt::text::Encoding> encoding;
        std::string bytes;
    } cases[] = {
        {std::nullopt, "x\r\n\xCF\xB5\xCD\xB3\r\n\r\n"},  // the ANSI code page, GB18030
        {rt::text::Encoding::Utf8, "x\r\n\xE7\xB3\xBB\xE7\xBB\x9F\r\n\r\n"},
        {rt::text::Encoding::Utf16le, std::string("x\0\r\0\n\0\xFB\x7C\xDF\x7E\r\0\n\0\r\0\n\0", 18)},
    };
    for (const auto& c : cases) {
        // Each text below is appended by an open of its own, so the previous encoding's file has
        // to go first.
        std::filesystem::remove(native("l.txt"));
        for (const char16_t* text : {u"x", u"系统", u""}) {
            const auto fn = rt::file_open(files, path("l.txt"), FileMode::Line, FileAccess::Write,
                                          FileShare::LockReadWrite, WriteMode::Append, c.encoding);
            ASSERT_GT(fn, 0);
            // Holds for the empty text too, because its line end is still written.
            EXPECT_GT(rt::file_write(files, fn, rt::String(text)), 0);
            rt::file_close(files, fn);
        }
        EXPECT_EQ(get("l.txt"), c.bytes);

        const auto fn = rt::file_open(files, path("l.txt"), FileMode::Line, FileAccess::Read, FileShare::LockReadWrite,
                                      WriteMode::Append, c.encoding);
        rt::String line;
        EXPECT_EQ(rt::file_read(files, fn, line), 1);
        EXPECT_EQ(line.str(), u"x");
        // The answer counts UTF-16 units without the line end, not bytes: 2 in all three
        // encodings.
        EXPECT_EQ(rt::file_read(files, fn, line), 2);
        EXPECT_EQ(line.str(), u"系统");
        // An empty line answers 0, so a reading loop has to stop at kFileEndOfFile and not at 0.
        EXPECT_EQ(rt::file_read(files, fn, line), 0);
        EXPECT_EQ(rt::file_read(files, fn, line), rt::kFileEndOfFile);
        rt::file_close(files, fn);
    }
}

TEST_F(FileTableTest, LineReadFollowsAByteOrderMarkAndTakesALastLineWithoutLineEnd) {
    // The first file ends its line with a bare LF and its last line with nothing; both forms must
    // be read.
    put("bom8.txt", "\xEF\xBB\xBF\xE7\xB3\xBB\nend");
    put("bom16.txt", std::string("\xFF\xFE\xFB\x7C\r\0\n\0", 8));
    rt::String line;
    // Opened without naming an encoding, so the mark has to select UTF-8 over the default code
    // page.
    auto fn = rt::file_open(files, path("bom8.txt"));
    EXPECT_EQ(rt::file_read(files, fn, line), 1);
    EXPECT_EQ(line.str(), u"系");
    EXPECT_EQ(rt::file_read(files, fn, line), 3);
    EXPECT_EQ(line.str(), u"end");
    EXPECT_EQ(rt::file_read(files, fn, line), rt::kFileEndOfFile);
    // Back at the start the mark must be skipped again, or it would become part of the first line.
    EXPECT_EQ(rt::file_seek(files, fn, 0), 0);
    EXPECT_EQ(rt::file_read(files, fn, line), 1);
    EXPECT_EQ(line.str(), u"系");
    rt::file_close(files, fn);

    fn = rt::file_open(files, path("bom16.txt"));
    EXPECT_EQ(rt::file_read(files, fn, line), 1);
    EXPECT_EQ(line.str(), u"系");
    // A line end closing the file does not begin another, empty line.
    EXPECT_EQ(rt::file_read(files, fn, line), rt::kFileEndOfFile);
    rt::file_close(files, fn);
}

TEST_F(FileTableTest, ManyLinesReadBackAcrossReadAheadBoundaries) {
    for (auto enc : {rt::text::Encoding::Gb18030, rt::text::Encoding::Utf16le}) {
        std::vector<std::u16string> lines;
        // Lengths cycle from 1 to 37 units, so characters and line ends fall at shifting offsets
        // and some can straddle a block boundary.
        for (int i = 0; i < 6000; ++i) lines.push_back(std::u16string(static_cast<std::size_t>(i % 37), u'系') + u"a");
        std::filesystem::remove(native("many.txt"));
        auto fn = rt::file_open(files, path("many.txt"), FileMode::Line, FileAccess::Write, FileShare::LockReadWrite,
                                WriteMode::Replace, enc);
        for (const auto& l : lines) ASSERT_GT(rt::file_write(files, fn, rt::String(l)), 0);
        rt::file_close(files, fn);
        // Guards the test's own premise that the file is larger than 131072 bytes. With CR LF the
        // lines take 233814 bytes in GB18030 and 251814 in UTF-16.
        ASSERT_GT(rt::file_length(path("many.txt")), 2 * 65536);

        fn = rt::file_open(files, path("many.txt"), FileMode::Line, FileAccess::Read, FileShare::LockReadWrite,
                           WriteMode::Append, enc);
        rt::String line;
        for (const auto& l : lines) {
            ASSERT_EQ(rt::file_read(files, fn, line), static_cast<std::int32_t>(l.size()));
            ASSERT_EQ(line.str(), l);
        }
        EXPECT_EQ(rt::file_read(files, fn, line), rt::kFileEndOfFile);
        rt::file_close(files, fn);
    }
}

TEST_F(FileTableTest, ATableClosesWhatIsStillOpenWhenItGoes) {
    put("t.txt", "x");
    {
        rt::FileTable other;
        EXPECT_GT(rt::file_open(other, path("t.txt"), FileMode::Stream, FileAccess::Write, FileShare::LockReadWrite),
                  0);
        // The exclusive open is in another table of the same process and must still shut this one
        // out.
        EXPECT_EQ(open_stream("t.txt", FileAccess::Read), -1);
    }
    // The inner table went out of scope without a file_close, so this open succeeds only if its
    // destructor released the file.
    EXPECT_GT(open_stream("t.txt", FileAccess::Read), 0);
}

}  // namespace
