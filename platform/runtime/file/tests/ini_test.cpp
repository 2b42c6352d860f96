/*
 * Checks the ini reader and writer against real files in a per-test folder. Most tests lay down
 * exact bytes, call ini_read or ini_write by section and key, and then compare the returned text
 * or the raw bytes of the file. Reads answer with the caller's default when nothing is found,
 * while writes answer 1 or -1. The byte comparisons matter most for writes, which must keep the
 * encoding, the byte order mark and the neighbouring lines of the file they change.
 */
#include "platform/runtime/file/ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/runtime/file/tests/temp_dir.h"

namespace {

class IniTest : public rt::testing::TempDirTest {
protected:
    // Binary mode returns line ends and byte order marks unchanged, which ini_read would hide from
    // the test.
    static std::string read_bytes(const rt::String& f) {
        std::ifstream in(f.to_utf8(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

// Blanks before a value go but those after it stay: "DbPass=  secret  " reads as "secret  ". The
// '#' line counts as a comment, so Lock falls back to "none", and the second DBMS is found only
// under its own section.
TEST_F(IniTest, ReadsCaseInsensitivelyKeepsTrailingBlanksSkipsComments) {
    {
        // The inner block ends the stream's life, so the bytes are flushed and the file closed
        // before ini_read opens it.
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
    // Section and key match without regard to case, so "S" and "K" replace k=1 in [s] rather than
    // adding a second entry; the read of "k" below then gives "2".
    EXPECT_EQ(rt::ini_write(f, u"S", u"K", u"2"), 1);
    EXPECT_EQ(rt::ini_write(f, u"t", u"k", u"3"), 1);
    EXPECT_EQ(rt::ini_read(f, u"s", u"k", u"").str(), u"2");
    EXPECT_EQ(rt::ini_read(f, u"s", u"k2", u"").str(), u"系统");
    EXPECT_EQ(rt::ini_read(f, u"t", u"k", u"").str(), u"3");
    // A write creates a missing file but not missing folders, and reports -1 for them.
    EXPECT_EQ(rt::ini_write(path("no/such/dir.ini"), u"s", u"k", u"v"), -1);
}

TEST_F(IniTest, Gb18030FileIsReadAndKeepsItsEncodingWhenWritten) {
    const auto f = path("gb.ini");
    {
        // "[数据库]\r\nDBMS=系统\r\n" in GB18030: not valid UTF-8.
        std::ofstream out(f.to_utf8(), std::ios::binary);
        out << "[\xCA\xFD\xBE\xDD\xBF\xE2]\r\nDBMS=\xCF\xB5\xCD\xB3\r\n";
    }
    EXPECT_EQ(rt::ini_read(f, u"数据库", u"dbms", u"").str(), u"系统");
    EXPECT_EQ(rt::ini_write(f, u"数据库", u"Lock", u"统"), 1);
    // The old lines must come back byte for byte. The new key joins the end of its section,
    // encoded as GB18030 like the rest and closed with CRLF.
    EXPECT_EQ(read_bytes(f), "[\xCA\xFD\xBE\xDD\xBF\xE2]\r\nDBMS=\xCF\xB5\xCD\xB3\r\nLock=\xCD\xB3\r\n");
    EXPECT_EQ(rt::ini_read(f, u"数据库", u"LOCK", u"").str(), u"统");
}

TEST_F(IniTest, WriteKeepsAByteOrderMark) {
    const auto f8 = path("bom8.ini");
    { std::ofstream(f8.to_utf8(), std::ios::binary) << "\xEF\xBB\xBF[s]\r\nk=1\r\n"; }
    EXPECT_EQ(rt::ini_write(f8, u"s", u"k", u"2"), 1);
    EXPECT_EQ(read_bytes(f8), "\xEF\xBB\xBF[s]\r\nk=2\r\n");

    // The text is full of zero bytes, so its length has to be given, or the string would stop at
    // the first one. The 18 bytes are a two-byte mark and eight UTF-16 units, the last of which
    // has no line end after it.
    const auto f16 = path("bom16.ini");
    { std::ofstream(f16.to_utf8(), std::ios::binary) << std::string("\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0\x1B\x6C", 18); }
    EXPECT_EQ(rt::ini_read(f16, u"S", u"K", u"").str(), u"氛");
    EXPECT_EQ(rt::ini_write(f16, u"s", u"k", u"x"), 1);
    // The rewritten line gains a CR LF that the old one lacked: two bytes of mark and ten units
    // make 22.
    EXPECT_EQ(read_bytes(f16), std::string("\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0x\0\r\0\n\0", 22));
}

TEST_F(IniTest, WriteRefusesTextThatWouldBreakTheFileAndLeavesItUnchanged) {
    const auto f = path("r.ini");
    { std::ofstream(f.to_utf8(), std::ios::binary) << "[db]\r\nDBMS=SQLITE\r\n"; }
    // Each entry would be read back as something else if written as it stands. A line break in the
    // value would start a new "DBMS=PG" line, a ']' would end the section name early, and "a=b"
    // would be split at its first '='. A key of blanks leaves no name at all.
    const struct {
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
    } refused[] = {
        {u"db", u"Lock", u"x\r\nDBMS=PG"},
        {u"db", u"Lo\nck", u"x"},
        {u"d]b", u"Lock", u"x"},
        {u"db", u"a=b", u"x"},
        {u"db", u"  ", u"x"},
        {u"db\n[x", u"k", u"v"},
    };
    for (const auto& c : refused) EXPECT_EQ(rt::ini_write(f, c.section, c.key, c.value), -1);
    EXPECT_EQ(rt::ini_write(f, u"db", u"Lock", rt::String::null()), -1);
    // One comparison after the whole series is enough, since a single refused write that touched
    // the file would show here.
    EXPECT_EQ(read_bytes(f), "[db]\r\nDBMS=SQLITE\r\n");
}

TEST_F(IniTest, AFolderInPlaceOfTheFileIsLeftAlone) {
    std::filesystem::create_directories(dir_ / "d.ini");
    EXPECT_EQ(rt::ini_read(path("d.ini"), u"s", u"k", u"dflt").str(), u"dflt");
    EXPECT_EQ(rt::ini_write(path("d.ini"), u"s", u"k", u"v"), -1);
    // A write that put a new file in place of the name could remove the folder, so the test also
    // checks that it is still there.
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "d.ini"));
}

TEST_F(IniTest, NamesWithBackslashesAndOtherLetterCaseFindTheFile) {
    std::filesystem::create_directories(dir_ / "conf");
    { std::ofstream((dir_ / "conf" / "db.ini").string(), std::ios::binary) << "[s]\nk=v\n"; }
    const auto name = rt::String::from_utf8(dir_.string() + "\\CONF\\DB.INI");
    EXPECT_EQ(rt::ini_read(name, u"s", u"k", u"").str(), u"v");
    EXPECT_EQ(rt::ini_write(name, u"s", u"k", u"w"), 1);
    // Reading through the real name proves that the write changed conf/db.ini itself and did not
    // create a second file called "CONF\DB.INI".
    EXPECT_EQ(rt::ini_read(path("conf/db.ini"), u"s", u"k", u"").str(), u"w");
}

}  // namespace
