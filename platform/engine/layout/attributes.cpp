// The attribute tables of the clause types.
#include "platform/engine/layout/attributes.h"
#include "platform/engine/layout/attribute_value.h"
#include "platform/engine/layout/layout.h"

#include <array>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace dw {
namespace {

using K = Kind;
// Holds the attribute tables of the clause types and finds the entry that governs a key on an
// object type. KnownKeys gives each exact key in the tables an index through a hash table, and
// ObjectInfoTable runs the linear search once for every pair of type and known key.
// find_object_info then reads that matrix and searches directly only when the type or key is not
// known. Both structures are built on first use and hand out pointers that stay valid while the
// program runs.
constexpr std::int64_t kColorMax = 4294967295;

constexpr std::int64_t kAt = kCoordinateLimit;  // coordinates either side of zero, sizes up from it
// Runs of attributes that several tables share, in the order they are written.
#define PD_PLACE \
    {u"name", K::Word, u""}, {u"visible", K::Number, u"1", 0, 1}, { u"band", K::Word, u"detail" }
// Like the other shared runs, it ends without a comma, so the table that uses it supplies the
// separators.
#define PD_BOX                                                                                                     \
    {u"x", K::Number, u"0", -kAt, kAt}, {u"y", K::Number, u"0", -kAt, kAt}, {u"width", K::Number, u"0", 0, kAt}, { \
        u"height", K::Number, u"0", 0, kAt                                                                         \
    }
constexpr AttributeInfo kLeading[] = {PD_PLACE, PD_BOX};
// The id stands between place and box because a table's order is the order in which its attributes
// are written.
constexpr AttributeInfo kLeadingColumn[] = {PD_PLACE, {u"id", K::Number, u"0", 0}, PD_BOX};
constexpr AttributeInfo kLeadingLine[] = {
    PD_PLACE,
    {u"x1", K::Number, u"0", -kAt, kAt},
    {u"y1", K::Number, u"0", -kAt, kAt},
    {u"x2", K::Number, u"0", -kAt, kAt},
    {u"y2", K::Number, u"0", -kAt, kAt},
};

// font.height gets no explicit range, as its default is already negative.
#define PD_FONT                                                                                \
    {u"font.face", K::Text, u"Arial"}, {u"font.height", K::Number, u"-9"},                     \
        {u"font.weight", K::Number, u"400", 0, 1000}, {u"font.family", K::Number, u"2", 0, 5}, \
        {u"font.pitch", K::Number, u"2", 0, 2}, {u"font.charset", K::Number, u"0", 0, 255},    \
        {u"font.italic", K::Number, u"0", 0, 1}, {u"font.underline", K::Number, u"0", 0, 1},   \
        {u"font.strikethrough", K::Number, u"0", 0, 1}, {                                      \
        u"font.width", K::Number, u"0"                                                         \
    }
// kColorMax is 2^32 - 1, more than a signed 32-bit number holds, which is why limits and parsed
// numbers are 64-bit.
#define PD_BACKGROUND \
    {u"background.mode", K::Number, u"2", 0, 2}, { u"background.color", K::Number, u"16777215", 0, kColorMax }
#define PD_HANDLING                                                                                             \
    {u"pointer", K::Text, u""}, {u"moveable", K::Number, u"0", 0, 1}, {u"resizeable", K::Number, u"0", 0, 1}, { \
        u"tag", K::Text, u""                                                                                    \
    }
#define PD_PEN                                                                   \
    {u"pen.style", K::Number, u"0", 0, 5}, {u"pen.width", K::Number, u"1", 0}, { \
        u"pen.color", K::Number, u"0", 0, kColorMax                              \
    }
#define PD_BRUSH \
    {u"brush.hatch", K::Number, u"6", 0, 7}, { u"brush.color", K::Number, u"16777215", 0, kColorMax }
#define PD_FRAME                                                                 \
    {u"alignment", K::Number, u"0", 0, 3}, {u"border", K::Number, u"0", 0, 6}, { \
        u"color", K::Number, u"0", 0, kColorMax                                  \
    }

constexpr AttributeInfo kText[] = {
    {u"text", K::Text, u""}, PD_FRAME, PD_BACKGROUND, PD_FONT, PD_HANDLING,
};
constexpr AttributeInfo kColumn[] = {
    {u"tabsequence", K::Number, u"0", 0},
    PD_FRAME,
    {u"format", K::Text, u"[general]"},
    {u"protect", K::Number, u"0", 0, 1},
    {u"edit.limit", K::Number, u"0", 0},
    {u"edit.case", K::Word, u"any"},
    {u"edit.autoselect", K::Switch, u"no"},
    {u"edit.autohscroll", K::Switch, u"no"},
    {u"edit.autovscroll", K::Switch, u"no"},
    {u"edit.*", K::Text, u""},
    {u"ddlb.*", K::Text, u""},
    {u"dddw.name", K::Word, u""},
    {u"dddw.displaycolumn", K::Word, u""},
    {u"dddw.datacolumn", K::Word, u""},
    {u"dddw.percentwidth", K::Number, u"100", 0},
    {u"dddw.*", K::Text, u""},
    {u"checkbox.on", K::Text, u""},
    {u"checkbox.off", K::Text, u""},
    {u"checkbox.text", K::Text, u""},
    {u"checkbox.*", K::Text, u""},
    PD_FONT,
    PD_BACKGROUND,
    PD_HANDLING,
};
constexpr AttributeInfo kCompute[] = {
    {u"expression", K::Text, u""}, {u"format", K::Text, u"[general]"}, PD_FRAME, PD_FONT, PD_BACKGROUND, PD_HANDLING,
};
constexpr AttributeInfo kLine[] = {
    PD_PEN,
    PD_BACKGROUND,
    PD_HANDLING,
};
constexpr AttributeInfo kRectangle[] = {PD_BRUSH, PD_PEN, PD_BACKGROUND, PD_HANDLING};
constexpr AttributeInfo kRoundRectangle[] = {
    PD_BRUSH,      PD_PEN,      {u"ellipseheight", K::Number, u"0", 0}, {u"ellipsewidth", K::Number, u"0", 0},
    PD_BACKGROUND, PD_HANDLING,
};
constexpr AttributeInfo kBitmap[] = {
    {u"filename", K::Text, u""},
    {u"invert", K::Number, u"0", 0, 1},
    {u"border", K::Number, u"0", 0, 6},
    PD_BACKGROUND,
    PD_HANDLING,
};
constexpr AttributeInfo kButton[] = {
    {u"text", K::Text, u""},
    {u"filename", K::Text, u""},
    {u"action", K::Number, u"0"},
    {u"border", K::Number, u"0", 0, 6},
    {u"color", K::Number, u"0", 0, kColorMax},
    {u"vtextalign", K::Number, u"0", 0, 3},
    {u"htextalign", K::Number, u"0", 0, 3},
    PD_FONT,
    PD_BACKGROUND,
    PD_HANDLING,
};
constexpr AttributeInfo kGroupBox[] = {
    {u"text", K::Text, u"none"},
    {u"border", K::Number, u"0", 0, 6},
    {u"color", K::Number, u"0", 0, kColorMax},
    PD_FONT,
    PD_BACKGROUND,
    PD_HANDLING,
};
// Shared by graph, ole and report through kTypes, and by tableblob through object_attributes.
constexpr AttributeInfo kOpaque[] = {
    {u"border", K::Number, u"0", 0, 6},
    PD_BACKGROUND,
    PD_HANDLING,
};

// The range of units is 0 to 0, so any other number is refused.
constexpr AttributeInfo kReport[] = {
    {u"processing", K::Number, u"0", 0, 3},
    {u"units", K::Number, u"0", 0, 0},
    {u"color", K::Number, u"16777215", 0, kColorMax},
    {u"print.paper.size", K::Number, u"0", 0, 32767},
    {u"print.paper.source", K::Number, u"0", 0, 32767},
    {u"print.orientation", K::Number, u"0", 0, 2},
    {u"print.margin.left", K::Number, u"110", 0},
    {u"print.margin.right", K::Number, u"110", 0},
    {u"print.margin.top", K::Number, u"96", 0},
    {u"print.margin.bottom", K::Number, u"96", 0},
    {u"zoom", K::Number, u"100", 1, 1000},
};
// The empty default of color is distinct from 0, which is itself a color within the range. It is
// not a number, so settle_value would refuse it as a value.
constexpr AttributeInfo kBand[] = {
    {u"height", K::Number, u"0", 0},
    {u"color", K::Number, u"", 0, kColorMax},
    {u"pointer", K::Text, u""},
};
constexpr AttributeInfo kGroup[] = {
    {u"level", K::Number, u"1", 1, 9999},
    {u"header.height", K::Number, u"0", 0},
    {u"trailer.height", K::Number, u"0", 0},
    {u"by", K::Word, u""},
    {u"header.color", K::Number, u"", 0, kColorMax},
    {u"trailer.color", K::Number, u"", 0, kColorMax},
    {u"sort", K::Text, u""},
};
constexpr AttributeInfo kTableColumn[] = {
    {u"type", K::Word, u""},
    {u"name", K::Word, u""},
    {u"dbname", K::Text, u""},
};
constexpr AttributeInfo kTable[] = {
    {u"retrieve", K::Text, u""},
    {u"filter", K::Text, u""},
    {u"sort", K::Text, u""},
};

// The span only points at one of the constant tables above and owns nothing.
struct TypeEntry {
    std::u16string_view word;
    std::span<const AttributeInfo> infos;
};

// A type's position here is its row in ObjectInfoTable. tableblob is deliberately not in the list:
// it gets the position after the last one, 13, and the functions below handle it by name. A new
// type needs the array's size raised as well.
constexpr std::array<TypeEntry, 13> kTypes = {{
    {u"text", kText},
    {u"column", kColumn},
    {u"compute", kCompute},
    {u"line", kLine},
    {u"rectangle", kRectangle},
    {u"ellipse", kRectangle},
    {u"roundrectangle", kRoundRectangle},
    {u"bitmap", kBitmap},
    {u"button", kButton},
    {u"groupbox", kGroupBox},
    {u"graph", kOpaque},
    {u"ole", kOpaque},
    {u"report", kOpaque},
}};

// A hash of the short keys: their length and three 4-unit words (start, middle, end) where they are long enough.
std::uint64_t key_hash(std::u16string_view s) noexcept {
    const std::size_t n = s.size();
    std::uint64_t h = n * 0x9E3779B97F4A7C15ull;
    // Fewer than four units are hashed one by one, because an eight-byte read would run past the
    // end of the key.
    if (n < 4) {
        for (char16_t c : s) h = (h ^ c) * 1099511628211ull;
    } else {
        std::uint64_t first = 0;
        std::uint64_t middle = 0;
        std::uint64_t last = 0;
        // memcpy reads four UTF-16 units without needing them aligned. The three words may overlap
        // but stay inside the key: at length 5 they start at units 0, 0 and 1, at length 4 all at
        // 0.
        std::memcpy(&first, s.data(), sizeof first);
        std::memcpy(&middle, s.data() + n / 2 - 2, sizeof middle);
        std::memcpy(&last, s.data() + n - 4, sizeof last);
        h ^= first * 0xC2B2AE3D27D4EB4Full ^ middle * 0x165667B19E3779F9ull ^ last * 0xD6E8FEB86659FD93ull;
    }
    // The table uses only the lowest ten bits of the hash, while the multiplications gather their
    // mixing in the high ones; the shifts bring it down.
    return h ^ (h >> 29) ^ (h >> 43);
}

// Every key the engine knows, once, with an open-addressing table over them. Built once, read-only after.
class KnownKeys {
public:
    KnownKeys() {
        auto add = [&](std::span<const AttributeInfo> infos) {
            for (const auto& s : infos) {
                // A pattern such as "edit.*" is not a key in itself. Keys that only a pattern
                // covers stay unknown here, unless listed below, and are searched for directly.
                if (!s.key.ends_with(u".*")) add_key(s.key);
            }
        };
        for (const auto& t : kTypes) add(t.infos);
        // kLeading is left out because kLeadingColumn already holds all of its keys.
        for (auto infos : {std::span<const AttributeInfo>(kLeadingColumn), std::span<const AttributeInfo>(kLeadingLine),
                           std::span<const AttributeInfo>(kReport), std::span<const AttributeInfo>(kBand),
                           std::span<const AttributeInfo>(kGroup), std::span<const AttributeInfo>(kTableColumn),
                           std::span<const AttributeInfo>(kTable)})
            add(infos);
        // No table lists these by exact name. Being known only gives them an index: ddlb.limit
        // still resolves to the ddlb.* entry of a column, while initial resolves to null for every
        // object type.
        for (std::u16string_view extra : {u"initial", u"values", u"key", u"update", u"updatewhereclause", u"dataobject",
                                          u"ddlb.limit", u"ddlb.allowedit", u"edit.focusrectangle"})
            add_key(extra);
        // The slots are filled only after the last key is added, as they hold positions in keys_.
        slots_.assign(kSlots, kEmpty);
        for (std::uint16_t i = 0; i < count_; ++i) {
            // kSlots is a power of two, so the mask works as a remainder. A taken slot sends the
            // key to the next one, wrapping at the end.
            std::size_t at = static_cast<std::size_t>(key_hash(keys_[i])) & (kSlots - 1);
            while (slots_[at] != kEmpty) at = (at + 1) & (kSlots - 1);
            slots_[at] = i;
        }
    }

