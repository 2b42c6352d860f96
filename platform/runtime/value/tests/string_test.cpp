/*
 * Checks the string type's two basic promises: null is a state apart from empty, and text is held
 * as UTF-16 while entering and leaving as UTF-8. Null spreads through joining and makes every
 * comparison false, a rule that blobs and dates are held to as well.
 */
#include "platform/runtime/value/string.h"

#include "platform/runtime/value/blob.h"
#include "platform/runtime/value/datetime.h"

#include <gtest/gtest.h>

namespace {

TEST(String, NullIsDistinctFromEmptyAndEqualsNothing) {
    const rt::String null = rt::String::null();
    const rt::String empty;
    EXPECT_TRUE(null.is_null());
    EXPECT_FALSE(null.empty());
    EXPECT_TRUE(empty.empty());
    EXPECT_FALSE(null == null);
    EXPECT_FALSE(null == empty);
    EXPECT_FALSE(null != empty);  // comparisons with null are never true, inequality included
    EXPECT_FALSE(null != u"a");
    EXPECT_TRUE(rt::String(u"a") != u"b");
    EXPECT_FALSE(rt::Blob::null() != rt::Blob());
    EXPECT_FALSE(rt::Date::null_date() != rt::Date{});
    EXPECT_FALSE(rt::DateTime::null_datetime() != rt::DateTime{});
    EXPECT_TRUE((rt::String(u"a") + null).is_null());
    EXPECT_TRUE((null + rt::String(u"a")).is_null());
}

TEST(String, Utf8RoundTripCountsCodeUnits) {
    struct Case {
        const char* utf8;
        std::size_t units;
    };
    // Sizes count UTF-16 code units: each Chinese character takes one, while the four-byte emoji
    // lies beyond 16 bits and takes a surrogate pair.
    const Case cases[] = {{"abc", 3}, {"系统提示", 4}, {"\xF0\x9F\x98\x80", 2}, {"", 0}};
    for (const auto& c : cases) {
        const auto s = rt::String::from_utf8(c.utf8);
        EXPECT_EQ(s.size(), c.units) << c.utf8;
        EXPECT_EQ(s.to_utf8(), c.utf8);
    }
    // An invalid byte becomes one replacement character and reading goes on after it. The literal
    // is split because the a is a hex digit and would otherwise join the escape.
    EXPECT_EQ(rt::String::from_utf8("\xFF"
                                    "a")
                  .str(),
              u"\uFFFDa");
}

}  // namespace
