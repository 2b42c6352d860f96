// The layout model and its index of objects by name.
#include "platform/engine/layout/layout.h"

#include <algorithm>

#include "platform/engine/layout/attributes.h"

namespace dw {

std::u16string fold(std::u16string_view text) {
    std::u16string out(text);
    for (auto& c : out) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return out;
}

bool equals_folded(std::u16string_view text, std::u16string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != lower[i]) return false;
    }
    return true;
}

Key::Key(std::u16string_view key) : known_(known_key(key)) {
    if (!known_) owned_ = std::u16string(key);
}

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

Layout::Layout(const Layout& other)
    : report(other.report), header(other.header), summary(other.summary), footer(other.footer),
      detail(other.detail), table(other.table), groups(other.groups), extra(other.extra), rows(other.rows),
      has_data(other.has_data), trailing(other.trailing), preamble(other.preamble) {
    objects.reserve(other.objects.size());
    for (const auto& o : other.objects) objects.push_back(std::make_unique<LayoutObject>(*o));
    rebuild_index();
}

Layout& Layout::operator=(const Layout& other) {
    if (this != &other) {
        Layout copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Layout::rebuild_index() {
    index_.clear();
    for (const auto& o : objects) {
        if (o->known) index_.emplace(fold(o->name.view()), o.get());
    }
}

LayoutObject* Layout::find_object(std::u16string_view name) {
    auto it = index_.find(fold(name));
    return it == index_.end() ? nullptr : it->second;
}

const LayoutObject* Layout::find_object(std::u16string_view name) const {
    auto it = index_.find(fold(name));
    return it == index_.end() ? nullptr : it->second;
}

std::ptrdiff_t Layout::index_of(const LayoutObject* object) const {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].get() == object) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

bool Layout::add_object(std::unique_ptr<LayoutObject> object) {
    if (object->known) {
        auto [it, inserted] = index_.emplace(fold(object->name.view()), object.get());
        if (!inserted) return false;
    }
    objects.push_back(std::move(object));
    return true;
}

void Layout::insert_object(std::size_t position, std::unique_ptr<LayoutObject> object) {
    if (object->known) index_[fold(object->name.view())] = object.get();
    position = std::min(position, objects.size());
    objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(position), std::move(object));
}

std::unique_ptr<LayoutObject> Layout::remove_object(const LayoutObject* object) {
    const std::ptrdiff_t i = index_of(object);
    if (i < 0) return nullptr;
    std::unique_ptr<LayoutObject> taken = std::move(objects[static_cast<std::size_t>(i)]);
    objects.erase(objects.begin() + i);
    if (taken->known) index_.erase(fold(taken->name.view()));
    return taken;
}

int level_of(const Clause& group) {
    const Attribute* a = group.find(u"level");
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

const Clause* Layout::group(int level) const { return const_cast<Layout*>(this)->group(level); }

Clause* Layout::band(std::u16string_view name) {
    if (equals_folded(name, u"header")) return &header;
    if (equals_folded(name, u"summary")) return &summary;
    if (equals_folded(name, u"footer")) return &footer;
    if (equals_folded(name, u"detail")) return &detail;
    return nullptr;
}

const Clause* Layout::band(std::u16string_view name) const { return const_cast<Layout*>(this)->band(name); }

}  // namespace dw