    // Answers a pointer into keys_, not a copy: that address is the key's identity, from which
    // index_of gets its position. Null means the key is unknown.
    const std::u16string_view* find(std::u16string_view key) const {
        // Rejects many foreign keys, the empty one included, before any hashing.
        if (key.size() < shortest_ || key.size() > longest_) return nullptr;
        std::size_t at = static_cast<std::size_t>(key_hash(key)) & (kSlots - 1);
        // An empty slot ends the search, since a key would have been put there at the latest. This
        // holds because no key is ever removed, and the loop ends because the table is never full.
        while (slots_[at] != kEmpty) {
            const std::u16string_view& k = keys_[slots_[at]];
            if (same_text(k, key)) return &k;
            at = (at + 1) & (kSlots - 1);
        }
        return nullptr;
    }

    /// The position of a key this table answered, in 0 .. size().
    std::size_t index_of(const std::u16string_view* known) const {
        // Plain pointer subtraction, so the argument must come from find; the address of an equal
        // text elsewhere gives a meaningless index.
        return static_cast<std::size_t>(known - keys_.data());
    }
    std::size_t size() const { return count_; }
    const std::u16string_view& key(std::size_t i) const { return keys_[i]; }

    static constexpr std::size_t kCapacity = kKnownKeyCapacity;

private:
    static constexpr std::size_t kSlots = 1024;  // a power of two, a quarter filled at most
    // Marks a free slot, so no key may ever have this index.
    static constexpr std::uint16_t kEmpty = 0xFFFF;

