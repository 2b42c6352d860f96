// The engine's report: Create, DataObject, SetPosition, the typed properties and the modified mark.
#include "platform/engine/datawindow/datawindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/layout/attributes.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/quote.h"
#include "platform/engine/syntax/serialise.h"
#include "platform/engine/datawindow/control.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/value/ascii.h"

namespace dw {
namespace {

rt::String ascii(const std::string& s) { return rt::String(std::u16string(s.begin(), s.end())); }

// The text a typed property value stands for in a Modify.
std::optional<rt::String> value_text(const rt::Value& v) {
    // Null has no text, so set_property() gives up on it without calling modify().
    if (v.is_null()) return std::nullopt;
    if (v.holds<bool>()) return rt::String(v.get<bool>() ? u"yes" : u"no");
    if (v.holds<std::int16_t>()) return ascii(std::to_string(v.get<std::int16_t>()));
    if (v.holds<std::int32_t>()) return ascii(std::to_string(v.get<std::int32_t>()));
    if (v.holds<std::uint16_t>()) return ascii(std::to_string(v.get<std::uint16_t>()));
    if (v.holds<std::uint32_t>()) return ascii(std::to_string(v.get<std::uint32_t>()));
    if (v.holds<double>()) {
        const double d = v.get<double>();
        // The range is tested before the cast, since converting a double outside the target's
        // range is undefined; NaN fails the comparisons too. 3.0 becomes "3", while 2.5 has no
        // text and so cannot be set.
        if (d >= -2147483648.0 && d <= 4294967295.0 && static_cast<double>(static_cast<std::int64_t>(d)) == d)
            return ascii(std::to_string(static_cast<std::int64_t>(d)));
        return std::nullopt;
    }
    if (v.holds<rt::String>()) return v.get<rt::String>();
    return std::nullopt;
}

}  // namespace

// The pointer leads into the vector, so a later set() that adds a key may leave it dangling. Keys
// are compared exactly and must be folded by the caller.
const rt::String* DataWindow::Display::find(std::u16string_view key) const {
    for (const auto& [k, v] : values) {
        if (k == key) return &v;
    }
    return nullptr;
}

void DataWindow::Display::set(std::u16string_view key, rt::String value) {
    for (auto& [k, v] : values) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    values.emplace_back(std::u16string(key), std::move(value));
}

DataWindow::DataWindow(const rt::ReportEnvironment& environment, EngineServices services)
    : environment_(environment), services_(std::move(services)), display_(std::make_unique<Display>()) {}

// Defined here, where control.h makes ControlState a complete type, as the unique_ptr needs to
// destroy it.
DataWindow::~DataWindow() = default;

// Takes over a layout that parsed without error and starts display state, marks, rows and edit
// afresh. The caller sets baseline_ afterwards, as only it has the source text.
void DataWindow::install(std::unique_ptr<Layout> layout) {
    display_ = std::make_unique<Display>();
    // Display-only switches a text may carry move out of the layout.
    auto& attrs = layout->report.attributes;
    for (auto it = attrs.begin(); it != attrs.end();) {
        if (is_display_only(it->key)) {
            display_->set(it->key, it->value);
            // erase() returns the next element, so the iterator advances only in the other branch.
            it = attrs.erase(it);
        } else {
            ++it;
        }
    }
    layout_ = std::move(layout);
    layout_changed();
    modified_ = false;
    forced_modified_ = false;
    baseline_raw_ = true;
    // Must follow the assignment of layout_, whose table gives the new row set its columns, and
    // come before the stored rows are loaded into that set.
    reset_data();
    edit_.reset();
    load_stored_rows();
}

std::int32_t DataWindow::create(const rt::String& syntax, rt::String* error) {
    if (syntax.is_null()) {  // no text at all (unreadable stored bytes) is no layout
        if (error) *error = position_message(u"", SyntaxError{0, kSyntaxMessage});
        return -1;
    }
    ParseResult parsed = parse_layout(syntax.view());
    // A text that does not parse leaves the present layout and its rows as they were, because
    // install() has not run yet.
    if (!parsed.layout) {
        if (error) *error = position_message(syntax.view(), parsed.error);
        return -1;
    }
    install(std::move(parsed.layout));
    baseline_ = syntax;
    if (error) *error = u"";
    return 1;
}

// Unlike create(), this drops the old layout and rows before looking the name up, so every -1
// leaves the report without a layout, though dataobject_ already holds the new name.
std::int32_t DataWindow::set_dataobject(const rt::String& name) {
    dataobject_ = name;
    layout_.reset();
    edit_.reset();
    reset_data();
    layout_changed();
    display_ = std::make_unique<Display>();
    modified_ = false;
    if (name.empty() || name.is_null() || !environment_.registry) return -1;
    const rt::String* syntax = environment_.registry->find_dataobject(name);
    if (!syntax) return -1;
    ParseResult parsed = parse_layout(syntax->view());
    if (!parsed.layout) return -1;
    install(std::move(parsed.layout));
    baseline_ = *syntax;
    return 1;
}

void DataWindow::layout_changed() {
    // The cached text goes before the listener is told, so a listener that asks for the syntax at
    // once gets the new one.
    syntax_cache_.reset();
    ++layout_revision_;
    invalidate();
}

void DataWindow::invalidate() {
    if (listener_ && redraw_) listener_->on_invalidated();
}

rt::String DataWindow::kept_text(const Layout& layout) const {
    return serialise(layout, [&](const LayoutObject& o) { return !is_transient(o.name.view()); });
}

// modified_ only says that something was changed; the texts decide, so a change that was undone
// again counts as none.
bool DataWindow::modified() const {
    if (!modified_ || !layout_) return false;
    if (forced_modified_) return true;
    if (!baseline_raw_) return kept_text(*layout_) != baseline_;
    // A raw baseline is the text as it was handed in, which may be spaced or ordered unlike
    // serialised text. It is parsed and serialised again so that both sides have the same form.
    const ParseResult created = parse_layout(baseline_.view());
    return !created.layout || kept_text(*layout_) != kept_text(*created.layout);
}

void DataWindow::mark_modified(bool on) {
    modified_ = on;
    forced_modified_ = on;
    if (on || !layout_) return;
    // The present text becomes the baseline. It is already in serialised form, so modified() can
    // compare it directly without parsing.
    baseline_ = kept_text(*layout_);
    baseline_raw_ = false;
}

// The reference stays good only until the next layout_changed(), which empties the cache. Without
// a layout the text of an empty one is given.
const rt::String& DataWindow::syntax() const {
    if (!syntax_cache_) syntax_cache_ = layout_ ? serialise(*layout_) : serialise(Layout());
    return *syntax_cache_;
}

void DataWindow::set_transient_object_prefixes(std::vector<rt::String> prefixes) {
    transient_prefixes_ = std::move(prefixes);
}

bool DataWindow::is_transient(std::u16string_view name) const {
    return std::any_of(transient_prefixes_.begin(), transient_prefixes_.end(), [&](const rt::String& p) {
        const auto prefix = p.view();
        // An empty prefix would match every name and make all objects transient, so it is passed
        // over.
        return !prefix.empty() && prefix.size() <= name.size() &&
               rt::ascii_equal(name.substr(0, prefix.size()), prefix);
    });
}

std::int32_t DataWindow::set_position(const rt::String& object, const rt::String& band, bool to_front) {
    if (!layout_) return -1;
    LayoutObject* o = layout_->find_object(object.view());
    if (!o || !is_band_of(*layout_, band.view())) return -1;
    const rt::String new_band(fold(band.view()));
    const bool band_changed = !(o->clause.get(u"band").value_or(rt::String(u"detail")) == new_band);
    o->clause.set(u"band", new_band);
    const std::ptrdiff_t at = layout_->index_of(o);
    // The last object in the list is the front one. With three objects, bringing the first to the
    // front aims at index 2.
    const std::size_t target = to_front ? layout_->objects.size() - 1 : 0;
    const bool moved = static_cast<std::size_t>(at) != target;
    if (moved) {
        auto taken = layout_->remove_object(o);
        // The size is read after the removal, so it is the end of the shortened list: with three
        // objects, 2.
        layout_->insert_object(to_front ? layout_->objects.size() : 0, std::move(taken));
    }
    if (band_changed || moved) {
        layout_changed();
        // Moving a transient object still refreshes the display but does not mark the layout as
        // changed.
        if (!is_transient(object.view())) modified_ = true;
    }
    return 1;
}

const LayoutObject* DataWindow::column_object(std::size_t id) const {
    // The id is compared as text, so a stored "01" is not found for 1.
    const std::u16string wanted = std::u16string(ascii(std::to_string(id)).view());
    for (const auto& o : layout_->objects) {
        if (o->known && o->clause.word == u"column" && o->clause.get(u"id").value_or(rt::String()).view() == wanted)
            return o.get();
    }
    return nullptr;
}

rt::PropertyResult DataWindow::get_property(const rt::String& path) {
    rt::PropertyResult r;
    if (!layout_) return r;
    const std::u16string key = fold(path.view());
    if (key == u"datawindow.firstrowonpage") {
        r.ok = true;
        r.value = view::first_row_on_page(*this);
        return r;
    }
    const rt::String answer = describe(path);
    if (answer == u"!" || answer == u"?") return r;
    if (key == u"datawindow.print.orientation" || key == u"datawindow.zoom" || key == u"datawindow.print.paper.size" ||
        key == u"datawindow.print.paper.source" || key == u"datawindow.print.preview.zoom") {
        // A whole number in the range of a long; a stored text that is none is no answer.
        const auto v = answer.view();
        std::int64_t n = 0;
        std::size_t i = v.starts_with(u"-") ? 1 : 0;
        // Rejects an empty text and a lone "-". Eleven characters are enough for "-2147483648",
        // and the limit keeps the sum well inside 64 bits before the range test below.
        if (i == v.size() || v.size() > 11) return r;
        for (; i < v.size(); ++i) {
            if (v[i] < u'0' || v[i] > u'9') return r;
            n = n * 10 + (v[i] - u'0');
        }
        if (v.starts_with(u"-")) n = -n;
        if (n < INT32_MIN || n > INT32_MAX) return r;
        r.value = static_cast<std::int32_t>(n);
    } else {
        r.value = answer;
    }
    r.ok = true;
    return r;
}

rt::PropertyResult DataWindow::set_property(const rt::String& path, const rt::Value& value) {
    rt::PropertyResult r;
    if (!layout_) return r;
    const auto text = value_text(value);
    if (!text) return r;
    std::u16string statement(path.view());
    statement += u"=";
    std::u16string quoted;
    // Quoting the value keeps quotes inside it from ending the Modify statement early.
    append_quoted(quoted, text->view(), u'\'');
    statement += quoted;
    // An empty answer from modify() means success. The value is handed back either way, so callers
    // must look at ok.
    r.ok = modify(rt::String(std::move(statement))).empty();
    r.value = value;
    return r;
}

std::int32_t DataWindow::set_redraw(bool on) {
    redraw_ = on;
    // Turning redraw on asks for one paint to make up for notices dropped meanwhile; turning it
    // off sends nothing, as redraw_ is already false here.
    invalidate();
    return 1;
}

}  // namespace dw
