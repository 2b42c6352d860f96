// Centring a real window of the runtime on the headless screen, and the connection's missing-file message.
#include "designer/records/window_centre.h"

#include <gtest/gtest.h>

#include "designer/records/db_connect.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/window.h"

namespace {

// Runs window centring against the headless driver, then checks how a failed connection reports a
// missing settings file. The driver supplies the screen size for the first and records the message
// boxes for the last, so each test sets it up before the call it checks.
TEST(CenterWindow, MovesWindowToCentreOfScreenInWindowUnits) {
    rt::testing::Driver driver;
    driver.presenter().set_screen_size(rt::ScreenSize{1000, 750});  // 4570 x 3000 window units
    auto w = rt::create<rt::Window>();
    w->set_width(2001);
    w->set_height(1000);
    f_sys_centerwindow(w);
    EXPECT_EQ(w->x(), 1284);  // (4570 - 2001) / 2 toward zero
    EXPECT_EQ(w->y(), 1000);
    // A window larger than the screen gets a negative position and is not held at 0: (4570 - 5000)
    // / 2 = -215 and (3000 - 3100) / 2 = -50.
    w->set_width(5000);
    w->set_height(3100);
    f_sys_centerwindow(w);
    EXPECT_EQ(w->x(), -215);
    EXPECT_EQ(w->y(), -50);
    rt::destroy(w);
}

TEST(CenterWindow, NullWindowIsTheNullObjectScriptError) {
    rt::testing::Driver driver;
    try {
        f_sys_centerwindow(rt::Ref<rt::Window>());
        FAIL() << "expected a script error";
    } catch (const rt::ScriptError& e) {
        EXPECT_EQ(e.code, rt::kErrorNullObject);
    }
}

TEST(DbConnectMessage, MissingIniFileShowsBoxNamingThePath) {
    rt::testing::Driver driver;
    const rt::String path = u"/nonexistent/plandesk/db.ini";
    // The answer is registered first because the box is shown during f_db_connect.
    driver.answer_message_box(u"无法确定系统配置文件", 1);
    db::Transaction t;
    EXPECT_FALSE(f_db_connect(t, path, u"database"));
    // Stops the test unless exactly one box exists, since the next lines index the first.
    ASSERT_EQ(driver.presenter().boxes().size(), 1u);
    const auto& box = driver.presenter().boxes()[0].request;
    EXPECT_EQ(box.title.str(), u"系统提示");
    EXPECT_EQ(box.text.str(), u"无法确定系统配置文件/nonexistent/plandesk/db.ini，原因可能是路径错误或没有正确安装。");
    EXPECT_TRUE(driver.presenter().failures().empty());
}

}  // namespace
