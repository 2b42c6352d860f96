// The bit-operation helper of the printer service: bits of a long read, combined and flipped by arithmetic
// on the numbers and their binary digit texts, so a negative number has no set bits.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/object/nonvisualobject.h"
#include "platform/runtime/value/string.h"
#include "shared/printer/nullable.h"

class uo_numericbitoperation : public rt::NonVisualObject {
    RT_CLASS(uo_numericbitoperation, rt::NonVisualObject)

public:
    /// True when bit `ai_bit` (1 = least significant) of `al_decimal` is set; bit numbers outside 1-32
    /// are the division-by-zero script error.
    std::optional<bool> of_getbit(std::optional<std::int32_t> al_decimal, std::optional<std::uint16_t> ai_bit);
    /// The binary digits without leading zeros; null for a negative number.
    rt::String of_binary(std::optional<std::int32_t> al_decimal);
    std::optional<std::int32_t> of_bitwiseand(std::optional<std::int32_t> al_value1,
                                              std::optional<std::int32_t> al_value2);
    /// The significant binary digits flipped.
    std::optional<std::int32_t> of_bitwisenot(std::optional<std::int32_t> al_value);
    std::optional<std::int32_t> of_bitwiseor(std::optional<std::int32_t> al_value1,
                                             std::optional<std::int32_t> al_value2);
    std::optional<std::int32_t> of_bitwisexor(std::optional<std::int32_t> al_value1,
                                              std::optional<std::int32_t> al_value2);
    /// The value of a binary text, wrapping modulo 2^32; -1 for a character other than "0" and "1".
    std::optional<std::int32_t> of_decimal(const rt::String& as_binary);

private:
    template <class Test>
    std::optional<std::int32_t> combine(std::optional<std::int32_t> a, std::optional<std::int32_t> b, Test test);
};
