/*
 * Checks which opens of one file may stand side by side, within one process and between two. Every
 * open goes through a helper that fixes the file and mode, so tests vary just the access and the
 * share mode. A table of expected answers drives the full set of pairs, and separate tests cover
 * the release of a lock, a refused replace and a lock held by a forked child. An open gives a
 * positive number on success and -1 on refusal, and the tests close what must not affect the next
 * open.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/file/file_table.h"
#include "platform/runtime/file/tests/temp_dir.h"

namespace {

using rt::FileAccess;
using rt::FileMode;
using rt::FileShare;

class ShareModeTest : public rt::testing::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        put("shared.txt", "content");
    }
    // The table is a parameter so that a test can play one opener or several. Append mode matters
    // for write access, since Replace would clear the shared content.
    std::int16_t open(rt::FileTable& t, FileAccess access, FileShare share) {
        return rt::file_open(t, path("shared.txt"), FileMode::Stream, access, share, rt::WriteMode::Append);
    }
};

// One way of opening the file; the name serves failure messages alone.
struct Kind {
    FileAccess access;
    FileShare share;
    const char* name;
};

// The position here is the row and column number in kAllowed, so both must keep the same order.
// For example, kAllowed[2][5] is read/LockRead followed by write/LockWrite: the first lets others
// write and the second lets others read, so they may coexist.
constexpr Kind kKinds[] = {
    {FileAccess::Read, FileShare::LockReadWrite, "read/LockReadWrite"},
    {FileAccess::Read, FileShare::LockWrite, "read/LockWrite"},
    {FileAccess::Read, FileShare::LockRead, "read/LockRead"},
    {FileAccess::Read, FileShare::Shared, "read/Shared"},
    {FileAccess::Write, FileShare::LockReadWrite, "write/LockReadWrite"},
    {FileAccess::Write, FileShare::LockWrite, "write/LockWrite"},
    {FileAccess::Write, FileShare::LockRead, "write/LockRead"},
    {FileAccess::Write, FileShare::Shared, "write/Shared"},
};

// kAllowed[first][second]: whether a second open may stand beside the first. The second's access must be
// one the first lets others have, and the first's access one the second lets others have.
constexpr bool kAllowed[8][8] = {
    //        rLRW rLW  rLR  rS   wLRW wLW  wLR  wS
    /*rLRW*/ {0, 0, 0, 0, 0, 0, 0, 0},
    /*rLW */ {0, 1, 0, 1, 0, 0, 0, 0},
    /*rLR */ {0, 0, 0, 0, 0, 1, 0, 1},
    /*rS  */ {0, 1, 0, 1, 0, 1, 0, 1},
    /*wLRW*/ {0, 0, 0, 0, 0, 0, 0, 0},
    /*wLW */ {0, 0, 1, 1, 0, 0, 0, 0},
    /*wLR */ {0, 0, 0, 0, 0, 0, 1, 1},
    /*wS  */ {0, 0, 1, 1, 0, 0, 1, 1},
};

TEST_F(ShareModeTest, EveryPairOfOpensInOneProcessFollowsBothShareModes) {
    // Both opens share one table, which shows that the rules also hold between two opens of the
    // same process.
    rt::FileTable files;
    for (int first = 0; first < 8; ++first) {
        for (int second = 0; second < 8; ++second) {
            const auto a = open(files, kKinds[first].access, kKinds[first].share);
            // A failure here would also reveal a lock left over from the previous pair, since a
            // first open has nothing to compete with.
            ASSERT_GT(a, 0) << kKinds[first].name;
            const auto b = open(files, kKinds[second].access, kKinds[second].share);
            EXPECT_EQ(b > 0, kAllowed[first][second]) << kKinds[first].name << " then " << kKinds[second].name;
            if (b > 0) rt::file_close(files, b);
            rt::file_close(files, a);
        }
    }
    // Refused opens must leave no entry behind, or the count would be above zero after the 64
    // pairs.
    EXPECT_EQ(files.open_count(), 0u);
}

TEST_F(ShareModeTest, WriterLetsOthersReadButNotWriteAndTheLockEndsWithTheClose) {
    // Two tables stand for two independent openers in the same process.
    rt::FileTable files, other;
    const auto writer = open(files, FileAccess::Write, FileShare::LockWrite);
    ASSERT_GT(writer, 0);
    EXPECT_EQ(open(other, FileAccess::Write, FileShare::Shared), -1);
    // The reader of a blob (others may write, not read) joins the writer of a blob; a second such reader not.
    const auto reader = open(other, FileAccess::Read, FileShare::LockRead);
    EXPECT_GT(reader, 0);
    EXPECT_EQ(open(files, FileAccess::Read, FileShare::LockRead), -1);
    rt::file_close(other, reader);
    rt::file_close(files, writer);
    // With both earlier opens closed, the same request that was refused at the start now succeeds.
    EXPECT_GT(open(other, FileAccess::Write, FileShare::Shared), 0);
}

TEST_F(ShareModeTest, ARefusedReplaceLeavesTheContent) {
    rt::FileTable files;
    const auto reader = open(files, FileAccess::Read, FileShare::LockReadWrite);
    ASSERT_GT(reader, 0);
    // Replace empties the file, so the share check has to come before any truncation. If it came
    // after, the open would still answer -1 but the content would be gone.
    EXPECT_EQ(rt::file_open(files, path("shared.txt"), FileMode::Stream, FileAccess::Write, FileShare::Shared,
                            rt::WriteMode::Replace),
              -1);
    EXPECT_EQ(get("shared.txt"), "content");
}

TEST_F(ShareModeTest, ALockHeldByAnotherProcessRefusesTheOpen) {
    // One pipe carries the child's report that it holds the file, the other the parent's
    // permission to end. Without them the parent could try its open before the child has the lock
    // or after it has gone.
    int to_parent[2], to_child[2];
    ASSERT_EQ(::pipe(to_parent), 0);
    ASSERT_EQ(::pipe(to_child), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rt::FileTable files;
        // The table is created after the fork, so the lock belongs to the child alone. The result
        // travels as one byte because an assertion failing in the child would not reach the
        // parent's test.
        const char ok = open(files, FileAccess::Write, FileShare::LockWrite) > 0 ? 'y' : 'n';
        (void)!::write(to_parent[1], &ok, 1);
        char done = 0;
        (void)!::read(to_child[0], &done, 1);
        ::_exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried its open, so the checks below run while the lock is held.
    ASSERT_EQ(::read(to_parent[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    rt::FileTable files;
    EXPECT_EQ(open(files, FileAccess::Write, FileShare::Shared), -1);
    // The child's LockWrite refuses other writers but lets readers in.
    const auto reader = open(files, FileAccess::Read, FileShare::Shared);
    EXPECT_GT(reader, 0);
    rt::file_close(files, reader);
    (void)!::write(to_child[1], "x", 1);
    // The child ends without calling file_close. Waiting for it makes sure that the system has
    // closed its files, and with them the lock, before the last open is tried.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_GT(open(files, FileAccess::Write, FileShare::Shared), 0);
    for (int fd : {to_parent[0], to_parent[1], to_child[0], to_child[1]}) ::close(fd);
}

}  // namespace
