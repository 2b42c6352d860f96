// The live buffers by their 32-bit addresses: each gets a range of its own, spaced by its size.
#include "platform/spool/win/buffer.h"

#include <map>
#include <mutex>
#include <new>

namespace spool::win {
namespace {

// Hands out made-up 32-bit addresses for byte buffers and turns such an address back into text.
// Buffer registers itself on construction and leaves on destruction, while text_at looks up the
// range that an address falls in. One mutex guards the shared map and the position where the next
// search starts.
struct Held {
    const Buffer* buffer;
    std::uint64_t span;
};
struct Registry {
    std::mutex lock;
    std::map<std::uint32_t, Held> live;  // base -> buffer and the range it holds
    std::uint32_t next = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

constexpr std::uint64_t kFirst = 0x00100000, kLimit = 0x80000000, kGap = 0x1000;

// The first free range from the last one given out, wrapping once to the start.
std::uint32_t reserve(const Buffer* buffer, std::size_t size) {
    Registry& r = registry();
    const std::lock_guard guard(r.lock);
    // Rounds the size up to whole steps of kGap and adds one more, so neighbouring ranges keep a
    // gap. An empty buffer takes 0x1000 and a 1-byte one 0x2000.
    const std::uint64_t span = (std::uint64_t{size} + 2 * kGap - 1) & ~(kGap - 1);
    std::uint64_t at = r.next < kFirst ? kFirst : r.next;
    for (int wraps = 0; wraps < 2;) {
        if (at + span >= kLimit) {
            at = kFirst;
            ++wraps;
            continue;
        }
        // Finds the last range that starts below the candidate's end. Held ranges do not overlap,
        // so if this one ends at or before `at`, no earlier one can reach it either; otherwise the
        // search resumes at its end.
        auto it = r.live.lower_bound(static_cast<std::uint32_t>(at + span));
        if (it == r.live.begin()) break;
        --it;
        if (it->first + it->second.span <= at) break;
        at = it->first + it->second.span;
    }
    if (at + span >= kLimit) throw std::bad_alloc();
    r.live.emplace(static_cast<std::uint32_t>(at), Held{buffer, span});
    r.next = static_cast<std::uint32_t>(at + span);
    return static_cast<std::uint32_t>(at);
}

void release(std::uint32_t base) {
    Registry& r = registry();
    const std::lock_guard guard(r.lock);
    r.live.erase(base);
}

}  // namespace

Buffer::Buffer(std::size_t size) : bytes_(size, 0) { base_ = reserve(this, size); }

// Runs before bytes_ is freed and waits for the lock, so text_at cannot be reading these bytes
// when they go.
Buffer::~Buffer() { release(base_); }

// The copy gets an address of its own, but its bytes are taken over unchanged, address fields
// included.
Buffer::Buffer(const Buffer& other) : bytes_(other.bytes_) { base_ = reserve(this, bytes_.size()); }

Buffer& Buffer::operator=(const Buffer& other) {
    if (this == &other) return *this;
    // Leaves the registry before the bytes change. The range depends on the size, so a new one is
    // reserved afterwards and address() may differ.
    release(base_);
    bytes_ = other.bytes_;
    base_ = reserve(this, bytes_.size());
    return *this;
}

std::string text_at(std::int32_t address) {
    if (address <= 0) return {};
    const auto a = static_cast<std::uint32_t>(address);
    Registry& r = registry();
    const std::lock_guard guard(r.lock);
    // Steps back from the first base above the address to the last one at or below it: with bases
    // 0x100000 and 0x102000, address 0x100010 leads to the first, offset 0x10.
    auto it = r.live.upper_bound(a);
    if (it == r.live.begin()) return {};
    --it;
    const Buffer& b = *it->second.buffer;
    const std::size_t offset = a - it->first;
    // The address lies in the unused tail of the range, behind the buffer's last byte.
    if (offset >= b.size()) return {};
    std::size_t end = offset;
    while (end < b.size() && b.data()[end] != 0) ++end;
    return std::string(reinterpret_cast<const char*>(b.data() + offset), end - offset);
}

}  // namespace spool::win
