// The layout model and its index of objects by name.
#include "platform/engine/layout/layout.h"

#include <algorithm>
#include <new>

#include "platform/engine/layout/attributes.h"
#include "platform/runtime/value/ascii.h"

namespace dw {

// Holds a layout in memory and keeps its objects findable both by name and by stacking position.
// The `objects` deque owns the objects, while `index_` holds plain pointers to those marked
// `known`, so each add, insert or removal has to update the two together. These edits also move
// `hint_`, the place where `index_of` starts its search. Clauses are simpler: their attributes sit
// in a list that is scanned from the front by key.
std::u16string fold(std::u16string_view text) { return rt::ascii_folded(text); }

// Only `text` is folded, so a capital letter in `lower` never matches an ASCII letter. No folded
// copy is built, unlike with `fold`.
bool equals_folded(std::u16string_view text, std::u16string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (rt::ascii_lower(text[i]) != lower[i]) return false;
    }
    return true;
}

Key::Key(std::u16string_view key) {
    if (const std::u16string_view* known = known_key(key)) {
        bits_ = reinterpret_cast<std::uintptr_t>(known);
    } else {
        own(key);
    }
}

Key& Key::operator=(const Key& other) {
    // The copy is made before this key gives anything up, so a failed allocation leaves it
    // unchanged.
    if (this != &other) {
        Key copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Key::own(std::u16string_view key) {
    // One block: the view, then the text it points at.
    void* block = ::operator new(sizeof(std::u16string_view) + key.size() * sizeof(char16_t));
    auto* chars = reinterpret_cast<char16_t*>(static_cast<std::u16string_view*>(block) + 1);
    std::copy(key.begin(), key.end(), chars);
    auto* text = new (block) std::u16string_view(chars, key.size());
    // The low bit is free to mark ownership because a block from `operator new` is aligned to more
    // than one byte. It must be masked off again before the address is used or freed.
    bits_ = reinterpret_cast<std::uintptr_t>(text) | kOwnedBit;
}

void Key::release() noexcept {
    if (owned()) ::operator delete(reinterpret_cast<void*>(bits_ & ~kOwnedBit));
    bits_ = 0;
}

// A linear scan: if a key occurs twice, the first one is found, changed and erased.
const Attribute* Clause::find(std::u16string_view key) const {
    for (const auto& a : attributes) {
        if (a.key == key) return &a;
    }
    return nullptr;
}

Attribute* Clause::find(std::u16string_view key) {
    for (auto& a : attributes) {
        if (a.key == key) return &a;
    }
    return nullptr;
}

std::optional<rt::String> Clause::get(std::u16string_view key) const {
    if (const Attribute* a = find(key)) return a->value;
    return std::nullopt;
}

// An attribute already present keeps its place in the list, which is also the order of writing.
// Its items go, since they belonged to the old value.
void Clause::set(std::u16string_view key, rt::String value, ValueForm form) {
    if (Attribute* a = find(key)) {
        a->value = std::move(value);
        a->form = form;
        a->items.clear();
        return;
    }
    attributes.push_back(Attribute{Key(key), std::move(value), form, {}});
}

bool Clause::erase(std::u16string_view key) {
    auto it = std::find_if(attributes.begin(), attributes.end(), [&](const Attribute& a) { return a.key == key; });
    if (it == attributes.end()) return false;
    attributes.erase(it);
    return true;
}

Layout::Layout() {
    report.word = u"datawindow";
    header.word = u"header";
    summary.word = u"summary";
    footer.word = u"footer";
    detail.word = u"detail";
    table.word = u"table";
}

// Objects are cloned one by one because the deque owns them. The index is rebuilt rather than
// copied, as its pointers would lead to the other layout's objects. `hint_` starts again at 0.
Layout::Layout(const Layout& other)
    : report(other.report),
      header(other.header),
      summary(other.summary),
      footer(other.footer),
      detail(other.detail),
      table(other.table),
      groups(other.groups),
      extra(other.extra),
      rows(other.rows),
      has_data(other.has_data),
      trailing(other.trailing),
      preamble(other.preamble) {
    for (const auto& o : other.objects) objects.push_back(std::make_unique<LayoutObject>(*o));
    rebuild_index();
}

Layout& Layout::operator=(const Layout& other) {
    if (this != &other) {
        // The finished copy is moved in. Its objects stay at their heap addresses, so the pointers
        // in the moved index remain valid.
        Layout copy(other);
        *this = std::move(copy);
    }
    return *this;
}

namespace {

// FNV-1a over the name with ASCII letters folded to lower case.
std::uint64_t folded_hash(std::u16string_view name) {
    std::uint64_t h = 1469598103934665603ull;
    for (char16_t c : name) h = (h ^ rt::ascii_lower(c)) * 1099511628211ull;
    // The slot is taken from the low bits, which alone mix poorly: every bit is mixed into them.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

}  // namespace

// Answers the slot holding the name, or the free slot where it would go. The table must not be
// empty, and at least one slot must be free or the probing would not end. Names are read through
// the stored pointers, so an indexed object must stay alive and keep its name until its entry is
// erased.
std::size_t Layout::NameIndex::locate(std::u16string_view name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = static_cast<std::size_t>(hash) & mask;
    while (slots_[at].object && !(slots_[at].hash == hash && rt::ascii_equal(name, slots_[at].object->name.view())))
        at = (at + 1) & mask;
    return at;
}

LayoutObject* Layout::NameIndex::find(std::u16string_view name) const {
    if (count_ == 0) return nullptr;
    return slots_[locate(name, folded_hash(name))].object;
}

bool Layout::NameIndex::insert(std::u16string_view name, LayoutObject* object, bool replace) {
    // Growing first keeps the table at most half full: with 16 slots, the ninth name gives 18 > 16
    // and doubles it to 32. An empty table gets its first 16 slots here too.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    const std::uint64_t hash = folded_hash(name);
    Slot& slot = slots_[locate(name, hash)];
    if (slot.object) {
        if (replace) slot.object = object;
        return replace;
    }
    slot.hash = hash;
    slot.object = object;
    ++count_;
    return true;
}

void Layout::NameIndex::erase(std::u16string_view name) {
    if (count_ == 0) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = locate(name, folded_hash(name));
    if (!slots_[hole].object) return;
    // Shifts back the entries after the hole that would no longer be found past it.
    for (std::size_t at = (hole + 1) & mask; slots_[at].object; at = (at + 1) & mask) {
        const std::size_t home = static_cast<std::size_t>(slots_[at].hash) & mask;
        // An entry moves back when its home slot is not after the hole. With the hole at 4, an
        // entry at 5 whose home is 3 moves (2 >= 1), but one whose home is 5 stays (0 < 1). The
        // mask keeps these distances right across the end of the table.
        if (((at - home) & mask) >= ((at - hole) & mask)) {
            slots_[hole] = slots_[at];
            hole = at;
        }
    }
    slots_[hole] = Slot{};
    --count_;
}

void Layout::NameIndex::clear() {
    slots_.clear();
    count_ = 0;
}

void Layout::NameIndex::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.clear();
    slots_.resize(old.empty() ? 16 : old.size() * 2);
    const std::size_t mask = slots_.size() - 1;
    for (auto& slot : old) {
        if (!slot.object) continue;
        // The stored hash is enough to place an entry again; names need no comparing, since the
        // old entries are all different.
        std::size_t at = static_cast<std::size_t>(slot.hash) & mask;
        while (slots_[at].object) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

void Layout::rebuild_index() {
    index_.clear();
    for (const auto& o : objects) {
        // With equal names, the object furthest back in the stacking order keeps the entry.
        if (o->known) index_.insert(o->name.view(), o.get(), false);
    }
}

LayoutObject* Layout::find_object(std::u16string_view name) { return index_.find(name); }

const LayoutObject* Layout::find_object(std::u16string_view name) const { return index_.find(name); }

std::ptrdiff_t Layout::index_of(const LayoutObject* object) const {
    const std::size_t n = objects.size();
    if (n == 0) return -1;
    // Outwards from the last change, alternately after and before it, wrapping round the ends: after a
    // move to the front the next object wanted is often the first one.
    const std::size_t start = std::min(hint_, n - 1);
    // Going to n / 2 on both sides reaches every position: with n = 5 and start = 1 the order is
    // 1, 2, 0, 3, 4, with some visited twice.
    for (std::size_t d = 0; d <= n / 2; ++d) {
        const std::size_t after = (start + d) % n;
        if (objects[after].get() == object) return static_cast<std::ptrdiff_t>(after);
        const std::size_t before = (start + n - d) % n;
        if (objects[before].get() == object) return static_cast<std::ptrdiff_t>(before);
    }
    return -1;
}

bool Layout::add_object(std::unique_ptr<LayoutObject> object) {
    // The name is claimed first, so a taken one leaves `objects` untouched; the rejected object is
    // destroyed with the parameter. Objects not `known` skip the index and cannot be found by
    // name.
    if (object->known && !index_.insert(object->name.view(), object.get(), false)) return false;
    objects.push_back(std::move(object));
    hint_ = objects.size() - 1;
    return true;
}

void Layout::insert_object(std::size_t position, std::unique_ptr<LayoutObject> object) {
    if (object->known) index_.insert(object->name.view(), object.get(), true);
    // A position past the end appends.
    position = std::min(position, objects.size());
    objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(position), std::move(object));
    hint_ = position;
}

std::unique_ptr<LayoutObject> Layout::remove_object(const LayoutObject* object) {
    const std::ptrdiff_t i = index_of(object);
    if (i < 0) return nullptr;
    std::unique_ptr<LayoutObject> taken = std::move(objects[static_cast<std::size_t>(i)]);
    objects.erase(objects.begin() + i);
    // `taken` still owns the object here, which the index needs in order to compare its name.
    if (taken->known) index_.erase(taken->name.view());
    hint_ = static_cast<std::size_t>(i);
    return taken;
}

std::vector<Layout::Removed> Layout::remove_objects(const std::vector<const LayoutObject*>& batch) {
    std::vector<std::size_t> at;
    at.reserve(batch.size());
    // This loop only looks positions up, so an object that is missing or listed twice ends the
    // call before anything is taken.
    for (const LayoutObject* o : batch) {
        const std::ptrdiff_t i = index_of(o);
        if (i < 0 || std::find(at.begin(), at.end(), static_cast<std::size_t>(i)) != at.end()) return {};
        at.push_back(static_cast<std::size_t>(i));
        hint_ = static_cast<std::size_t>(i);
    }
    std::vector<Removed> out(batch.size());
    std::size_t first = objects.size();
    for (std::size_t k = 0; k < batch.size(); ++k) {
        std::size_t position = at[k];
        // Each earlier removal from a lower position shifts this one down by one. For objects at
        // 5, 2 and 7, taken in that order, the recorded positions are 5, 2 and 5.
        for (std::size_t j = 0; j < k; ++j) {
            if (at[j] < at[k]) --position;
        }
        out[k].position = position;
        out[k].object = std::move(objects[at[k]]);
        first = std::min(first, at[k]);
    }
    // One pass closes the gaps the taken objects left.
    std::size_t to = first;
    for (std::size_t from = first; from < objects.size(); ++from) {
        // Taken objects left null pointers behind, which mark the gaps; the others slide forward
        // in their old order.
        if (objects[from]) objects[to++] = std::move(objects[from]);
    }
    objects.resize(to);
    for (const auto& r : out) {
        if (r.object->known) index_.erase(r.object->name.view());
    }
    hint_ = first;
    return out;
}

int level_of(const Clause& group) {
    const Attribute* a = group.find(u"level");
    // Four digits at most keep the level within 9999, so the sum below cannot overflow. "12"
    // becomes 1, then 12; a sign or a space gives -1.
    if (!a || a->value.empty() || a->value.size() > 4) return -1;
    int level = 0;
    for (char16_t c : a->value.view()) {
        if (c < u'0' || c > u'9') return -1;
        level = level * 10 + (c - u'0');
    }
    return level;
}

Clause* Layout::group(int level) {
    for (auto& g : groups) {
        if (level_of(g) == level) return &g;
    }
    return nullptr;
}

// The cast only shares the search: the other overload changes nothing, and the result is const
// again.
const Clause* Layout::group(int level) const { return const_cast<Layout*>(this)->group(level); }

// Answers one of the layout's own members, so a plain band is found even when it has no
// attributes.
Clause* Layout::band(std::u16string_view name) {
    if (equals_folded(name, u"header")) return &header;
    if (equals_folded(name, u"summary")) return &summary;
    if (equals_folded(name, u"footer")) return &footer;
    if (equals_folded(name, u"detail")) return &detail;
    return nullptr;
}

const Clause* Layout::band(std::u16string_view name) const { return const_cast<Layout*>(this)->band(name); }

}  // namespace dw