    // Many tables share keys such as border or pointer, so a repeated key is skipped and keeps its
    // first index. The views are not copied; they refer to string literals, which live as long as
    // the program.
    void add_key(std::u16string_view key) {
        for (std::uint16_t i = 0; i < count_; ++i) {
            if (keys_[i] == key) return;
        }
        // Thrown while the table is being built, so too many keys show on the first lookup rather
        // than as a write past the array.
        if (count_ == kCapacity) throw std::logic_error("too many known attribute keys");
        keys_[count_++] = key;
        shortest_ = std::min(shortest_, key.size());
        longest_ = std::max(longest_, key.size());
    }

    // A fixed array inside an object that never moves, which keeps the pointers given out by find
    // valid.
    std::array<std::u16string_view, kCapacity> keys_{};
    std::uint16_t count_ = 0;
    // Starts at the largest value, so the first key added sets it.
    std::size_t shortest_ = SIZE_MAX;
    std::size_t longest_ = 0;
    std::vector<std::uint16_t> slots_;
};

// The language runs the initialization of a local static once, even when several threads arrive
// together; after that the table is only read.
const KnownKeys& known_keys() {
    static const KnownKeys keys;
    return keys;
}

// The position of an object type in kTypes, kTypes.size() for tableblob, or -1.
std::ptrdiff_t type_index(std::u16string_view word) {
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        if (kTypes[i].word == word) return static_cast<std::ptrdiff_t>(i);
    }
    // The size of kTypes, 13, selects the extra last row of ObjectInfoTable.
    return word == u"tableblob" ? static_cast<std::ptrdiff_t>(kTypes.size()) : -1;
}

