/*
 * Checks how Settings::load turns an ini file into typed values. The three tests cover a missing
 * file, a file that sets values in every section, and a file of unusable values. A value that
 * cannot be used leaves its default in place and adds an entry to problems(), so loading itself
 * still yields a complete object. Tests write settings.ini into their own folder first and then
 * load it by full path.
 */
#include "platform/runtime/file/settings.h"

#include "platform/runtime/file/tests/temp_dir.h"

namespace {

using SettingsTest = rt::testing::TempDirTest;

TEST_F(SettingsTest, MissingFileGivesEveryDefault) {
    const auto s = rt::Settings::load(path("none.ini"));
    EXPECT_EQ(s.code_page(), rt::text::Encoding::Gb18030);
    EXPECT_EQ(s.password_shift(), 0);
    EXPECT_TRUE(s.all_rights_login_id().empty());
    EXPECT_EQ(s.soap_endpoint().str(), u"http://localhost");
    EXPECT_FALSE(s.soap_allow_cleartext_password());
    EXPECT_FALSE(s.office_open_after_export());
    EXPECT_TRUE(s.builtin_printer());
    EXPECT_EQ(s.builtin_folder().str(), u"print");
    EXPECT_EQ(s.screen_width(), 1920);
    EXPECT_EQ(s.screen_height(), 1080);
    EXPECT_EQ(s.max_text_length(), 67108864);
    // A missing file is a normal case and not a problem to report.
    EXPECT_TRUE(s.problems().empty());
}

TEST_F(SettingsTest, ReadsEveryKeyCaseInsensitively) {
    // The names vary in case on purpose, as in "[TEXT]" and "allrightsloginid". The login id is
    // followed by two blanks, which must be gone from the loaded value although a plain ini_read
    // keeps them.
    put("settings.ini",
        "[TEXT]\ncode_page = gbk\n[db]\npassword_shift=7\n[rights]\nallrightsloginid=qelvo  \n"
        "[soap]\nendpoint=https://svc.example:8443\ntarget_namespace=urn:navre\nallow_cleartext_password=on\n"
        "[office]\noutput_folder=out\\xls\nopen_after_export=yes\n[printing]\nbuiltin_printer=off\n"
        "builtin_folder=pdf\n[screen]\nwidth=1280\nheight=720\n[engine]\nmax_text_length=4096\n");
    const auto s = rt::Settings::load(path("settings.ini"));
    EXPECT_EQ(s.code_page(), rt::text::Encoding::Gbk);
    EXPECT_EQ(s.password_shift(), 7);
    EXPECT_EQ(s.all_rights_login_id().str(), u"qelvo");
    EXPECT_EQ(s.soap_endpoint().str(), u"https://svc.example:8443");
    EXPECT_EQ(s.soap_target_namespace().str(), u"urn:navre");
    EXPECT_TRUE(s.soap_allow_cleartext_password());
    // The backslash stays as written, since loading does not turn the folder into a path of the
    // platform.
    EXPECT_EQ(s.office_output_folder().str(), u"out\\xls");
    EXPECT_TRUE(s.office_open_after_export());
    EXPECT_FALSE(s.builtin_printer());
    EXPECT_EQ(s.builtin_folder().str(), u"pdf");
    EXPECT_EQ(s.screen_width(), 1280);
    EXPECT_EQ(s.screen_height(), 720);
    EXPECT_EQ(s.max_text_length(), 4096);
    EXPECT_TRUE(s.problems().empty());
}

TEST_F(SettingsTest, UnreadableValuesKeepTheDefaultAndAreReported) {
    // "7x" must be refused as a whole and not read as 7. The width 0 and the height 99999 are
    // well-formed numbers outside the accepted range, and "maybe" is no switch word.
    put("settings.ini",
        "[text]\ncode_page=KOI8-R\n[db]\npassword_shift=7x\n[screen]\nwidth=0\nheight=99999\n"
        "[printing]\nbuiltin_printer=maybe\n[engine]\nmax_text_length=0\n");
    const auto s = rt::Settings::load(path("settings.ini"));
    EXPECT_EQ(s.code_page(), rt::text::Encoding::Gb18030);
    EXPECT_EQ(s.password_shift(), 0);
    EXPECT_EQ(s.screen_width(), 1920);
    EXPECT_EQ(s.screen_height(), 1080);
    EXPECT_TRUE(s.builtin_printer());
    EXPECT_EQ(s.max_text_length(), 67108864);
    // Six bad values give six entries, one for each. The assertion stops the test here if the
    // count differs, so the index below stays within the list.
    ASSERT_EQ(s.problems().size(), 6u);
    // An entry names the section, the key and the text found, which lets a user locate the line to
    // correct.
    EXPECT_EQ(s.problems()[0].str(), u"[text] code_page: cannot use \"KOI8-R\"");
}

}  // namespace
