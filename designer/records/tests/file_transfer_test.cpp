// Blob to file and file to blob: byte-exact round trips at the piece boundaries, and failures that keep data.
#include "designer/records/file_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/file/file_table.h"

namespace {

// Checks blob-to-file and file-to-blob transfers on the real file system, reading results back
// with plain streams so that a write is not judged only by the matching read. SetUp gives a test
// its own empty folder and TearDown removes it, which lets entries() show that a write left no
// extra file. Tests prepare files with put(), pass the runtime string from name() to the transfer,
// then inspect the disk or the blob. The refusal tests also hold a file open through a separate
// rt::FileTable, so the transfer meets a lock.
class FileTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("records_file_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an interrupted run with the same process id would upset the counts from
        // entries().
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    rt::String name(const std::string& file) const { return rt::String::from_utf8((dir_ / file).string()); }
    // A file that cannot be opened also yields an empty vector, so an empty result alone does not
    // prove that the file exists.
    std::vector<std::uint8_t> bytes_on_disk(const std::string& file) const {
        std::ifstream in(dir_ / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void put(const std::string& file, const std::string& content) const {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a transfer opens it.
        std::ofstream(dir_ / file, std::ios::binary) << content;
    }
    /// Only the named files in the folder: nothing half-written is left beside them.
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
    }

    std::filesystem::path dir_;
};

rt::Blob pattern(std::size_t n) {
    std::vector<std::uint8_t> b(n);
    // i * 7 alone repeats after 256 bytes; i / 251 breaks that period, so lost or swapped
    // stretches show. Byte 0 is 0, while byte 256 is (1792 + 1) & 0xFF = 1.
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
    return rt::Blob(std::move(b));
}

TEST_F(FileTransfer, RoundTripsAreByteExactAtPieceBoundaries) {
    // The sizes lie just below, at and just above 32765, at and after its double 65530, and one
    // byte past its triple.
    for (const std::size_t n :
         {std::size_t{0}, std::size_t{1}, std::size_t{32764}, std::size_t{32765}, std::size_t{32766},
          std::size_t{65530}, std::size_t{65531}, std::size_t{65536}, std::size_t{3 * 32765 + 1}}) {
        const rt::Blob content = pattern(n);
        ASSERT_TRUE(f_sys_blobto_file(content, name("round.bin"))) << n;
        EXPECT_EQ(bytes_on_disk("round.bin"), content.bytes()) << n;
        // Starts with 7 bytes so that for n = 0 a read that leaves the blob untouched fails the
        // comparison.
        rt::Blob back = pattern(7);
        ASSERT_TRUE(f_sys_fileto_blob(name("round.bin"), back)) << n;
        EXPECT_FALSE(back.is_null()) << n;
        EXPECT_EQ(back.bytes(), content.bytes()) << n;
    }
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileTransfer, WriteReplacesWholeContent) {
    // The old file is longer than the new content, so overwriting without truncating would leave
    // 4997 bytes of 'x'.
    put("old.txt", std::string(5000, 'x'));
    ASSERT_TRUE(f_sys_blobto_file(rt::Blob("abc", 3), name("old.txt")));
    EXPECT_EQ(bytes_on_disk("old.txt"), (std::vector<std::uint8_t>{'a', 'b', 'c'}));

    ASSERT_TRUE(f_sys_blobto_file(rt::Blob(), name("old.txt")));
    EXPECT_TRUE(bytes_on_disk("old.txt").empty());
    ASSERT_TRUE(f_sys_blobto_file(rt::Blob::null(), name("new.txt")));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "new.txt"));
    EXPECT_EQ(std::filesystem::file_size(dir_ / "new.txt"), 0u);
}

TEST_F(FileTransfer, WriteThatCannotHappenAnswersFalseAndKeepsOldFile) {
    EXPECT_FALSE(f_sys_blobto_file(pattern(10), name("no_such_folder/x.bin")));
    EXPECT_FALSE(f_sys_blobto_file(pattern(10), rt::String()));
    std::filesystem::create_directory(dir_ / "folder");
    EXPECT_FALSE(f_sys_blobto_file(pattern(10), name("folder")));

    put("held.txt", "old content");
    rt::FileTable other;
    const std::int16_t fn = rt::file_open(other, name("held.txt"), rt::FileMode::Stream, rt::FileAccess::Read,
                                          rt::FileShare::LockReadWrite);
    ASSERT_GT(fn, 0);
    EXPECT_FALSE(f_sys_blobto_file(pattern(40000), name("held.txt")));
    rt::file_close(other, fn);
    const std::string kept(reinterpret_cast<const char*>(bytes_on_disk("held.txt").data()), 11);
    EXPECT_EQ(kept, "old content");
    EXPECT_EQ(bytes_on_disk("held.txt").size(), 11u);
    EXPECT_EQ(entries(), 2u);  // the folder and the held file, nothing else left behind
}

TEST_F(FileTransfer, ReadOfMissingOrUnopenableFileKeepsBlob) {
    rt::Blob content("keep", 4);
    EXPECT_FALSE(f_sys_fileto_blob(name("missing.bin"), content));
    EXPECT_EQ(content, rt::Blob("keep", 4));
    std::filesystem::create_directory(dir_ / "folder");
    EXPECT_FALSE(f_sys_fileto_blob(name("folder"), content));
    EXPECT_EQ(content, rt::Blob("keep", 4));

    put("locked.bin", "data");
    rt::FileTable other;
    const std::int16_t fn = rt::file_open(other, name("locked.bin"), rt::FileMode::Stream, rt::FileAccess::Write,
                                          rt::FileShare::LockReadWrite, rt::WriteMode::Append);
    ASSERT_GT(fn, 0);
    EXPECT_FALSE(f_sys_fileto_blob(name("locked.bin"), content));
    EXPECT_EQ(content, rt::Blob("keep", 4));
    rt::file_close(other, fn);
}

TEST_F(FileTransfer, ReadOfEmptyFileGivesEmptyBlob) {
    put("empty.bin", "");
    rt::Blob content("old", 3);
    ASSERT_TRUE(f_sys_fileto_blob(name("empty.bin"), content));
    EXPECT_TRUE(content.empty());
    // Success must turn a null blob into an empty one, since a null result could not be told from
    // no content read.
    rt::Blob from_null = rt::Blob::null();
    ASSERT_TRUE(f_sys_fileto_blob(name("empty.bin"), from_null));
    EXPECT_FALSE(from_null.is_null());
}

}  // namespace
