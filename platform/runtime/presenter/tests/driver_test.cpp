// The services behind the presenter: busy pointer, key state, random numbers, environment.
#include <gtest/gtest.h>

#include <set>

#include "platform/runtime/headless/driver.h"

namespace {

// Exercises the free functions of the presenter layer against a headless driver, or against none.
// Each of the first four tests builds its own driver, and the calls then reach that driver's
// services; its destruction ends this, so block scopes decide what is in force. The last test
// builds no driver and therefore gets the silent fallback.
TEST(Services, BusyPointerLastsUntilTheOutermostDispatchReturns) {
    rt::testing::Driver driver;
    {
        rt::DispatchScope outer;
        {
            rt::DispatchScope inner;
            rt::set_pointer(rt::pointer_shape_of(u"HourGlass!"));
        }
        EXPECT_EQ(rt::pointer(), rt::PointerShape::busy);
    }
    EXPECT_EQ(rt::pointer(), rt::PointerShape::arrow);
    // Two entries only: busy when it was set and arrow when the outer scope ended. The inner scope
    // merely lowered the depth from 2 to 1.
    const std::vector<rt::PointerShape> expected{rt::PointerShape::busy, rt::PointerShape::arrow};
    EXPECT_EQ(driver.presenter().pointer_changes(), expected);
    EXPECT_EQ(rt::pointer_shape_of(u"SizeNS!"), rt::PointerShape::size_ns);
    EXPECT_EQ(rt::pointer_shape_of(u"cross!"), rt::PointerShape::cross);
    EXPECT_EQ(rt::pointer_shape_of(u"whatever"), rt::PointerShape::arrow);
}

TEST(Services, KeyStateFollowsTheDriversKeys) {
    rt::testing::Driver driver;
    driver.key_down(rt::vk::kControl);
    EXPECT_TRUE(rt::key_down(rt::vk::kControl));
    EXPECT_FALSE(rt::key_down(rt::vk::kShift));
    driver.key_up(rt::vk::kControl);
    EXPECT_FALSE(rt::key_down(rt::vk::kControl));
    // Codes outside the range of keys read as up instead of failing.
    EXPECT_FALSE(rt::key_down(-1));
    EXPECT_FALSE(rt::key_down(100000));
}

TEST(Services, RandomNumbersStayInRangeAndRepeatForASeed) {
    std::vector<std::int32_t> first;
    {
        rt::testing::Driver driver(7);
        for (int i = 0; i < 200; ++i) first.push_back(rt::random(32765));
        // These two calls come after the 200 recorded draws, so they cannot shift the sequence
        // compared below.
        EXPECT_EQ(rt::random(0), 1);
        EXPECT_EQ(rt::random(1), 1);
    }
    rt::testing::Driver again(7);
    std::set<std::int32_t> distinct;
    for (int i = 0; i < 200; ++i) {
        const auto r = rt::random(32765);
        EXPECT_EQ(r, first[static_cast<std::size_t>(i)]);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 32765);
        distinct.insert(r);
    }
    // With 32765 possible values, 200 draws hardly ever collide, so the bound leaves ample room
    // while still catching a source that is stuck.
    EXPECT_GT(distinct.size(), 150u);
}

TEST(Services, EnvironmentReportsTheScreenAndTheSystemVersion) {
    rt::testing::Driver driver;
    EXPECT_EQ(rt::screen_width(), 1920);
    EXPECT_EQ(rt::screen_height(), 1080);
    driver.presenter().set_screen_size({1024, 768});
    EXPECT_EQ(rt::screen_width(), 1024);
    EXPECT_EQ(rt::os_version().major, 10);
    EXPECT_EQ(rt::os_version().family, rt::OsVersion::Family::nt);
    driver.ui().set_os_version({rt::OsVersion::Family::win9x, 4, 10, true});
    EXPECT_EQ(rt::os_version().family, rt::OsVersion::Family::win9x);
}

TEST(Services, WithoutAnInstalledPresenterBoxesAnswerTheirDefault) {
    EXPECT_EQ(rt::message_box(u"t", u"x", rt::Icon::question, rt::Buttons::yes_no_cancel, 3), 3);
    rt::String path, name;
    // The filter is one valid pair, so the 0 comes from the unanswered dialog and not from the
    // filter check, which would give -1.
    EXPECT_EQ(rt::open_file_dialog(u"t", path, name, u" ", u"a,*.a"), 0);
}

}  // namespace
