// The receiver objects for the internet service: n_inet adds nothing to inet; n_ir keeps the last delivery.
#pragma once

#include <cstdint>

#include "platform/inet/inet.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/value/blob.h"

class n_inet : public inet::Inet {
    RT_CLASS(n_inet, inet::Inet)
};

class n_ir : public inet::InternetResult {
    RT_CLASS(n_ir, inet::InternetResult)

public:
    /// The data of the last delivery (empty before the first).
    rt::Blob lb_data;

    /// Keeps `data` in place of what was there.
    std::int16_t internetdata(const rt::Blob& data);
};

namespace kest {
void register_receivers(rt::Registry& registry);
}  // namespace kest
