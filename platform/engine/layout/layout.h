// The layout model: the clauses of a layout text as attribute lists, with an index of the objects by name.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/value/string.h"

namespace dw {

/// How a value stood in the text; the serialiser writes known attributes in their own form.
/// Raw holds a parenthesised value the engine does not interpret, kept exactly as written.
enum class ValueForm : std::uint8_t { Bare, Quoted, List, Raw };

/// True when two texts hold the same units; compares four units at a time.
inline bool same_text(std::u16string_view a, std::u16string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char16_t* p = a.data();
    const char16_t* q = b.data();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, p + i, sizeof x);
        std::memcpy(&y, q + i, sizeof y);
        if (x != y) return false;
    }
    for (; i < n; ++i) {
        if (p[i] != q[i]) return false;
    }
    return true;
}

/// An attribute key in lower case. The keys the engine knows share one static text and compare by address;
/// others own a copy of their text. One pointer wide, so that attribute lists stay compact.
class Key {
public:
    Key() = default;
    Key(std::u16string_view key);                                      // NOLINT: keys convert implicitly
    Key(const char16_t* key) : Key(std::u16string_view(key)) {}        // NOLINT
    Key(const std::u16string& key) : Key(std::u16string_view(key)) {}  // NOLINT
    Key(const Key& other) {
        if (other.owned()) {
            own(other.view());
        } else {
            bits_ = other.bits_;
        }
    }
    Key(Key&& other) noexcept : bits_(other.bits_) { other.bits_ = 0; }
    /// The key of a static text `known_key` answered.
    static Key of_known(const std::u16string_view* known) {
        Key k;
        k.bits_ = reinterpret_cast<std::uintptr_t>(known);
        return k;
    }
    Key& operator=(const Key& other);
    Key& operator=(Key&& other) noexcept {
        if (this != &other) {
            if (owned()) release();
            bits_ = other.bits_;
            other.bits_ = 0;
        }
        return *this;
    }
    ~Key() {
        if (owned()) release();
    }

    std::u16string_view view() const {
        const auto* text = reinterpret_cast<const std::u16string_view*>(bits_ & ~kOwnedBit);
        return text ? *text : std::u16string_view();
    }
    operator std::u16string_view() const { return view(); }  // NOLINT
    std::size_t size() const { return view().size(); }
    char16_t operator[](std::size_t i) const { return view()[i]; }
    bool starts_with(std::u16string_view p) const { return view().starts_with(p); }
    bool ends_with(std::u16string_view p) const { return view().ends_with(p); }
    /// The static text of a key the engine knows (the one `known_key` answers), or nullptr.
    const std::u16string_view* known() const {
        return owned() ? nullptr : reinterpret_cast<const std::u16string_view*>(bits_);
    }
    friend bool operator==(const Key& a, const Key& b) {
        if (a.bits_ == b.bits_) return true;
        if (!a.owned() && !b.owned() && a.bits_ != 0 && b.bits_ != 0) return false;  // two different known keys
        return same_text(a.view(), b.view());
    }
    friend bool operator==(const Key& a, std::u16string_view b) { return same_text(a.view(), b); }
    friend bool operator==(const Key& a, const char16_t* b) { return a.view() == std::u16string_view(b); }

private:
    static constexpr std::uintptr_t kOwnedBit = 1;
    bool owned() const { return (bits_ & kOwnedBit) != 0; }
    void own(std::u16string_view key);
    void release() noexcept;

    // The address of a static known key, or of an owned block (a view followed by its text) with the low bit set.
    std::uintptr_t bits_ = 0;
};

/// One attribute of a clause: its key (lower case), its unescaped value, and for lists their items.
struct Attribute {
    Key key;
    rt::String value;
    ValueForm form = ValueForm::Bare;
    std::vector<rt::String> items;  // by=( ... ) lists
};

/// One clause `word( attributes )`; table columns are clauses nested in the table clause.
struct Clause {
    std::u16string word;  // lower case type word
    std::vector<Attribute> attributes;
    std::vector<Clause> columns;  // the table clause's column=( ... ) entries, in order

