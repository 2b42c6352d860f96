// The column values of one row, packed: 16 bytes an item with numbers, dates, times and texts of up to
// 7 code units held in place, longer texts in one exact-size block, anything else as a whole value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/runtime/value/value.h"

namespace dw {

class RowItems {
public:
    RowItems() = default;
    /// `count` empty items (type none), none changed.
    explicit RowItems(std::size_t count);
    RowItems(const RowItems& o);
    RowItems& operator=(const RowItems& o);
    RowItems(RowItems&& o) noexcept;
    RowItems& operator=(RowItems&& o) noexcept;
    ~RowItems();

    std::size_t size() const { return size_; }
    /// The item as it was set: same type, payload and null state.
    rt::Value get(std::size_t i) const;
    /// Replaces the item; its changed flag stays.
    void set(std::size_t i, const rt::Value& value);
    bool changed(std::size_t i) const;
    void set_changed(std::size_t i, bool on);
    void clear_changed();

    struct Cell {
        std::uint8_t kind = 0;
        std::uint8_t flags = 0;
        std::uint8_t bytes[14] = {};
    };

private:
    void release(std::size_t i);
    static Cell copy_of(const Cell& c);

    std::unique_ptr<Cell[]> cells_;
    std::uint32_t size_ = 0;
};

}  // namespace dw
