// The runtime's blob: bytes with a null state distinct from an empty blob.
#pragma once

#include <cstdint>
#include <vector>

namespace rt {

// Keeps bytes beside a null flag, and null spreads through += and +. Comparison follows the same
// idea: with a null on either side both == and != are false, so one is not the negation of the
// other, and same_as is the test that treats two nulls as equal.
class Blob {
public:
    Blob() = default;
    explicit Blob(std::vector<std::uint8_t> bytes) : b_(std::move(bytes)) {}
    Blob(const void* data, std::size_t n)
        : b_(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + n) {}

    static Blob null() {
        Blob b;
        b.null_ = true;
        return b;
    }
    bool is_null() const { return null_; }
    // A null blob is not empty here, although its size() is 0.
    bool empty() const { return !null_ && b_.empty(); }
    std::size_t size() const { return b_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return b_; }
    std::vector<std::uint8_t>& bytes() { return b_; }
    const std::uint8_t* data() const { return b_.data(); }

    /// Appends; null stays null, appending a null blob makes null.
    Blob& operator+=(const Blob& o) {
        if (o.null_) {
            null_ = true;
            // Dropping the bytes lets same_as, which compares them too, match this blob with
            // Blob::null().
            b_.clear();
        } else if (!null_) b_.insert(b_.end(), o.b_.begin(), o.b_.end());
        return *this;
    }
    friend Blob operator+(Blob a, const Blob& b) {
        a += b;
        return a;
    }
    friend bool operator==(const Blob& a, const Blob& b) { return !a.null_ && !b.null_ && a.b_ == b.b_; }
    friend bool operator!=(const Blob& a, const Blob& b) { return !a.null_ && !b.null_ && a.b_ != b.b_; }
    bool same_as(const Blob& o) const { return null_ == o.null_ && b_ == o.b_; }

private:
    std::vector<std::uint8_t> b_;
    bool null_ = false;
};

}  // namespace rt
