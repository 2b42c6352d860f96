// rt::Array: the runtime's 1-based arrays; unbounded ones grow on write, fixed ones keep their size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/runtime/value/script_error.h"

namespace rt {

namespace detail {
[[noreturn]] inline void array_bounds(std::int32_t index) {
    throw ScriptError(kErrorArrayBounds,
                      String(u"Array boundary exceeded: ") + String::from_utf8(std::to_string(index)));
}
}  // namespace detail

/// An unbounded 1-based array. Reading outside 1..upper_bound() is a script error; writing at any index
/// from 1 grows the array, filling a gap with default (empty) entries. Copies are deep.
template <class T>
class Array {
public:
    Array() = default;
    Array(std::initializer_list<T> items) : v_(items) {}

    /// The upper bound: the number of entries.
    std::int32_t upper_bound() const { return static_cast<std::int32_t>(v_.size()); }
    bool empty() const { return v_.empty(); }

    /// Reads entry i (1-based).
    const T& operator[](std::int32_t i) const {
        if (i < 1 || i > upper_bound()) detail::array_bounds(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    /// The entry i for writing: grows the array to i entries when it is shorter. An index below 1 is a
    /// script error.
    T& at(std::int32_t i) {
        if (i < 1) detail::array_bounds(i);
        if (i > upper_bound()) v_.resize(static_cast<std::size_t>(i));
        return v_[static_cast<std::size_t>(i - 1)];
    }
    void set(std::int32_t i, T value) { at(i) = std::move(value); }
    /// Appends at upper_bound() + 1.
    void append(T value) { v_.push_back(std::move(value)); }
    /// Assigning an empty array empties it.
    void clear() { v_.clear(); }

    const std::vector<T>& items() const { return v_; }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    friend bool operator==(const Array& a, const Array& b) { return a.v_ == b.v_; }

private:
    std::vector<T> v_;
};

/// A fixed-size 1-based array of N entries; any index outside 1..N is a script error.
template <class T, std::int32_t N>
class FixedArray {
public:
    static constexpr std::int32_t upper_bound() { return N; }
    const T& operator[](std::int32_t i) const {
        if (i < 1 || i > N) detail::array_bounds(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    T& at(std::int32_t i) {
        if (i < 1 || i > N) detail::array_bounds(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    void set(std::int32_t i, T value) { at(i) = std::move(value); }

private:
    std::vector<T> v_ = std::vector<T>(static_cast<std::size_t>(N));
};

}  // namespace rt