// Declared early because the table's constructor calls it; it is defined further down, after
// find_info.
const AttributeInfo* search_object_info(std::u16string_view word, std::u16string_view key);

// find_object_info of every object type and every known key, worked out once.
class ObjectInfoTable {
public:
    ObjectInfoTable() {
        const KnownKeys& keys = known_keys();
        // Runs up to and including kTypes.size(), so the last round fills the row of tableblob. A
        // null stored here is an answer too: the type does not have that key.
        for (std::size_t t = 0; t <= kTypes.size(); ++t) {
            const std::u16string_view word = t < kTypes.size() ? kTypes[t].word : u"tableblob";
            for (std::size_t k = 0; k < keys.size(); ++k) infos_[t][k] = search_object_info(word, keys.key(k));
        }
    }
    // Checks no bounds: the type must be a position from type_index that is not -1, and the key an
    // index from KnownKeys.
    const AttributeInfo* at(std::size_t type, std::size_t key) const { return infos_[type][key]; }

private:
    // One column for each possible key; those past the number of keys in use stay null.
    std::array<std::array<const AttributeInfo*, KnownKeys::kCapacity>, kTypes.size() + 1> infos_{};
};

const ObjectInfoTable& object_info_table() {
    static const ObjectInfoTable table;
    return table;
}

}  // namespace

