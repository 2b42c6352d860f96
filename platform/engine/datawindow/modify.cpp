// Modify: statements read first, then applied left to right with an undo journal, so that a refused text
// changes nothing.
#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/layout/attribute_value.h"
#include "platform/engine/layout/attributes.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/quote.h"
#include "platform/engine/syntax/reader.h"

namespace dw {
namespace {

using namespace std::string_view_literals;

struct Assignment {
    std::u16string target;  // folded
    std::u16string key;     // folded path after the target
    rt::String value;
    bool quoted = false;
};
struct Create {
    Clause clause;
};
struct Destroy {
    std::u16string name;
};
struct Statement {
    std::size_t start = 0;
    std::variant<Assignment, Create, Destroy> what;
};

// Reads every statement; a statement that does not read fails at its first character.
std::vector<Statement> read_statements(std::u16string_view text, ReadMemo& memo) {
    std::vector<Statement> out;
    Reader r(text, memo);
    while (true) {
        r.skip_space();
        if (r.at_end()) break;
        Statement st;
        st.start = r.position();
        try {
            const std::u16string word = fold(r.read_word());
            if (word.empty()) r.fail(st.start, kSyntaxMessage);
            if ((word == u"create"sv || word == u"destroy"sv) && is_space(r.peek())) {
                r.skip_space();
                const std::size_t at = r.position();
                std::u16string name = fold(r.read_word());
                if (word == u"destroy"sv && name == u"column"sv && is_space(r.peek())) {
                    r.skip_space();
                    name = fold(r.read_word());
                }
                if (name.empty()) r.fail(at, kSyntaxMessage);
                if (word == u"destroy"sv) {
                    st.what = Destroy{std::move(name)};
                } else {
                    r.expect(u'(');
                    Create c;
                    c.clause.word = std::move(name);
                    r.read_attributes(c.clause, false);
                    st.what = std::move(c);
                }
            } else {
                const std::size_t dot = word.find(u'.');
                if (dot == std::u16string::npos || dot == 0 || dot + 1 == word.size()) r.fail(st.start, kSyntaxMessage);
                r.skip_space();
                if (r.peek() != u'=') r.fail(st.start, kSyntaxMessage);
                r.seek(r.position() + 1);
                r.skip_space();
                Assignment a;
                a.target = word.substr(0, dot);
                a.key = word.substr(dot + 1);
                const char16_t c = r.peek();
                if (c == u'"' || c == u'\'') {
                    a.value = r.read_quoted();
                    a.quoted = true;
                } else {
                    const auto bare = r.read_bare(false);
                    if (bare.empty()) r.fail(st.start, kSyntaxMessage);
                    a.value = rt::String(bare);
                }
                st.what = std::move(a);
            }
        } catch (SyntaxError& e) {
            e.position = st.start;
            throw;
        }
        out.push_back(std::move(st));
    }
    return out;
}

bool parse_whole(std::u16string_view s, std::int64_t& n) {
    if (s.empty() || s.size() > 12) return false;
    std::size_t i = 0;
    bool negative = false;
    if (s[0] == u'-') {
        negative = true;
        i = 1;
        if (s.size() == 1) return false;
    }
    n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9') return false;
        n = n * 10 + (s[i] - u'0');
    }
    if (negative) n = -n;
    return true;
}

bool is_switch_word(std::u16string_view v) {
    return equals_folded(v, u"yes"sv) || equals_folded(v, u"no"sv) || equals_folded(v, u"true"sv) ||
           equals_folded(v, u"false"sv);
}

rt::String switch_value(std::u16string_view v) {
    return (equals_folded(v, u"yes"sv) || equals_folded(v, u"true"sv)) ? rt::String(u"yes"sv) : rt::String(u"no"sv);
}

// The keys of a column object that belong to its result-set column.
bool is_column_definition_key(std::u16string_view key) {
    return key == u"dbname"sv || key == u"initial"sv || key == u"values"sv || key == u"key"sv || key == u"update"sv ||
           key == u"updatewhereclause"sv || key == u"validation"sv || key == u"validationmsg"sv;
}

// "Line 1 Column N: MESSAGE", N counted in UTF-16 units of the whole text, line breaks included.
rt::String modify_message(std::size_t position, const rt::String& message) {
    const std::string head = "Line 1 Column " + std::to_string(position + 1) + ": ";
    return rt::String(std::u16string(head.begin(), head.end())) + message;
}

// The keys Modify treats apart, as the static texts known_key answers (nullptr for one the engine does not know).
struct SpecialKeys {
    const std::u16string_view* name = known_key(u"name"sv);
    const std::u16string_view* type = known_key(u"type"sv);
    const std::u16string_view* band = known_key(u"band"sv);
    const std::u16string_view* id = known_key(u"id"sv);
};

const SpecialKeys& special_keys() {
    static const SpecialKeys keys;
    return keys;
}

// True when a key is `text`, whose known_key answer is `known`: a known key has a single static text.
bool is_key(const Key& key, const std::u16string_view* known, std::u16string_view text) {
    return known ? key.known() == known : key == text;
}

const AttributeInfo kDisplaySwitch{u""sv, Kind::Switch, u"no"sv};
const AttributeInfo kDisplayText{u""sv, Kind::Text, u""sv};
const AttributeInfo kPreviewZoom{u""sv, Kind::Number, u"100"sv, 1, 1000};
const AttributeInfo kScroll{u""sv, Kind::Number, u"0"sv, 0};
const AttributeInfo kTableText{u""sv, Kind::Text, u""sv};
const AttributeInfo kFreeText{u""sv, Kind::Text, u""sv};

}  // namespace

