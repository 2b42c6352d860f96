/*
 * Checks the one-based arrays of the runtime: growth on writing, script errors on bad indexes,
 * copying, and the trip through a Value. Array grows when written past its end, while FixedArray
 * refuses such a write. Both raise ScriptError for a read outside their bounds.
 */
#include "platform/runtime/value/array.h"
#include "platform/runtime/value/array_value.h"

#include <gtest/gtest.h>

namespace {

struct Band {  // a record: a new one has empty texts and 0
    rt::String name;
    std::int32_t height = 0;
};

TEST(Array, WritingPastTheEndGrowsAndFillsTheGapWithEmptyEntries) {
    rt::Array<rt::String> names;
    names.set(1, u"a");
    names.set(2, u"b");
    EXPECT_EQ(names.upper_bound(), 2);
    names.set(5, u"e");
    EXPECT_EQ(names.upper_bound(), 5);
    EXPECT_TRUE(names[3].empty());
    EXPECT_FALSE(names[3].is_null());
    EXPECT_TRUE(names[5] == u"e");

    rt::Array<Band> bands;
    // at() grows the array like set(), so the field is written into a new third entry and entries
    // 1 and 2 are filled with default records.
    bands.at(3).name = u"detail";
    EXPECT_EQ(bands.upper_bound(), 3);
    EXPECT_TRUE(bands[1].name.empty());
    EXPECT_EQ(bands[1].height, 0);
}

TEST(Array, OutOfRangeReadOrIndexBelowOneIsAScriptError) {
    rt::Array<std::int32_t> a{10, 20};
    EXPECT_EQ(a[2], 20);
    // Two indexes lie below the first entry and 3 is one past the last.
    for (const std::int32_t i : {0, -1, 3}) {
        try {
            (void)a[i];
            // Reached only when the read did not throw; the loop still tries the remaining
            // indexes.
            ADD_FAILURE() << i;
        } catch (const rt::ScriptError& e) {
            EXPECT_EQ(e.code, rt::kErrorArrayBounds);
            EXPECT_FALSE(e.text.empty());
        }
    }
    EXPECT_THROW(a.at(0), rt::ScriptError);
    // The refused at(0) must not have changed the size.
    EXPECT_EQ(a.upper_bound(), 2);
}

TEST(Array, AssignmentCopiesAndAnEmptyArrayEmpties) {
    rt::Array<Band> a;
    a.at(1).name = u"header";
    rt::Array<Band> b = a;
    b.at(1).name = u"footer";
    // The write to b must not show through in a, so the copy owns its entries.
    EXPECT_TRUE(a[1].name == u"header");
    a = rt::Array<Band>{};
    EXPECT_EQ(a.upper_bound(), 0);
    EXPECT_THROW((void)a[1], rt::ScriptError);
}

TEST(Array, FixedArrayKeepsItsSize) {
    rt::FixedArray<std::int16_t, 200> xs;
    EXPECT_EQ(xs.upper_bound(), 200);
    EXPECT_EQ(xs[200], 0);
    xs.set(200, 7);
    EXPECT_EQ(xs[200], 7);
    EXPECT_THROW(xs.set(201, 1), rt::ScriptError);
    EXPECT_THROW((void)xs[0], rt::ScriptError);
}

TEST(Array, StringArrayTravelsInAnAnyAndAnEmptyOneIsValid) {
    const rt::Array<rt::String> pieces{u"a", u"", u"b"};
    const rt::Value any = rt::value_of(pieces);
    EXPECT_EQ(any.type(), rt::Type::Array);
    EXPECT_FALSE(any.is_null());
    const auto back = rt::array_of<rt::String>(any);
    ASSERT_EQ(back.upper_bound(), 3);
    // same_as tells "" from null, so this also proves that the empty piece did not turn null on
    // the way.
    EXPECT_TRUE(back[2].same_as(u""));
    EXPECT_TRUE(back[3] == u"b");

    const rt::Value none = rt::value_of(rt::Array<rt::String>{});
    EXPECT_EQ(none.type(), rt::Type::Array);
    EXPECT_EQ(rt::array_of<rt::String>(none).upper_bound(), 0);
    // A Value holding a long gives an empty array, not an error.
    EXPECT_EQ(rt::array_of<rt::String>(rt::Value(std::int32_t{5})).upper_bound(), 0);
}

}  // namespace
