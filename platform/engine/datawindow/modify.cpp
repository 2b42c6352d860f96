// Modify: statements read first, then applied left to right with an undo journal, so that a refused text
// changes nothing.
#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/layout/attributes.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/quote.h"
#include "platform/engine/syntax/reader.h"

namespace dw {
namespace {

struct Assignment {
    std::u16string target;   // folded
    std::u16string key;      // folded path after the target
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
std::vector<Statement> read_statements(std::u16string_view text) {
    std::vector<Statement> out;
    Reader r(text);
    while (true) {
        r.skip_space();
        if (r.at_end()) break;
        Statement st;
        st.start = r.position();
        try {
            const std::u16string word = fold(r.read_word());
            if (word.empty()) r.fail(st.start, kSyntaxMessage);
            if ((word == u"create" || word == u"destroy") && is_space(r.peek())) {
                r.skip_space();
                const std::size_t at = r.position();
                std::u16string name = fold(r.read_word());
                if (word == u"destroy" && name == u"column" && is_space(r.peek())) {
                    r.skip_space();
                    name = fold(r.read_word());
                }
                if (name.empty()) r.fail(at, kSyntaxMessage);
                if (word == u"destroy") {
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
    return equals_folded(v, u"yes") || equals_folded(v, u"no") || equals_folded(v, u"true") ||
           equals_folded(v, u"false");
}

rt::String switch_value(std::u16string_view v) {
    return (equals_folded(v, u"yes") || equals_folded(v, u"true")) ? rt::String(u"yes") : rt::String(u"no");
}

// Checks a value against what is known of its attribute and gives the value to store, or nothing when it is refused.
std::optional<rt::String> checked(const AttributeInfo& info, const rt::String& value) {
    const auto v = value.view();
    const std::size_t tab = v.find(u'\t');
    if (tab != std::u16string_view::npos) {
        // "DEFAULT<TAB>EXPRESSION": the default must fit; the expression is stored as given.
        const auto def = v.substr(0, tab);
        if (info.kind == Kind::Number && !def.empty()) {
            std::int64_t n = 0;
            if (!parse_whole(def, n) || n < info.min || n > info.max) return std::nullopt;
        }
        return value;
    }
    switch (info.kind) {
        case Kind::Number: {
            std::int64_t n = 0;
            if (!parse_whole(v, n) || n < info.min || n > info.max) return std::nullopt;
            return value;
        }
        case Kind::Switch:
            if (!is_switch_word(v)) return std::nullopt;
            return switch_value(v);
        case Kind::Word:
            if (info.key == u"edit.case" &&
                !(equals_folded(v, u"any") || equals_folded(v, u"upper") || equals_folded(v, u"lower")))
                return std::nullopt;
            return value;
        case Kind::Text: return value;
    }
    return value;
}

// The keys of a column object that belong to its result-set column.
bool is_column_definition_key(std::u16string_view key) {
    return key == u"dbname" || key == u"initial" || key == u"values" || key == u"key" || key == u"update" ||
           key == u"updatewhereclause" || key == u"validation" || key == u"validationmsg";
}

// "Line 1 Column N: MESSAGE", N counted in UTF-16 units of the whole text, line breaks included.
rt::String modify_message(std::size_t position, const rt::String& message) {
    const std::string head = "Line 1 Column " + std::to_string(position + 1) + ": ";
    return rt::String(std::u16string(head.begin(), head.end())) + message;
}

const AttributeInfo kDisplaySwitch{u"", Kind::Switch, u"no"};
const AttributeInfo kDisplayText{u"", Kind::Text, u""};
const AttributeInfo kPreviewZoom{u"", Kind::Number, u"100", 1, 1000};
const AttributeInfo kScroll{u"", Kind::Number, u"0", 0};
const AttributeInfo kTableText{u"", Kind::Text, u""};
const AttributeInfo kFreeText{u"", Kind::Text, u""};

}  // namespace

class DataWindow::ModifyRun {
public:
    explicit ModifyRun(DataWindow& dw) : dw_(dw), layout_(*dw.layout_), modified_(dw.modified_) {}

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
    void set(Clause& clause, const Key& key, rt::String value, ValueForm form, bool persistent,
             bool unjournalled = false) {
        if (unjournalled) {   // an object being created is not in the layout yet; its keys come read once each
            clause.attributes.push_back(Attribute{key, std::move(value), form, {}});
            return;
        }
        Attribute* a = clause.find(key.view());
        if (a && a->form == form && a->value.same_as(value) && a->items.empty()) return;
        journal_.push_back(
            SetEntry{&clause, std::u16string(key.view()), a ? std::optional<Attribute>(*a) : std::nullopt});
        clause.set(key.view(), std::move(value), form);
        changed_ = true;
        if (persistent) modified_ = true;
    }

    void set_display(std::u16string_view key, rt::String value) {
        const rt::String* old = dw_.display_->find(key);
        journal_.push_back(DisplayEntry{std::u16string(key), old ? std::optional<rt::String>(*old) : std::nullopt});
        dw_.display_->set(key, std::move(value));
    }

    rt::String check(const AttributeInfo& info, const rt::String& value) const {
        auto v = checked(info, value);
        if (!v) refuse(kValueMessage);
        if (!info.key.empty()) {
            if (auto fault = dw_.expression_fault(info.key, *v)) throw SyntaxError{position_, *fault};
        }
        return *v;
    }

    static ValueForm form_for(const AttributeInfo* info, bool quoted) {
        if (info && !info->key.ends_with(u".*")) return info->kind == Kind::Text ? ValueForm::Quoted : ValueForm::Bare;
        return quoted ? ValueForm::Quoted : ValueForm::Bare;
    }

    Clause* table_column_of(const LayoutObject& o) {
        std::int64_t id = 0;
        const auto v = o.clause.get(u"id");
        if (!v || !parse_whole(v->view(), id) || id < 1 || static_cast<std::size_t>(id) > layout_.table.columns.size())
            return nullptr;
        return &layout_.table.columns[static_cast<std::size_t>(id - 1)];
    }

    // Checks and stores one attribute of an object (`creating` allows name and the attributes of a new object).
    void set_object_attribute(LayoutObject& o, const Key& key, const rt::String& value, bool quoted,
                              bool creating) {
        const std::u16string& word = o.clause.word;
        // An object being created is stored unjournalled, so only a change of a placed object asks.
        const bool persistent = !creating && !dw_.is_transient(o.name.view());
        if (key == u"type") refuse(kValueMessage);
        if (key == u"name") {
            if (!creating) refuse(kValueMessage);   // renames go through create and destroy
            return;
        }
        if (word == u"column" && is_column_definition_key(key) && !creating) {
            Clause* column = table_column_of(o);
            if (!column) refuse(kNoPropertyMessage);
            set(*column, key, value, quoted ? ValueForm::Quoted : ValueForm::Bare, true);
            return;
        }
        const AttributeInfo* info =
            key.known() ? find_known_object_info(word, *key.known()) : find_object_info(word, key.view());
        if (!info) {
            if (!creating && !o.clause.find(key) && !is_opaque_type(word)) refuse(kNoPropertyMessage);
            set(o.clause, key, value, quoted ? ValueForm::Quoted : ValueForm::Bare, persistent, creating);
            return;
        }
        rt::String v = check(*info, value);
        if (key == u"band") {
            if (!is_band_of(layout_, v.view())) refuse(kValueMessage);
            v = rt::String(fold(v.view()));
        }
        if (key == u"id" && word == u"column") {
            std::int64_t id = 0;
            if (!parse_whole(v.view(), id) || id < 1 || static_cast<std::size_t>(id) > layout_.table.columns.size())
                refuse(kValueMessage);
        }
        set(o.clause, key, std::move(v), form_for(info, quoted), persistent, creating);
    }

    LayoutObject& object_of(const Assignment& a) {
        if (a.target.starts_with(u"#")) {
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
        if (a.target == u"datawindow") {
            assign_report(a);
            return;
        }
        if (!a.target.starts_with(u"#") && !layout_.find_object(a.target)) {
            // A result-set column without a display object takes its own definition keys.
            for (auto& column : layout_.table.columns) {
                if (auto name = column.get(u"name"); name && fold(name->view()) == a.target) {
                    if (!is_column_definition_key(a.key)) refuse(kNoPropertyMessage);
                    set(column, a.key, a.value, a.quoted ? ValueForm::Quoted : ValueForm::Bare, true);
                    return;
                }
            }
        }
        set_object_attribute(object_of(a), a.key, a.value, a.quoted, false);
    }

    void assign_report(const Assignment& a) {
        std::u16string_view key = a.key;
        if (key == u"background.color") key = u"color";
        if (key == u"syntax.modified") {
            if (!is_switch_word(a.value.view())) refuse(kValueMessage);
            modified_ = switch_value(a.value.view()) == u"yes";
            return;
        }
        if (is_display_only(key)) {
            const AttributeInfo* info = &kDisplayText;
            if (key == u"print.preview.zoom") info = &kPreviewZoom;
            else if (key == u"horizontalscrollposition" || key == u"verticalscrollposition") info = &kScroll;
            else if (key != u"pointer") info = &kDisplaySwitch;
            set_display(key, check(*info, a.value));
            return;
        }
        if (key.starts_with(u"table.")) {
            std::u16string_view k = key.substr(6);
            if (k == u"select") k = u"retrieve";
            if (!(k == u"retrieve" || k == u"filter" || k == u"sort")) refuse(kNoPropertyMessage);
            set(layout_.table, k, check(kTableText, a.value), ValueForm::Quoted, true);
            return;
        }
        if (const AttributeInfo* info = find_info(report_attributes(), key)) {
            if (key == u"units" && !is_valid_units(a.value.view())) refuse(kValueMessage);
            set(layout_.report, key, check(*info, a.value), ValueForm::Bare, true);
            return;
        }
        if (key.starts_with(u"print.") || layout_.report.find(key)) {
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
        if (band == u"header" || band == u"trailer") {
            const std::size_t dot2 = prop.find(u'.');
            std::int64_t level = 0;
            if (dot2 != std::u16string_view::npos && parse_whole(prop.substr(0, dot2), level)) {
                Clause* g = level >= 1 && level < 10000 ? layout_.group(static_cast<int>(level)) : nullptr;
                if (!g) refuse(kNoObjectMessage);
                std::u16string k(band);
                k += u'.';
                k += prop.substr(dot2 + 1);
                const AttributeInfo* info = find_info(group_attributes(), k);
                if (!info || k == u"header.level") refuse(kNoPropertyMessage);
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
        const auto name = c.clause.get(u"name");
        if (!name || !is_valid_object_name(name->view())) refuse(kValueMessage);
        const std::u16string folded = fold(name->view());
        if (layout_.find_object(folded) || folded == u"datawindow" || is_band_of(layout_, folded))
            refuse(kNameTakenMessage);
        auto object = std::make_unique<LayoutObject>();
        object->clause.word = c.clause.word;
        object->clause.attributes.reserve(c.clause.attributes.size());
        object->name = *name;
        object->clause.set(u"name", *name);
        for (auto& attr : c.clause.attributes) {
            if (attr.key == u"name") continue;
            if (attr.form == ValueForm::List || attr.form == ValueForm::Raw) {
                // Only an attribute the engine does not interpret takes a list or a parenthesised text, kept
                // as written; one that spans lines would break the one-clause-a-line form of the text.
                const AttributeInfo* info = find_object_info(object->clause.word, attr.key);
                if (attr.key == u"type" || (info && !info->key.ends_with(u".*"))) refuse(kValueMessage);
                if (attr.form == ValueForm::Raw &&
                    attr.value.view().find_first_of(u"\r\n") != std::u16string_view::npos)
                    refuse(kValueMessage);
                object->clause.attributes.push_back(attr);
                continue;
            }
            set_object_attribute(*object, attr.key, attr.value, attr.form == ValueForm::Quoted, true);
        }
        if (object->clause.word == u"column" && !object->clause.find(u"id")) refuse(kValueMessage);
        const bool persistent = !dw_.is_transient(name->view());
        LayoutObject* raw = object.get();
        layout_.add_object(std::move(object));
        journal_.push_back(CreateEntry{raw});
        changed_ = true;
        if (persistent) modified_ = true;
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
    std::vector<Entry> journal_;
    std::size_t position_ = 0;
    bool changed_ = false;
    bool modified_;
};

rt::String DataWindow::modify(const rt::String& text) {
    const auto view = text.view();
    if (!layout_) return modify_message(0, kNoObjectMessage);
    try {
        auto statements = read_statements(view);
        ModifyRun run(*this);
        run.apply(statements);
        if (run.changed()) {
            layout_changed();
            forget_evaluations();
        }
        modified_ = run.modified();
    } catch (const SyntaxError& e) {
        return modify_message(e.position, e.message);
    }
    return u"";
}

}  // namespace dw