    const Attribute* find(std::u16string_view key) const;
    Attribute* find(std::u16string_view key);
    /// The value of an attribute, or nothing when the clause does not set it.
    std::optional<rt::String> get(std::u16string_view key) const;
    /// Sets (or adds at the end) an attribute.
    void set(std::u16string_view key, rt::String value, ValueForm form = ValueForm::Bare);
    bool erase(std::u16string_view key);
};

/// An object of a band or layer: text, column, compute, line, ... (the clause word is its type).
struct LayoutObject {
    Clause clause;
    rt::String name;
    bool known = true;  // false for clauses of a word the engine does not know: kept and written back
};

/// A whole layout.
class Layout {
public:
    Layout();
    Layout(const Layout& other);
    Layout& operator=(const Layout& other);
    Layout(Layout&&) noexcept = default;
    Layout& operator=(Layout&&) noexcept = default;
    ~Layout() = default;

    Clause report;  // datawindow( ... )
    Clause header, summary, footer, detail;
    Clause table;
    std::vector<Clause> groups;                         // ascending level
    std::vector<Clause> extra;                          // unknown clauses met before the objects
    std::deque<std::unique_ptr<LayoutObject>> objects;  // stacking order, back to front (cheap at both ends)
    std::vector<std::vector<rt::String>> rows;          // stored data( rows, one value per table column
    bool has_data = false;
    std::vector<Clause> trailing;  // unknown clauses after the data
    std::u16string preamble;       // a leading "release N;" statement, kept as written

    /// The object of a name (ASCII-case-insensitive), or nullptr.
    LayoutObject* find_object(std::u16string_view name);
    const LayoutObject* find_object(std::u16string_view name) const;
    /// Position of an object in the stacking order, or -1.
    std::ptrdiff_t index_of(const LayoutObject* object) const;
    /// Appends an object (front of the stacking order) and indexes it; false when its name is taken.
    bool add_object(std::unique_ptr<LayoutObject> object);
    /// Inserts an object at a stacking position and indexes it.
    void insert_object(std::size_t position, std::unique_ptr<LayoutObject> object);
    /// Takes an object out of the layout.
    std::unique_ptr<LayoutObject> remove_object(const LayoutObject* object);
    /// An object taken out, with the position it had when the ones before it in the batch were already out.
    struct Removed {
        std::unique_ptr<LayoutObject> object;
        std::size_t position = 0;
    };
    /// Takes several distinct objects out in one pass, as removing them one by one in this order would;
    /// nothing is taken when one of them is not in the layout.
    std::vector<Removed> remove_objects(const std::vector<const LayoutObject*>& batch);

    /// The group clause of a level, or nullptr.
    Clause* group(int level);
    const Clause* group(int level) const;
    /// The clause of a plain band ("header", "summary", "footer", "detail"); nullptr for other names.
    Clause* band(std::u16string_view name);
    const Clause* band(std::u16string_view name) const;

private:
    // Objects by folded name: open addressing with linear probing; a slot holds the hash of the folded name
    // and the object, whose name is compared ignoring ASCII case.
    class NameIndex {
    public:
        LayoutObject* find(std::u16string_view name) const;
        /// Adds a name; an existing entry is replaced when `replace`, else kept and false answered.
        bool insert(std::u16string_view name, LayoutObject* object, bool replace);
        void erase(std::u16string_view name);
        void clear();

    private:
        struct Slot {
            std::uint64_t hash = 0;
            LayoutObject* object = nullptr;  // nullptr for a free slot
        };
        std::size_t locate(std::u16string_view name, std::uint64_t hash) const;
        void grow();

        std::vector<Slot> slots_;  // a power of two in size, at most half filled
        std::size_t count_ = 0;
    };

    void rebuild_index();
    NameIndex index_;
    // Where the stacking order last changed: look-ups of a position start there, since the objects an edit
    // touches (the designer's handles) tend to sit together.
    std::size_t hint_ = 0;
};

/// The level of a group clause, or -1 when it has no valid level.
int level_of(const Clause& group);
/// Folds ASCII letters to lower case.
std::u16string fold(std::u16string_view text);
/// True when the text equals `lower` ignoring ASCII case (`lower` given in lower case).
bool equals_folded(std::u16string_view text, std::u16string_view lower);

}  // namespace dw