// What Modify keeps from one call to the next, as the designer sends the same creates again and again: what the
// reader read last, and for each place of the object created last an attribute whose check depends on nothing
// but its type, key and value (not on bands, columns or expressions), with what the check made of it.
struct DataWindow::ModifyMemo {
    struct Checked {
        bool valid = false;
        std::ptrdiff_t type = -1;
        const std::u16string_view* key = nullptr;
        rt::String given;
        ValueForm given_form = ValueForm::Bare;
        rt::String value;  // when the check changed it
        bool changed = false;
        ValueForm form = ValueForm::Bare;
    };
    ReadMemo read;
    std::vector<Checked> checked;
};

class DataWindow::ModifyRun {
public:
    ModifyRun(DataWindow& dw, ModifyMemo& memo) : dw_(dw), layout_(*dw.layout_), memo_(memo), modified_(dw.modified_) {}

    // Applies every statement; on a refusal undoes what was done and throws.
    void apply(std::vector<Statement>& statements) {
        try {
            for (std::size_t i = 0; i < statements.size();) {
                auto& st = statements[i];
                position_ = st.start;
                if (auto* a = std::get_if<Assignment>(&st.what)) assign(*a);
                else if (auto* c = std::get_if<Create>(&st.what)) create(*c);
                else {
                    i = destroy_run(statements, i);
                    continue;
                }
                ++i;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    bool changed() const { return changed_; }
    bool modified() const { return modified_; }
    /// The value of the last Syntax.Modified switch of the run, if it had one.
    std::optional<bool> marked() const { return marked_; }

private:
    struct SetEntry {
        Clause* clause;
        std::u16string key;
        std::optional<Attribute> old;
    };
    struct DisplayEntry {
        std::u16string key;
        std::optional<rt::String> old;
    };
    struct CreateEntry {
        LayoutObject* object;
    };
    struct DestroyEntry {
        std::unique_ptr<LayoutObject> object;
        std::size_t position;
    };
    using Entry = std::variant<SetEntry, DisplayEntry, CreateEntry, DestroyEntry>;

    [[noreturn]] void refuse(const char16_t* message) const { throw SyntaxError{position_, message}; }

    void rollback() {
        for (auto it = journal_.rbegin(); it != journal_.rend(); ++it) {
            if (auto* s = std::get_if<SetEntry>(&*it)) {
                if (s->old) {
                    *s->clause->find(s->key) = *s->old;
                } else {
                    s->clause->erase(s->key);
                }
            } else if (auto* d = std::get_if<DisplayEntry>(&*it)) {
                if (d->old) {
                    dw_.display_->set(d->key, *d->old);
                } else {
                    auto& v = dw_.display_->values;
                    std::erase_if(v, [&](const auto& kv) { return kv.first == d->key; });
                }
            } else if (auto* c = std::get_if<CreateEntry>(&*it)) {
                layout_.remove_object(c->object);
            } else {
                auto& e = std::get<DestroyEntry>(*it);
                layout_.insert_object(e.position, std::move(e.object));
            }
        }
        journal_.clear();
    }

    // Sets an attribute of a clause, journalled; `persistent` marks the layout modified on a change.
    void set(Clause& clause, const Key& key, rt::String value, ValueForm form, bool persistent) {
        Attribute* a = clause.find(key.view());
        // The same value is no change, whether it stood bare or quoted.
        const auto plain = [](ValueForm f) { return f == ValueForm::Bare || f == ValueForm::Quoted; };
        if (a && a->value.same_as(value) && a->items.empty() && (a->form == form || (plain(a->form) && plain(form))))
            return;
        journal_.push_back(
            SetEntry{&clause, std::u16string(key.view()), a ? std::optional<Attribute>(*a) : std::nullopt});
        clause.set(key.view(), std::move(value), form);
        changed_ = true;
        if (persistent) modified_ = true;
    }

    // set, or for an object being created (not in the layout yet, so unjournalled) the change of its attribute;
    // `value` may be that attribute's own value.
    void store(Clause& clause, Attribute* created, const Key& key, rt::String& value, ValueForm form, bool persistent) {
        if (!created) {
            set(clause, key, std::move(value), form, persistent);
            return;
        }
        if (&created->value != &value) created->value = std::move(value);
        created->form = form;
    }

    void set_display(std::u16string_view key, rt::String value) {
        const rt::String* old = dw_.display_->find(key);
        journal_.push_back(DisplayEntry{std::u16string(key), old ? std::optional<rt::String>(*old) : std::nullopt});
        dw_.display_->set(key, std::move(value));
    }

    rt::String check(const AttributeInfo& info, rt::String value) const {
        check_in_place(info, value);
        return value;
    }

    // check for a value given to be changed where it stands.
    void check_in_place(const AttributeInfo& info, rt::String& value) const {
        bool expression = false;
        if (!settle_value(info, value, expression)) refuse(kValueMessage);
        // Only an expression, or a value with one after its default, can be faulty.
        if (!info.key.empty() && (expression || info.key == u"expression"sv)) {
            if (auto fault = dw_.expression_fault(info.key, value)) throw SyntaxError{position_, *fault};
        }
    }

    static ValueForm form_for(const AttributeInfo* info, bool quoted) {
        if (info && !info->key.ends_with(u".*"sv))
            return info->kind == Kind::Text ? ValueForm::Quoted : ValueForm::Bare;
        return quoted ? ValueForm::Quoted : ValueForm::Bare;
    }

    Clause* table_column_of(const LayoutObject& o) {
        std::int64_t id = 0;
        const auto v = o.clause.get(u"id"sv);
        if (!v || !parse_whole(v->view(), id) || id < 1 || static_cast<std::size_t>(id) > layout_.table.columns.size())
            return nullptr;
        return &layout_.table.columns[static_cast<std::size_t>(id - 1)];
    }

    // Checks and stores one attribute of an object. `created` is the attribute of an object being created, which
    // takes the checked value where it stands (and allows name); nullptr for an object in the layout.
    // `type` is the object_type_index of the object's type word.
    // `value` is taken over; for an object being created it may be the value of `created` itself.
    void set_object_attribute(LayoutObject& o, std::ptrdiff_t type, const Key& key, rt::String& value, bool quoted,
                              Attribute* created) {
        const bool creating = created != nullptr;
        const std::u16string& word = o.clause.word;
        const SpecialKeys& special = special_keys();
        // An object being created is stored unjournalled, so only a change of a placed object asks.
        const bool persistent = !creating && !dw_.is_transient(o.name.view());
        if (is_key(key, special.type, u"type"sv)) refuse(kValueMessage);
        if (is_key(key, special.name, u"name"sv)) {
            if (!creating) refuse(kValueMessage);  // renames go through create and destroy
            return;
        }
        const bool column = word == u"column"sv;
        if (column && is_column_definition_key(key) && !creating) {
            Clause* definition = table_column_of(o);
            if (!definition) refuse(kNoPropertyMessage);
            set(*definition, key, std::move(value), quoted ? ValueForm::Quoted : ValueForm::Bare, true);
            return;
        }
        const AttributeInfo* info =
            key.known() ? find_known_object_info(type, word, *key.known()) : find_object_info(word, key.view());
        if (!info) {
            if (!creating && !o.clause.find(key) && !is_opaque_type(word)) refuse(kNoPropertyMessage);
            store(o.clause, created, key, value, quoted ? ValueForm::Quoted : ValueForm::Bare, persistent);
            return;
        }
        check_in_place(*info, value);
        rt::String& v = value;
        if (is_key(key, special.band, u"band"sv)) {
            if (!is_band_of(layout_, v.view())) refuse(kValueMessage);
            const auto b = v.view();
            if (std::any_of(b.begin(), b.end(), [](char16_t ch) { return ch >= u'A' && ch <= u'Z'; }))
                v = rt::String(fold(b));
        }
        if (column && is_key(key, special.id, u"id"sv)) {
            std::int64_t id = 0;
            if (!parse_whole(v.view(), id) || id < 1 || static_cast<std::size_t>(id) > layout_.table.columns.size())
                refuse(kValueMessage);
        }
        store(o.clause, created, key, v, form_for(info, quoted), persistent);
    }

    LayoutObject& object_of(const Assignment& a) {
        if (a.target.starts_with(u"#"sv)) {
            std::int64_t id = 0;
            if (!parse_whole(std::u16string_view(a.target).substr(1), id) || id < 1) refuse(kNoObjectMessage);
            const LayoutObject* o = dw_.column_object(static_cast<std::size_t>(id));
            if (!o) refuse(kNoObjectMessage);
            return *const_cast<LayoutObject*>(o);
        }
        LayoutObject* o = layout_.find_object(a.target);
        if (!o) refuse(kNoObjectMessage);
        return *o;
    }

    void assign(const Assignment& a) {
        if (a.target == u"datawindow"sv) {
            assign_report(a);
            return;
        }
        if (!a.target.starts_with(u"#"sv) && !layout_.find_object(a.target)) {
            // A result-set column without a display object takes its own definition keys.
            for (auto& column : layout_.table.columns) {
                if (auto name = column.get(u"name"sv); name && fold(name->view()) == a.target) {
                    if (!is_column_definition_key(a.key)) refuse(kNoPropertyMessage);
                    set(column, a.key, a.value, a.quoted ? ValueForm::Quoted : ValueForm::Bare, true);
                    return;
                }
            }
        }
        LayoutObject& o = object_of(a);
        rt::String value = a.value;
        set_object_attribute(o, object_type_index(o.clause.word), a.key, value, a.quoted, nullptr);
    }

    void assign_report(const Assignment& a) {
        std::u16string_view key = a.key;
        if (key == u"background.color"sv) key = u"color"sv;
        if (key == u"syntax.modified"sv) {
            if (!is_switch_word(a.value.view())) refuse(kValueMessage);
            modified_ = switch_value(a.value.view()) == u"yes";
            marked_ = modified_;
            return;
        }
        if (is_display_only(key)) {
            const AttributeInfo* info = &kDisplayText;
            if (key == u"print.preview.zoom"sv) info = &kPreviewZoom;
            else if (key == u"horizontalscrollposition"sv || key == u"verticalscrollposition"sv) info = &kScroll;
            else if (key != u"pointer"sv) info = &kDisplaySwitch;
            set_display(key, check(*info, a.value));
            return;
        }
        if (key.starts_with(u"table."sv)) {
            std::u16string_view k = key.substr(6);
            if (k == u"select"sv) k = u"retrieve"sv;
            if (!(k == u"retrieve"sv || k == u"filter"sv || k == u"sort"sv)) refuse(kNoPropertyMessage);
            set(layout_.table, k, check(kTableText, a.value), ValueForm::Quoted, true);
            return;
        }
        if (const AttributeInfo* info = find_info(report_attributes(), key)) {
            if (key == u"units"sv && !is_valid_units(a.value.view())) refuse(kValueMessage);
            set(layout_.report, key, check(*info, a.value), ValueForm::Bare, true);
            return;
        }
        if (key.starts_with(u"print."sv) || layout_.report.find(key)) {
            set(layout_.report, key, check(kFreeText, a.value), a.quoted ? ValueForm::Quoted : ValueForm::Bare, true);
            return;
        }
        assign_band(key, a);
    }

    void assign_band(std::u16string_view key, const Assignment& a) {
        const std::size_t dot = key.find(u'.');
        if (dot == std::u16string_view::npos) refuse(kNoPropertyMessage);
        const auto band = key.substr(0, dot);
        const auto prop = key.substr(dot + 1);
        if (band == u"header"sv || band == u"trailer"sv) {
            const std::size_t dot2 = prop.find(u'.');
            std::int64_t level = 0;
            if (dot2 != std::u16string_view::npos && parse_whole(prop.substr(0, dot2), level)) {
                Clause* g = level >= 1 && level < 10000 ? layout_.group(static_cast<int>(level)) : nullptr;
                if (!g) refuse(kNoObjectMessage);
                std::u16string k(band);
                k += u'.';
                k += prop.substr(dot2 + 1);
                const AttributeInfo* info = find_info(group_attributes(), k);
                if (!info || k == u"header.level"sv) refuse(kNoPropertyMessage);
                set(*g, k, check(*info, a.value), ValueForm::Bare, true);
                return;
            }
        }
        Clause* b = layout_.band(band);
        if (!b) refuse(kNoPropertyMessage);
        const AttributeInfo* info = find_info(band_attributes(), prop);
        if (!info) refuse(kNoPropertyMessage);
        set(*b, prop, check(*info, a.value), form_for(info, a.quoted), true);
    }

    void create(Create& c) {
        if (!is_object_type(c.clause.word)) refuse(kSyntaxMessage);
        Attribute* name = c.clause.find(u"name"sv);
        if (!name || !is_valid_object_name(name->value.view())) refuse(kValueMessage);
        const std::u16string_view given = name->value.view();
        std::u16string lower;
        if (std::any_of(given.begin(), given.end(), [](char16_t ch) { return ch >= u'A' && ch <= u'Z'; }))
            lower = fold(given);
        const std::u16string_view folded = lower.empty() ? given : std::u16string_view(lower);
        if (layout_.find_object(folded) || folded == u"datawindow"sv || is_band_of(layout_, folded))
            refuse(kNameTakenMessage);
        // The object takes over the statement's attributes, name first, each checked where it stands.
        auto& attributes = c.clause.attributes;
        const auto name_at = attributes.begin() + (name - attributes.data());
        std::rotate(attributes.begin(), name_at, name_at + 1);
        Attribute& first = attributes.front();
        first.form = ValueForm::Bare;
        first.items.clear();
        auto object = std::make_unique<LayoutObject>();
        object->clause.word = c.clause.word;
        object->name = first.value;
        object->clause.attributes = std::move(attributes);
        const std::ptrdiff_t type = object_type_index(object->clause.word);
        const SpecialKeys& special = special_keys();
        auto& stored = object->clause.attributes;
        for (std::size_t i = 1; i < stored.size(); ++i) {
            Attribute& attr = stored[i];
            if (attr.form == ValueForm::List || attr.form == ValueForm::Raw) {
                // Only an attribute the engine does not interpret takes a list or a parenthesised text, kept
                // as written; one that spans lines would break the one-clause-a-line form of the text.
                const AttributeInfo* info = find_object_info(object->clause.word, attr.key);
                if (attr.key == u"type"sv || (info && !info->key.ends_with(u".*"sv))) refuse(kValueMessage);
                if (attr.form == ValueForm::Raw &&
                    attr.value.view().find_first_of(u"\r\n"sv) != std::u16string_view::npos)
                    refuse(kValueMessage);
                continue;
            }
            if (repeat_check(i, type, attr)) continue;
            rt::String as_given = attr.value;
            const ValueForm given_form = attr.form;
            if (const auto* known = attr.key.known(); known && known != special.id) {
                // A whole number in the range of a numeric attribute stands as it is, written bare.
                const AttributeInfo* info = find_known_object_info(type, object->clause.word, *known);
                std::int64_t n = 0;
                if (info && info->kind == Kind::Number && parse_whole(attr.value.view(), n) && n >= info->min &&
                    n <= info->max) {
                    attr.form = ValueForm::Bare;
                    keep_check(i, type, attr, std::move(as_given), given_form);
                    continue;
                }
            }
            set_object_attribute(*object, type, attr.key, attr.value, attr.form == ValueForm::Quoted, &attr);
            keep_check(i, type, attr, std::move(as_given), given_form);
        }
        if (object->clause.word == u"column"sv && !object->clause.find(u"id"sv)) refuse(kValueMessage);
        const bool persistent = !dw_.is_transient(object->name.view());
        LayoutObject* raw = object.get();
        layout_.add_object(std::move(object));
        journal_.push_back(CreateEntry{raw});
        changed_ = true;
        if (persistent) modified_ = true;
    }

    // For the attribute at a place of an object being created: when the object created last held the same
    // attribute there, it is checked as that one was, and true answered.
    bool repeat_check(std::size_t place, std::ptrdiff_t type, Attribute& attr) const {
        if (place >= memo_.checked.size()) return false;
        const ModifyMemo::Checked& c = memo_.checked[place];
        if (!c.valid || c.key != attr.key.known() || c.type != type || c.given_form != attr.form ||
            !same_text(c.given.view(), attr.value.view()))
            return false;
        if (c.changed) attr.value = c.value;
        attr.form = c.form;
        return true;
    }

    // Keeps the check of an attribute of an object being created, when it depended on its value alone.
    void keep_check(std::size_t place, std::ptrdiff_t type, const Attribute& attr, rt::String given,
                    ValueForm given_form) {
        const SpecialKeys& special = special_keys();
        const auto* known = attr.key.known();
        if (place >= memo_.checked.size()) memo_.checked.resize(place + 1);
        ModifyMemo::Checked& c = memo_.checked[place];
        c.valid = known && known != special.band && known != special.id && *known != u"expression"sv &&
                  given.view().find(u'\t') == std::u16string_view::npos;
        if (!c.valid) return;
        c.type = type;
        c.key = known;
        c.changed = !attr.value.same_as(given);
        if (c.changed) c.value = attr.value;
        c.given = std::move(given);
        c.given_form = given_form;
        c.form = attr.form;
    }

    // Destroys the objects of the destroy statements from `first` on, as one pass over the layout; answers
    // the statement after them.
    std::size_t destroy_run(const std::vector<Statement>& statements, std::size_t first) {
        std::vector<const LayoutObject*> batch;
        std::size_t end = first;
        bool persistent = false;
        for (; end < statements.size(); ++end) {
            const auto* d = std::get_if<Destroy>(&statements[end].what);
            if (!d) break;
            position_ = statements[end].start;
            const LayoutObject* o = layout_.find_object(d->name);
            // An object a statement before destroyed is gone by now.
            if (!o || std::find(batch.begin(), batch.end(), o) != batch.end()) refuse(kNoObjectMessage);
            if (!dw_.is_transient(o->name.view())) persistent = true;
            batch.push_back(o);
        }
        auto removed = layout_.remove_objects(batch);
        journal_.reserve(journal_.size() + removed.size());
        for (auto& r : removed) journal_.emplace_back(DestroyEntry{std::move(r.object), r.position});
        changed_ = true;
        if (persistent) modified_ = true;
        return end;
    }

    DataWindow& dw_;
    Layout& layout_;
    ModifyMemo& memo_;
    std::vector<Entry> journal_;
    std::size_t position_ = 0;
    bool changed_ = false;
    bool modified_;
    std::optional<bool> marked_;
};

rt::String DataWindow::modify(const rt::String& text) {
    const auto view = text.view();
    if (!layout_) return modify_message(0, kNoObjectMessage);
    try {
        if (!modify_memo_) {
            modify_memo_ = std::make_shared<ModifyMemo>();
            modify_memo_->read.attributes = true;
        }
        auto statements = read_statements(view, modify_memo_->read);
        ModifyRun run(*this, *modify_memo_);
        run.apply(statements);
        if (run.changed()) {
            layout_changed();
            forget_evaluations();
        }
        modified_ = run.modified();
        // A switch to No followed by a change in the same text leaves the layout modified.
        if (run.marked() && (*run.marked() || !run.modified())) mark_modified(*run.marked());
        invalidate();  // a scroll position or a display switch shows anew too
    } catch (const SyntaxError& e) {
        return modify_message(e.position, e.message);
    }
    return u""sv;
}

}  // namespace dw
