// Byte buffers that the spooler functions fill, each seen at a 32-bit address of its own while it lives, so
// that the address fields of the records written into it can be followed back to its texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace spool::win {

class Buffer {
public:
    explicit Buffer(std::size_t size = 0);
    ~Buffer();
    Buffer(const Buffer& other);
    Buffer& operator=(const Buffer& other);
    Buffer(Buffer&&) = delete;
    Buffer& operator=(Buffer&&) = delete;

    std::size_t size() const { return bytes_.size(); }
    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    /// The 32-bit address of byte 0 (nonzero, below 0x80000000).
    std::uint32_t address() const { return base_; }
    /// The address of byte `offset`.
    std::int32_t address_of(std::size_t offset) const { return static_cast<std::int32_t>(base_ + offset); }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t base_ = 0;
};

/// The zero-terminated text at a 32-bit address inside a live buffer, up to its first zero byte or the
/// buffer's end; "" for 0 or an address that lies in no live buffer.
std::string text_at(std::int32_t address);

}  // namespace spool::win
