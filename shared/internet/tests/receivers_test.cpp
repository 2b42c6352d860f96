// n_ir keeps exactly the last delivery, also when the internet service makes it over the loopback.
#include "shared/internet/receivers.h"

#include <gtest/gtest.h>

#include "platform/inet/tests/loopback_server.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"

namespace {

// Delivers data to an n_ir and reads back what lb_data holds. One test raises the event itself
// through deliver, with blobs made by bytes; the other creates the objects by name and lets
// get_url fetch from a local server. Each opens a Runtime::Scope first, because events and
// creation go through the current runtime.
rt::Blob bytes(std::initializer_list<std::uint8_t> b) { return rt::Blob(std::vector<std::uint8_t>(b)); }

// Raises the event by name instead of calling the method, so its entry in the class table and the
// conversion of argument and result are exercised too.
std::int16_t deliver(const rt::Ref<n_ir>& ir, const rt::Blob& data) {
    std::vector<rt::Value> args{rt::Value(data)};
    return rt::ValueTraits<std::int16_t>::from(rt::runtime().raise_event(*ir, u"internetdata", args));
}

TEST(Receivers, EachDeliveryReplacesTheLast) {
    rt::Runtime::Scope scope;
    auto ir = rt::create<n_ir>();
    EXPECT_TRUE(ir->lb_data.bytes().empty());
    EXPECT_FALSE(ir->lb_data.is_null());
    EXPECT_EQ(deliver(ir, bytes({1, 2, 3})), 1);
    EXPECT_EQ(deliver(ir, bytes({4, 5})), 1);
    EXPECT_EQ(ir->lb_data.bytes(), (std::vector<std::uint8_t>{4, 5}));
    // Empty and null deliveries stay distinct: an empty one leaves a blob that is not null.
    EXPECT_EQ(deliver(ir, rt::Blob()), 1);
    EXPECT_TRUE(ir->lb_data.bytes().empty());
    EXPECT_FALSE(ir->lb_data.is_null());
    EXPECT_EQ(deliver(ir, rt::Blob::null()), 1);
    EXPECT_TRUE(ir->lb_data.is_null());
}

TEST(Receivers, ByNameThroughTheInternetService) {
    rt::Runtime::Scope scope;
    rt::Registry registry;
    registry.begin_library("kest_public");
    kest::register_receivers(registry);
    // Must come before the creation by name below, which finds the classes through this registry.
    scope.runtime().set_registry(&registry);
    auto net = rt::ref_cast<inet::Inet>(rt::create(u"n_inet"));
    auto ir = rt::ref_cast<n_ir>(rt::create(u"n_ir"));
    ASSERT_TRUE(rt::is_valid(net));
    ASSERT_TRUE(rt::is_valid(ir));
    inet::testing::LoopbackServer server([](const inet::testing::Request&) {
        return inet::testing::Response{200, "pinyin"};
    });
    const rt::String url = rt::String::from_utf8("http://127.0.0.1:" + std::to_string(server.port()) + "/data");
    ASSERT_EQ(net->get_url(url, ir), 1) << net->last_error.to_utf8();
    EXPECT_EQ(std::string(ir->lb_data.bytes().begin(), ir->lb_data.bytes().end()), "pinyin");
}

}  // namespace
