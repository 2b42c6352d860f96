// Message boxes and file dialogs as scripts call them, against the headless presenter's scripted answers.
#include <gtest/gtest.h>

#include "platform/runtime/headless/driver.h"

namespace {

// The handler collects failures instead of letting them end the test, so a test can provoke an
// unexpected dialog and then read its message. Tests that expect none check that the list is
// empty.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
    }
    rt::testing::Driver driver;
    std::vector<std::string> failures;
};

TEST_F(Dialogs, AnsweredMessageBoxIsRecordedWithTitleTextAndButtons) {
    // The prepared text is only a part of the box's text; containing it is enough for a match.
    driver.answer_message_box(u"退出前是否保存", 2);
    const int answer = rt::message_box(u"系统提示", u"自定义报表已被修改,退出前是否保存?", rt::Icon::question,
                                       rt::Buttons::yes_no_cancel, 3);
    EXPECT_EQ(answer, 2);
    ASSERT_EQ(driver.boxes().size(), 1u);
    const auto& box = driver.boxes()[0];
    EXPECT_EQ(box.request.title.to_utf8(), "系统提示");
    EXPECT_EQ(box.request.buttons, rt::Buttons::yes_no_cancel);
    EXPECT_EQ(box.request.default_button, 3);
    EXPECT_EQ(box.request.icon, rt::Icon::question);
    EXPECT_TRUE(box.expected);
    EXPECT_TRUE(failures.empty());
}

TEST_F(Dialogs, UnexpectedMessageBoxFailsWithItsTextAndAnswersTheDefault) {
    const int answer = rt::message_box(u"", u"\n\r创建动态数据窗口失败。", rt::Icon::information, rt::Buttons::ok);
    // No answer was prepared, so the call records a failure and still returns the default button,
    // here 1.
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("创建动态数据窗口失败。"), std::string::npos);
    // The message also lists the button captions, which tells the reader of a failed test what
    // could have been answered.
    EXPECT_NE(failures[0].find("[OK]"), std::string::npos);
}

TEST_F(Dialogs, AnswersOutsideTheButtonSetFallBackToTheDefault) {
    // Both numbers lie outside the two buttons of ok_cancel: the answer 7 falls back to the
    // default, and the default 9 itself becomes 1.
    driver.answer_message_box(u"x", 7);
    EXPECT_EQ(rt::message_box(u"t", u"x", rt::Icon::warning, rt::Buttons::ok_cancel, 9), 1);
    driver.answer_message_box(u"y", 2);
    EXPECT_EQ(rt::message_box(u"t", u"y", rt::Icon::warning, rt::Buttons::retry_cancel, 2), 2);
    EXPECT_TRUE(failures.empty());
}

TEST_F(Dialogs, AnswersAreMatchedByTheirTextNotByTheirOrder) {
    // Prepared in the opposite order to the calls below. Each box must still find its own answer,
    // and none may be left over.
    driver.answer_message_box(u"second", 2);
    driver.answer_message_box(u"first", 1);
    EXPECT_EQ(rt::message_box(u"", u"the first", rt::Icon::question, rt::Buttons::yes_no), 1);
    EXPECT_EQ(rt::message_box(u"", u"the second", rt::Icon::question, rt::Buttons::yes_no), 2);
    EXPECT_TRUE(driver.presenter().unused_answers().empty());
}

TEST_F(Dialogs, SaveDialogHandsBackFullPathAndBaseName) {
    driver.answer_save_dialog(u"D:\\out\\a.srd");
    // The path goes in as the proposed name and comes back as the chosen full path, so the
    // proposal is checked further down in the recorded request.
    rt::String path = u"R120261231.srd";
    rt::String name;
    EXPECT_EQ(rt::save_file_dialog(u"选择文件保存", path, name, u" ",
                                   u"数据窗口文件 (*.srd),*.srd,文本文件 (*.txt),*.txt"),
              1);
    EXPECT_EQ(path.to_utf8(), "D:\\out\\a.srd");
    EXPECT_EQ(name.to_utf8(), "a.srd");
    ASSERT_EQ(driver.presenter().dialogs().size(), 1u);
    EXPECT_EQ(driver.presenter().dialogs()[0].request.path.to_utf8(), "R120261231.srd");
}

TEST_F(Dialogs, CancelledAndMalformedDialogsChangeNothing) {
    // An empty path stands for the user cancelling, which gives 0.
    driver.answer_open_dialog(u"");
    rt::String path = u"keep";
    rt::String name = u"keep";
    EXPECT_EQ(rt::open_file_dialog(u"选择文件", path, name, u" ", u"BMP文件 (*.bmp),*.BMP,"), 0);
    // A description without a pattern is malformed and gives -1. No answer is prepared for this
    // call, yet failures stays empty. The trailing comma in the filter above is accepted.
    EXPECT_EQ(rt::open_file_dialog(u"选择文件", path, name, u" ", u"BMP文件 (*.bmp)"), -1);
    EXPECT_EQ(path.to_utf8(), "keep");
    EXPECT_EQ(name.to_utf8(), "keep");
    EXPECT_TRUE(failures.empty());
}

TEST_F(Dialogs, FilterPairsAndBaseNames) {
    // Commas separate the fields and semicolons stay inside a pattern, so the five fields, the
    // last one empty, make two pairs.
    const auto pairs = rt::parse_file_filter(u"JPEG文件 (*.jpg;*.jpeg),*.JPG;*.JPEG,GIF文件 (*.gif),*.GIF,");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].second.to_utf8(), "*.JPG;*.JPEG");
    // The pattern after "a" is empty, and that rejects the whole list, including the well-formed
    // pair "b" and "*.x".
    EXPECT_TRUE(rt::parse_file_filter(u"a,,b,*.x").empty());
    EXPECT_EQ(rt::file_base_name(u"/tmp/x/b.srd").to_utf8(), "b.srd");
    EXPECT_EQ(rt::file_base_name(u"plain").to_utf8(), "plain");
}

TEST_F(Dialogs, UnexpectedFileDialogFailsTheTest) {
    rt::String path, name;
    // Without a prepared answer the dialog counts as cancelled, and the failure names it by its
    // title.
    EXPECT_EQ(rt::save_file_dialog(u"选择文件保存", path, name, u" ", u""), 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("选择文件保存"), std::string::npos);
}

}  // namespace

namespace {

// This driver has no failure handler, so the unexpected box throws out of message_box instead of
// returning the default. That is why the test stands outside the fixture, which installs one.
TEST(UnscriptedDriver, UnexpectedMessageBoxEndsTheTestWithTheBoxText) {
    rt::testing::Driver driver;
    try {
        rt::message_box(u"系统提示", u"保存报表成功！");
        ADD_FAILURE() << "the box went unnoticed";
    } catch (const rt::UnexpectedInteraction& e) {
        EXPECT_NE(std::string(e.what()).find("保存报表成功！"), std::string::npos);
    }
}

}  // namespace
