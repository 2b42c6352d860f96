// Packing a row's values into 16-byte cells and reading them back unchanged.
#include "platform/engine/rows/row_items.h"

#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

namespace dw {

namespace {

using Cell = RowItems::Cell;
using Storage = rt::Value::Storage;
// A cell is one kind byte, one flag byte and 14 payload bytes. put and take copy the payload
// bytewise, so nothing in it needs alignment, but pack, unpack, release and copy_of must agree on
// the offsets used for each kind.
static_assert(sizeof(Cell) == 16);
// pack and unpack address the variant by index, so a changed order of these alternatives has to
// stop the build here.
static_assert(std::is_same_v<std::variant_alternative_t<6, Storage>, rt::Decimal> &&
              std::is_same_v<std::variant_alternative_t<8, Storage>, rt::String> &&
              std::is_same_v<std::variant_alternative_t<10, Storage>, rt::Date> &&
              std::is_same_v<std::variant_alternative_t<12, Storage>, rt::DateTime>);

// What a cell holds; the numbers of the stored alternatives follow rt::Value::Storage.
enum Kind : std::uint8_t {
    kEmpty,
    kInt16,
    kInt32,
    kUInt16,
    kUInt32,
    kReal,
    kDecimal,
    kBool,
    kShortText,
    // This kind and kBoxed own a heap block through a pointer in the payload, so release and
    // copy_of handle both specially; cells of the other kinds can be copied as plain bytes.
    kLongText,
    kDate,
    kTime,
    kDateTime,
    kBoxed,
};

// Flags: the value's own null state, the item's changed flag, the null state of the payload (and of a
// date-time's date and time parts); a short text's length in the three high bits.
constexpr std::uint8_t kNull = 1, kChanged = 2, kInnerNull = 4, kDateNull = 8, kTimeNull = 16;
// Three bits hold 0 to 7, and seven 2-byte code units fill the 14 payload bytes exactly. A length
// of 5 is stored as 5 << 5 = 160, which leaves the five low flag bits free.
constexpr int kLengthShift = 5;
constexpr std::size_t kShortTextMax = 7;
// Payload offset 6 is byte 8 of the cell, so an 8-byte pointer, double or coefficient ends at byte
// 16. Offsets 0 to 5 stay free for a text's length or a decimal's scale.
constexpr std::size_t kPointerAt = 6;

// The caller must keep at + sizeof(T) within the payload. T comes from the argument, so the
// matching take has to name the same type.
template <class T>
void put(Cell& c, std::size_t at, const T& v) {
    static_assert(sizeof(T) <= sizeof(c.bytes));
    std::memcpy(c.bytes + at, &v, sizeof(T));
}
template <class T>
T take(const Cell& c, std::size_t at) {
    T v;
    std::memcpy(&v, c.bytes + at, sizeof(T));
    return v;
}

std::uint8_t inner_null(bool on) { return on ? kInnerNull : 0; }

// Fills four bytes. The null state is not among them: pack keeps it in a flag and unpack hands it
// to take_date.
void put_date(Cell& c, std::size_t at, const rt::Date& d) {
    put(c, at, d.year);
    put(c, at + 2, d.month);
    put(c, at + 3, d.day);
}
rt::Date take_date(const Cell& c, std::size_t at, bool null) {
    rt::Date d;
    d.year = take<std::int16_t>(c, at);
    d.month = take<std::int8_t>(c, at + 2);
    d.day = take<std::int8_t>(c, at + 3);
    d.null = null;
    return d;
}
// Fills seven bytes, the microseconds starting at offset 3. In a date-time it follows the date at
// offset 4 and so uses payload bytes 4 to 10.
void put_time(Cell& c, std::size_t at, const rt::Time& t) {
    put(c, at, t.hour);
    put(c, at + 1, t.minute);
    put(c, at + 2, t.second);
    put(c, at + 3, t.microsecond);
}
rt::Time take_time(const Cell& c, std::size_t at, bool null) {
    rt::Time t;
    t.hour = take<std::int8_t>(c, at);
    t.minute = take<std::int8_t>(c, at + 1);
    t.second = take<std::int8_t>(c, at + 2);
    t.microsecond = take<std::int32_t>(c, at + 3);
    t.null = null;
    return t;
}

// A value kept whole behind a pointer: it keeps its own null state, so the cell sets no flag.
void put_boxed(Cell& c, const rt::Value& v) {
    c.kind = kBoxed;
    c.flags = 0;
    put(c, kPointerAt, new rt::Value(v));
}

template <class T>
void put_scalar(Cell& c, Kind kind, T v) {
    c.kind = kind;
    put(c, kPointerAt, v);
}

// Adds to the flags instead of assigning them, because pack may have set kNull already. The code
// units are kept even when the text itself is null.
void put_text(Cell& c, const rt::String& s) {
    c.flags |= inner_null(s.is_null());
    const std::size_t n = s.size();
    if (n <= kShortTextMax) {
        c.kind = kShortText;
        c.flags |= static_cast<std::uint8_t>(n << kLengthShift);
        if (n > 0) std::memcpy(c.bytes, s.data(), n * sizeof(char16_t));
        return;
    }
    c.kind = kLongText;
    // The block has no terminator, so the length at offset 0 is needed to read or copy it.
    auto* text = new char16_t[n];
    std::memcpy(text, s.data(), n * sizeof(char16_t));
    put(c, 0, static_cast<std::uint32_t>(n));
    put(c, kPointerAt, text);
}

rt::String take_text(const Cell& c) {
    rt::String s;
    if (c.kind == kShortText) {
        char16_t units[kShortTextMax];
        const auto n = static_cast<std::size_t>(c.flags >> kLengthShift);
        std::memcpy(units, c.bytes, n * sizeof(char16_t));
        s = rt::String(units, n);
    } else {
        s = rt::String(take<const char16_t*>(c, kPointerAt), take<std::uint32_t>(c, 0));
    }
    // A null text can still carry content, so the code units are moved into a string that began as
    // null.
    if (c.flags & kInnerNull) {
        rt::String null = rt::String::null();
        null.str() = std::move(s.str());
        return null;
    }
    return s;
}

// The cell for a value (its changed flag clear).
Cell pack(const rt::Value& v) {
    Cell c;
    // The value's own null state (an empty value is null either way, so it is not kept).
    if (v.is_null() && !v.holds<std::monostate>()) c.flags = kNull;
    const auto& s = v.storage();
    switch (s.index()) {
        case 0: break;
        case 1: put_scalar(c, kInt16, std::get<1>(s)); break;
        case 2: put_scalar(c, kInt32, std::get<2>(s)); break;
        case 3: put_scalar(c, kUInt16, std::get<3>(s)); break;
        case 4: put_scalar(c, kUInt32, std::get<4>(s)); break;
        case 5: put_scalar(c, kReal, std::get<5>(s)); break;
        case 6: {
            const rt::Decimal& d = std::get<6>(s);
            const auto coef = d.coefficient();
            const bool narrow =
                coef >= std::numeric_limits<std::int64_t>::min() && coef <= std::numeric_limits<std::int64_t>::max();
            // unpack rebuilds a null decimal as rt::Decimal::null(), so one with a leftover
            // coefficient or scale, say scale 2, would lose it and is boxed instead. A coefficient
            // outside the 64-bit range is boxed too.
            if (!narrow || (d.is_null() && (coef != 0 || d.scale() != 0))) {
                put_boxed(c, v);
                break;
            }
            c.kind = kDecimal;
            c.flags |= inner_null(d.is_null());
            put(c, 0, static_cast<std::int8_t>(d.scale()));
            put(c, kPointerAt, static_cast<std::int64_t>(coef));
            break;
        }
        case 7: put_scalar(c, kBool, std::get<7>(s)); break;
        case 8:
            if (std::get<8>(s).size() > std::numeric_limits<std::uint32_t>::max()) {
                put_boxed(c, v);
            } else {
                put_text(c, std::get<8>(s));
            }
            break;
        case 10: {
            const rt::Date& d = std::get<10>(s);
            c.kind = kDate;
            c.flags |= inner_null(d.null);
            put_date(c, 0, d);
            break;
        }
        case 11: {
            const rt::Time& t = std::get<11>(s);
            c.kind = kTime;
            c.flags |= inner_null(t.null);
            put_time(c, 0, t);
            break;
        }
        case 12: {
            const rt::DateTime& dt = std::get<12>(s);
            c.kind = kDateTime;
            c.flags |= inner_null(dt.null);
            // The date and time parts have null states of their own beside that of the whole
            // date-time, so each gets its own flag.
            if (dt.date.null) c.flags |= kDateNull;
            if (dt.time.null) c.flags |= kTimeNull;
            put_date(c, 0, dt.date);
            put_time(c, 4, dt.time);
            break;
        }
        default: put_boxed(c, v); break;
    }
    return c;
}

rt::Value unpack(const Cell& c) {
    if (c.kind == kBoxed) return *take<const rt::Value*>(c, kPointerAt);
    // The outer null state is fixed by how v is built; the switch then replaces just the stored
    // alternative.
    rt::Value v = (c.flags & kNull) ? rt::Value::null_of(rt::Type::Any) : rt::Value();
    auto& s = v.storage();
    const bool inner = (c.flags & kInnerNull) != 0;
    switch (c.kind) {
        case kInt16: s.emplace<1>(take<std::int16_t>(c, kPointerAt)); break;
        case kInt32: s.emplace<2>(take<std::int32_t>(c, kPointerAt)); break;
        case kUInt16: s.emplace<3>(take<std::uint16_t>(c, kPointerAt)); break;
        case kUInt32: s.emplace<4>(take<std::uint32_t>(c, kPointerAt)); break;
        case kReal: s.emplace<5>(take<double>(c, kPointerAt)); break;
        case kDecimal: {
            const rt::Decimal d =
                inner ? rt::Decimal::null() : rt::Decimal(take<std::int64_t>(c, kPointerAt), take<std::int8_t>(c, 0));
            s.emplace<6>(d);
            break;
        }
        case kBool: s.emplace<7>(take<bool>(c, kPointerAt)); break;
        case kShortText:
        case kLongText: s.emplace<8>(take_text(c)); break;
        case kDate: s.emplace<10>(take_date(c, 0, inner)); break;
        case kTime: s.emplace<11>(take_time(c, 0, inner)); break;
        case kDateTime: {
            rt::DateTime dt;
            dt.date = take_date(c, 0, (c.flags & kDateNull) != 0);
            dt.time = take_time(c, 4, (c.flags & kTimeNull) != 0);
            dt.null = inner;
            s.emplace<12>(dt);
            break;
        }
        default: break;
    }
    return v;
}

}  // namespace

RowItems::RowItems(std::size_t count)
    : cells_(count ? std::make_unique<Cell[]>(count) : nullptr), size_(static_cast<std::uint32_t>(count)) {}

// Every cell goes through copy_of, so the two objects share no text block or boxed value.
RowItems::RowItems(const RowItems& o) : cells_(o.size_ ? std::make_unique<Cell[]>(o.size_) : nullptr), size_(o.size_) {
    for (std::size_t i = 0; i < size_; ++i) cells_[i] = copy_of(o.cells_[i]);
}

RowItems& RowItems::operator=(const RowItems& o) {
    if (this != &o) {
        // The copy is finished before the move assignment releases the old items, so a failed
        // allocation leaves them in place.
        RowItems copy(o);
        *this = std::move(copy);
    }
    return *this;
}

// The source's size drops to 0 along with its cells, so its destructor and later calls do not
// reach into the null array.
RowItems::RowItems(RowItems&& o) noexcept : cells_(std::move(o.cells_)), size_(std::exchange(o.size_, 0)) {}

RowItems& RowItems::operator=(RowItems&& o) noexcept {
    if (this != &o) {
        // Cell has no destructor, so the blocks it owns must be released before the array goes.
        for (std::size_t i = 0; i < size_; ++i) release(i);
        cells_ = std::move(o.cells_);
        size_ = std::exchange(o.size_, 0);
    }
    return *this;
}

RowItems::~RowItems() {
    for (std::size_t i = 0; i < size_; ++i) release(i);
}

rt::Value RowItems::get(std::size_t i) const {
    if (i >= size_) return {};
    return unpack(cells_[i]);
}

void RowItems::set(std::size_t i, const rt::Value& value) {
    if (i >= size_) return;
    // Packing comes before the release, so an allocation that throws keeps the old item. The new
    // cell starts with kChanged clear and takes that bit over from the old one.
    Cell packed = pack(value);
    packed.flags |= static_cast<std::uint8_t>(cells_[i].flags & kChanged);
    release(i);
    cells_[i] = packed;
}

bool RowItems::changed(std::size_t i) const { return i < size_ && (cells_[i].flags & kChanged) != 0; }

void RowItems::set_changed(std::size_t i, bool on) {
    if (i >= size_) return;
    if (on) cells_[i].flags |= kChanged;
    else cells_[i].flags &= static_cast<std::uint8_t>(~kChanged);
}

void RowItems::clear_changed() {
    for (std::size_t i = 0; i < size_; ++i) set_changed(i, false);
}

void RowItems::release(std::size_t i) {
    Cell& c = cells_[i];
    if (c.kind == kLongText) delete[] take<char16_t*>(c, kPointerAt);
    else if (c.kind == kBoxed) delete take<rt::Value*>(c, kPointerAt);
    // The cell now owns nothing, so a second release cannot free the block again. The flags are
    // left alone.
    c.kind = kEmpty;
}

// The plain copy brings over kind, flags (kChanged too) and in-place payloads. An owning cell then
// gets a block of its own; otherwise both cells would delete the same one.
RowItems::Cell RowItems::copy_of(const Cell& c) {
    Cell out = c;
    if (c.kind == kLongText) {
        const auto n = take<std::uint32_t>(c, 0);
        auto* text = new char16_t[n];
        std::memcpy(text, take<const char16_t*>(c, kPointerAt), n * sizeof(char16_t));
        put(out, kPointerAt, text);
    } else if (c.kind == kBoxed) {
        put(out, kPointerAt, new rt::Value(*take<const rt::Value*>(c, kPointerAt)));
    }
    return out;
}

}  // namespace dw
