// A library for the host's tests: registers global functions with integer, string and by-reference parameters.
#include "platform/runtime/object/registry.h"

extern "C" __attribute__((visibility("default"))) int rt_library_register(rt::Registry& registry) {
    registry.add_function(rt::FunctionInfo{
        u"f_test_add", {{u"ai_a", rt::Type::Integer, false}, {u"ai_b", rt::Type::Integer, false}}, rt::Type::Integer,
        [](std::vector<rt::Value>& a) -> rt::Value {
            return static_cast<std::int16_t>(a[0].get<std::int16_t>() + a[1].get<std::int16_t>());
        }});
    return 1;
}
