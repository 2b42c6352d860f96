/*
 * Checks how script file names, with backslashes and any letter case, are turned into paths on a
 * case-sensitive file system. Each test runs with the working directory set to a folder holding
 * res/rule.bmp and image/Fore.BMP. The first two tests call resolve_path directly, and the last
 * one goes through the existence, length and delete queries, which must follow the same matching.
 */
#include "platform/runtime/file/path.h"

#include <unistd.h>

#include "platform/runtime/file/file_query.h"
#include "platform/runtime/file/tests/temp_dir.h"

namespace {

// Runs each case from inside the test folder, as scripts name files relative to the working directory.
class PathTest : public rt::testing::TempDirTest {
protected:
    // The base SetUp comes first because put() and dir_ depend on it. The old working directory is
    // saved before the change so that TearDown can return to it.
    void SetUp() override {
        TempDirTest::SetUp();
        old_ = std::filesystem::current_path();
        put("res/rule.bmp", "BM12");
        put("image/Fore.BMP", "BM");
        std::filesystem::current_path(dir_);
    }
    // The working directory belongs to the whole process, so it is restored before the base class
    // deletes the folder; otherwise later tests would start in a directory that no longer exists.
    void TearDown() override {
        std::filesystem::current_path(old_);
        TempDirTest::TearDown();
    }
    std::filesystem::path old_;
};

TEST_F(PathTest, BackslashesAndLetterCaseResolveToTheExistingFile) {
    const struct {
        const char16_t* name;
        const char* expected;
    } cases[] = {
        {u"res\\RULE.BMP", "res/rule.bmp"},      {u"RES/Rule.Bmp", "res/rule.bmp"},
        {u"res\\rule.bmp", "res/rule.bmp"},      {u"IMAGE\\fore.bmp", "image/Fore.BMP"},
        {u".\\res\\RULE.bmp", "./res/rule.bmp"}, {u"res\\new.txt", "res/new.txt"},  // a new file in an existing folder
        {u"Res\\New\\x.txt", "res/New/x.txt"},                                      // missing parts stay as written
    };
    for (const auto& c : cases) {
        const auto got = rt::resolve_path(c.name);
        // Stops the test on an empty result, because the next line dereferences it.
        ASSERT_TRUE(got.has_value()) << rt::String(c.name).to_utf8();
        EXPECT_EQ(*got, c.expected) << rt::String(c.name).to_utf8();
    }
    // Absolute names are matched too: the folder part "RES" and the file part "RULE.BMP" are both
    // corrected.
    EXPECT_EQ(*rt::resolve_path(rt::String::from_utf8(native("RES") + "\\RULE.BMP")), native("res/rule.bmp"));
}

TEST_F(PathTest, BadNamesHaveNoPath) {
    EXPECT_FALSE(rt::resolve_path(rt::String::null()));
    EXPECT_FALSE(rt::resolve_path(u""));
    // The explicit length of 5 keeps the zero character inside the name. A system call would stop
    // reading at it and act on "res" instead.
    EXPECT_FALSE(rt::resolve_path(rt::String(std::u16string(u"res\0x", 5))));
}

TEST_F(PathTest, ExistsLengthAndDeleteFollowTheFallbackAndIgnoreFolders) {
    EXPECT_TRUE(rt::file_exists(u"res\\RULE.BMP"));
    // The length counts bytes, here the four of "BM12". A folder or a missing file gives -1, which
    // keeps them apart from an empty file.
    EXPECT_EQ(rt::file_length(u"res\\RULE.BMP"), 4);
    EXPECT_FALSE(rt::file_exists(u"res"));
    EXPECT_EQ(rt::file_length(u"res"), -1);
    EXPECT_FALSE(rt::file_delete(u"res"));
    EXPECT_TRUE(std::filesystem::is_directory("res"));
    EXPECT_EQ(rt::file_length(u"res\\none.bmp"), -1);
    EXPECT_FALSE(rt::file_exists(rt::String::null()));
    EXPECT_TRUE(rt::file_delete(u"RES\\rule.BMP"));
    EXPECT_FALSE(rt::file_exists(u"res\\rule.bmp"));
    // The second delete fails because the first, under another spelling, already removed the file.
    EXPECT_FALSE(rt::file_delete(u"res\\rule.bmp"));
}

}  // namespace
