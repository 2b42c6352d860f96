// The request record of the user service's InsertUser operation: field k carries its k-th child element.
#pragma once

#include <cstdint>

#include "platform/runtime/value/string.h"

struct tns__insertuser {
    rt::String iid;
    rt::String loginid;
    rt::String username;
    rt::String pwd;
    rt::String tel;
    rt::String deptid;
    std::int32_t sortid = 0;
    std::int32_t iscancel = 0;

    friend bool operator==(const tns__insertuser&, const tns__insertuser&) = default;
};