// Null for an unknown key. The pointer stays valid and is what known_key_index and
// find_known_object_info need.
const std::u16string_view* known_key(std::u16string_view key) { return known_keys().find(key); }

// Takes only a non-null pointer obtained from known_key.
std::size_t known_key_index(const std::u16string_view* known) { return known_keys().index_of(known); }

bool is_opaque_type(std::u16string_view word) {
    return word == u"graph" || word == u"ole" || word == u"report" || word == u"tableblob";
}

bool is_object_type(std::u16string_view word) {
    if (word == u"tableblob") return true;
    for (const auto& t : kTypes) {
        if (t.word == word) return true;
    }
    return false;
}

// An unknown word gets an empty span, in which find_info finds nothing.
std::span<const AttributeInfo> object_attributes(std::u16string_view word) {
    for (const auto& t : kTypes) {
        if (t.word == word) return t.infos;
    }
    if (word == u"tableblob") return kOpaque;
    return {};
}

// Any word other than line and column gets the common place and box attributes, even one that is
// no object type. A caller that must tell such words apart needs is_object_type.
std::span<const AttributeInfo> leading_attributes(std::u16string_view word) {
    if (word == u"line") return kLeadingLine;
    if (word == u"column") return kLeadingColumn;
    return kLeading;
}

std::span<const AttributeInfo> report_attributes() { return kReport; }
std::span<const AttributeInfo> band_attributes() { return kBand; }
std::span<const AttributeInfo> group_attributes() { return kGroup; }
std::span<const AttributeInfo> column_attributes() { return kTableColumn; }
std::span<const AttributeInfo> table_attributes() { return kTable; }

// Two passes make an exact name win over a pattern wherever each stands in the table. The answer
// points into the span's own entries, so it lives as long as they do.
const AttributeInfo* find_info(std::span<const AttributeInfo> infos, std::u16string_view key) {
    for (const auto& s : infos) {
        if (s.key == key) return &s;
    }
    for (const auto& s : infos) {
        // "edit.*" has six units, and its prefix "edit." five. The key must be longer than the
        // prefix, so "edit.x" matches and "edit." alone does not.
        if (s.key.size() > 2 && s.key.ends_with(u".*") && key.size() > s.key.size() - 1 &&
            key.starts_with(s.key.substr(0, s.key.size() - 1)))
            return &s;
    }
    return nullptr;
}

namespace {

// The leading attributes come first, so their entry would win if both tables held the same key.
const AttributeInfo* search_object_info(std::u16string_view word, std::u16string_view key) {
    if (const AttributeInfo* s = find_info(leading_attributes(word), key)) return s;
    return find_info(object_attributes(word), key);
}

}  // namespace

// The matrix was filled by the same search that serves as the fallback, so both ways give the same
// answer; only the cost differs. A key like "edit.x" is not known and takes the fallback, which
// can still match a pattern.
const AttributeInfo* find_object_info(std::u16string_view word, std::u16string_view key) {
    const std::ptrdiff_t type = type_index(word);
    const std::u16string_view* known = type >= 0 ? known_key(key) : nullptr;
    if (!known) return search_object_info(word, key);
    return object_info_table().at(static_cast<std::size_t>(type), known_keys().index_of(known));
}

// The reference must be the very view that known_key points to, because its address is turned into
// an index. A copy with the same text will not do.
const AttributeInfo* find_known_object_info(std::u16string_view word, const std::u16string_view& known) {
    return find_known_object_info(type_index(word), word, known);
}

// Lets a caller work out the type once and reuse it for many keys in the overload below. The
// answer is -1 for a word that is no object type.
std::ptrdiff_t object_type_index(std::u16string_view word) { return type_index(word); }

const AttributeInfo* find_known_object_info(std::ptrdiff_t type, std::u16string_view word,
                                            const std::u16string_view& known) {
    // Without a row in the matrix the key is searched for by its text, so its address plays no
    // part here.
    if (type < 0) return search_object_info(word, known);
    return object_info_table().at(static_cast<std::size_t>(type), known_keys().index_of(&known));
}

// Compares whole keys exactly, so print.preview does not cover print.preview.zoom and each has its
// own entry. A key in capitals does not match.
bool is_display_only(std::u16string_view key) {
    return key == u"showdefinition" || key == u"selected.mouse" || key == u"grid.columnmove" || key == u"pointer" ||
           key == u"print.preview" || key == u"print.preview.rulers" || key == u"print.preview.zoom" ||
           key == u"horizontalscrollposition" || key == u"verticalscrollposition" || key == u"syntax.modified";
}

}  // namespace dw
