// The Chinese text functions as the host calls them by name; f_bignum and f_bigdate are the two functions
// of one global-function object f_bigdate.
#include "shared/chinese/registration.h"

#include "platform/runtime/object/class_def.h"
#include "shared/chinese/capital_amount.h"
#include "shared/chinese/gb_codes.h"

namespace kest {

void register_chinese(rt::Registry& registry) {
    registry.add_function(rt::global_function(u"f_chnmoney", &f_chnmoney));
    registry.add_function(rt::global_function(u"f_chnmoney2", &f_chnmoney2));
    registry.add_function(rt::global_function(u"f_bignum", &f_bignum));
    // A null number reads as the empty text, so the number arrives as a value.
    rt::FunctionInfo bigdate = rt::global_function(u"f_bigdate", &f_bigdate);
    bigdate.body = [](std::vector<rt::Value>& args) -> rt::Value {
        args.resize(2);
        if (args[1].is_null()) return rt::Value(rt::String(u""));
        return rt::Value(
            f_bigdate(rt::ValueTraits<rt::String>::from(args[0]), rt::ValueTraits<std::int32_t>::from(args[1])));
    };
    registry.add_function(std::move(bigdate));
    registry.add_function(rt::global_function(u"gf_quweima", &gf_quweima));
    registry.add_function(rt::global_function(u"f_qwm", &f_qwm));
    registry.add_function(rt::global_function(u"f_getpy", &f_getpy));
    registry.add_function(rt::global_function(u"f_cncode", &f_cncode));
}

}  // namespace kest
