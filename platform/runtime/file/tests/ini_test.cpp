#include "platform/runtime/file/ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("ini_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    rt::String path(const char* name) const { return rt::String::from_utf8((dir_ / name).string()); }
    std::filesystem::path dir_;
};

TEST_F(IniTest, ReadsCaseInsensitivelyKeepsTrailingBlanksSkipsComments) {
    {
        std::ofstream out(path("a.ini").to_utf8(), std::ios::binary);
        out << "\xEF\xBB\xBF; comment\r\n[DataBase]\r\nDBMS =  SQLITE\r\n#Lock=x\r\nDbPass=  secret  \r\n[other]\r\nDBMS=PG\r\n";
    }
    const auto f = path("a.ini");
    EXPECT_EQ(rt::ini_read(f, u"database", u"dbms", u"").str(), u"SQLITE");
    EXPECT_EQ(rt::ini_read(f, u"DATABASE", u"DBPASS", u"").str(), u"secret  ");
    EXPECT_EQ(rt::ini_read(f, u"database", u"Lock", u"none").str(), u"none");
    EXPECT_EQ(rt::ini_read(f, u"other", u"dbms", u"").str(), u"PG");
    EXPECT_EQ(rt::ini_read(path("missing.ini"), u"a", u"b", u"dflt").str(), u"dflt");
}

TEST_F(IniTest, WriteCreatesAndReplaces) {
    const auto f = path("w.ini");
    EXPECT_EQ(rt::ini_write(f, u"s", u"k", u"1"), 1);
    EXPECT_EQ(rt::ini_write(f, u"s", u"k2", u"系统"), 1);
    EXPECT_EQ(rt::ini_write(f, u"S", u"K", u"2"), 1);
    EXPECT_EQ(rt::ini_write(f, u"t", u"k", u"3"), 1);
    EXPECT_EQ(rt::ini_read(f, u"s", u"k", u"").str(), u"2");
    EXPECT_EQ(rt::ini_read(f, u"s", u"k2", u"").str(), u"系统");
    EXPECT_EQ(rt::ini_read(f, u"t", u"k", u"").str(), u"3");
    EXPECT_EQ(rt::ini_write(path("no/such/dir.ini"), u"s", u"k", u"v"), -1);
}

}  // namespace
