/*
 * Checks that functions and classes of different libraries share one set of names regardless of
 * letter case, that one library may repeat a function name, and that removing a library takes its
 * entries along.
 */
#include "platform/runtime/object/registry.h"

#include <gtest/gtest.h>

namespace {

// The callable is null, which is enough because these tests register and look up but never call.
rt::FunctionInfo fn(const char16_t* name) { return rt::FunctionInfo{name, {}, rt::Type::None, nullptr}; }

TEST(Registry, NameTakenByAnotherLibraryNamesBoth) {
    rt::Registry r;
    r.begin_library("first");
    r.add_function(fn(u"f_x"));
    r.begin_library("second");
    try {
        // A class collides here with a function.
        r.add_class(rt::ClassInfo{u"F_X", {}, nullptr});
        FAIL() << "expected a registration error";
    } catch (const rt::RegistrationError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("F_X"), std::string::npos) << what;
        EXPECT_NE(what.find("first"), std::string::npos) << what;
        EXPECT_NE(what.find("second"), std::string::npos) << what;
    }
}

TEST(Registry, OverloadsInOneLibraryAndRemoval) {
    rt::Registry r;
    r.begin_library("lib");
    r.add_function(fn(u"f_printds"));
    r.add_function(fn(u"f_printds"));
    EXPECT_EQ(r.functions(u"F_PRINTDS").size(), 2u);
    r.remove_library("lib");
    EXPECT_TRUE(r.functions(u"f_printds").empty());
    EXPECT_TRUE(r.entries_of("lib").empty());
}

}  // namespace
