// Files written whole through a temporary name, and the temporaries of ended processes cleared.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "platform/runtime/file/temporary_file.h"
#include "platform/runtime/file/tests/temp_dir.h"

namespace rt {
namespace {

class TemporaryFile : public testing::TempDirTest {
protected:
    std::string names() const {
        std::string out;
        for (const auto& e : std::filesystem::directory_iterator(native(""))) out += e.path().filename().string() + " ";
        return out;
    }
};

TEST_F(TemporaryFile, WholeOrNothing) {
    put("bill.txt", "old");
    EXPECT_EQ(write_file_whole(native("bill.txt"), "new"), "");
    EXPECT_EQ(names(), "bill.txt ");
    EXPECT_NE(write_file_whole(native("missing/bill.txt"), "new"), "");
    EXPECT_NE(write_file_whole(native(""), "new"), "");  // a folder
    EXPECT_EQ(names(), "bill.txt ");
    std::ifstream in(native("bill.txt"));
    std::string text;
    in >> text;
    EXPECT_EQ(text, "new");
}

TEST_F(TemporaryFile, OnlyTemporariesOfEndedProcessesGo) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    // init never ends; a name that is no temporary; no leading dot; this process's own
    const std::vector<std::string> kept = {".b.pdf.part-1", ".c.part-" + dead + "x", "d.part-" + dead,
                                           ".e.part-" + std::to_string(::getpid())};
    put(".a.xlsx.part-" + dead, "half");
    for (const std::string& name : kept) put(name, "half");
    remove_stale_temporaries(native(""));
    EXPECT_FALSE(std::filesystem::exists(native(".a.xlsx.part-" + dead)));
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(native(name))) << name;
}

}  // namespace
}  // namespace rt
