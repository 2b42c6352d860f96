// The runtime's random numbers: uniform whole numbers 1..n from an injectable, seedable source.
#pragma once

#include <cstdint>
#include <random>

namespace rt {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A uniform whole number in 1..n (n >= 1).
    virtual std::int32_t next(std::int32_t n) = 0;
};

/// Mersenne twister; seeded from the system unless a seed is given (tests give one).
class TwisterRandom final : public RandomSource {
public:
    TwisterRandom() : engine_(std::random_device{}()) {}
    explicit TwisterRandom(std::uint32_t seed) : engine_(seed) {}
    std::int32_t next(std::int32_t n) override {
        std::uniform_int_distribution<std::int32_t> d(1, n);
        return d(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace rt
