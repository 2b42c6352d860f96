// Expressions over the rows: the compiled texts kept between calls, Describe("Evaluate(...)"), the values of
// computed fields and the expression check behind Modify.
#include "platform/engine/datawindow/data_state.h"
#include "platform/engine/datawindow/control.h"
#include "platform/runtime/value/ascii.h"
#include "platform/runtime/value/value_text.h"

namespace dw {

namespace {

// evaluate('EXPR', ROW): the text and the row, or nothing for another form.
std::optional<std::pair<rt::String, std::int32_t>> evaluate_call(std::u16string_view path) {
    // The caller has already matched the eight letters of "evaluate" in whatever case, so reading
    // starts right behind them.
    std::size_t i = 8;  // after "evaluate"
    auto blanks = [&] {
        while (i < path.size() && (path[i] == u' ' || path[i] == u'\t')) ++i;
    };
    blanks();
    if (i >= path.size() || path[i] != u'(') return std::nullopt;
    ++i;
    blanks();
    if (i >= path.size() || (path[i] != u'\'' && path[i] != u'"')) return std::nullopt;
    const char16_t q = path[i++];
    std::u16string text;
    for (;; ++i) {
        if (i >= path.size()) return std::nullopt;
        if (path[i] == u'~' && i + 1 < path.size()) {
            const char16_t e = path[++i];
            text += e == u't' ? u'\t' : (e == u'n' ? u'\n' : (e == u'r' ? u'\r' : e));
            // An unknown escape keeps its tilde: "~x" stays "~x", while "~t" becomes a tab and
            // "~~" a single tilde. The unit was already appended above, so it is overwritten with
            // the tilde and added again.
            if (e != u't' && e != u'n' && e != u'r' && e != q && e != u'~' && e != u'"' && e != u'\'') {
                text.back() = u'~';
                text += e;
            }
            continue;
        }
        if (path[i] == q) break;
        text += path[i];
    }
    ++i;
    blanks();
    if (i >= path.size() || path[i] != u',') return std::nullopt;
    ++i;
    blanks();
    std::int64_t row = 0;
    const std::size_t digits = i;
    // The bound lets row reach at most 999999999, which fits the 32-bit result. A digit left over
    // after that is not ")" and fails the call.
    while (i < path.size() && path[i] >= u'0' && path[i] <= u'9' && row < 100000000)
        row = row * 10 + (path[i++] - u'0');
    if (i == digits) return std::nullopt;
    blanks();
    if (i >= path.size() || path[i] != u')') return std::nullopt;
    ++i;
    blanks();
    if (i != path.size()) return std::nullopt;
    return std::make_pair(rt::String(std::move(text)), static_cast<std::int32_t>(row));
}

}  // namespace

// A text that does not compile is kept too, as an empty entry, so it is not compiled again on each
// call. The pointer is good only until the cache is cleared.
const expr::Expression* DataWindow::DataState::compiled_of(const rt::String& text) {
    auto it = compiled.find(text.str());
    if (it == compiled.end()) {
        // The whole cache is dropped at 512 texts, but never during an evaluation, since the outer
        // call still holds a pointer to an expression in it.
        if (compiled.size() >= 512 && evaluating == 0) {
            evaluators.clear();
            compiled.clear();
        }
        it = compiled.emplace(text.str(), expr::Expression::compile(text.view(), schema(), nullptr)).first;
    }
    return it->second ? &*it->second : nullptr;
}

expr::Result DataWindow::DataState::evaluate(DataWindow& dw, const rt::String& text, std::int32_t row, int group,
                                             const expr::PageNumbers& pages) {
    const expr::Expression* e = compiled_of(text);
    if (!e) return expr::Result{{}, rt::String(u"表达式无效")};
    // Counts evaluations in progress; the destructor lowers the count on every way out, exceptions
    // included.
    struct Depth {
        int& n;
        explicit Depth(int& v) : n(v) { ++n; }
        ~Depth() { --n; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    // The outer evaluation is still using the shared view and its page numbers, so a nested one
    // works on its own.
    if (evaluating > 0) {  // inside another evaluation (describe of an evaluate): a fresh one
        Depth depth(evaluating);
        RowView nested(dw);
        nested.pages = pages;
        expr::Evaluator ev(nested, group);
        return ev.evaluate(*e, row);
    }
    dw.get_row();
    // The evaluators hold for one row set, version and current row. They are cleared before the
    // view because they were built on it.
    if (cached_rows != rows.get() || cached_version != rows->version() || cached_current != current_row) {
        evaluators.clear();
        view.reset();
        cached_rows = rows.get();
        cached_version = rows->version();
        cached_current = current_row;
    }
    if (!view) view = std::make_unique<RowView>(dw);
    auto& ev = evaluators[group];
    if (!ev) ev = std::make_unique<expr::Evaluator>(*view, group);
    // Set on every call, as the shared view would otherwise keep the page numbers of the call
    // before.
    view->pages = pages;
    Depth depth(evaluating);
    return ev->evaluate(*e, row);
}

// A failed evaluation and a null result look the same to the caller: both are an empty value.
rt::Value DataWindow::evaluate_at(const rt::String& expression, std::int32_t row, int default_group,
                                  const expr::PageNumbers& pages) {
    if (!layout_ || expression.is_null()) return {};
    expr::Result r = data().evaluate(*this, expression, row, default_group, pages);
    return r.ok() ? r.value : rt::Value();
}

// Compiles and evaluates apart from the shared cache. It is all or nothing: one failing row
// discards the rest, while a row set without rows gives an empty vector.
std::optional<std::vector<rt::Value>> DataWindow::evaluate_rows(const rt::String& expression, int default_group) {
    if (!layout_) return std::nullopt;
    DataState& d = data();
    auto e = expr::Expression::compile(expression.view(), d.schema(), nullptr);
    if (!e) return std::nullopt;
    RowView view(*this);
    expr::Evaluator ev(view, default_group);
    std::vector<rt::Value> out;
    out.reserve(static_cast<std::size_t>(d.rows->row_count()));
    for (std::int32_t r = 1; r <= d.rows->row_count(); ++r) {
        expr::Result result = ev.evaluate(*e, r);
        if (!result.ok()) return std::nullopt;
        out.push_back(std::move(result.value));
    }
    return out;
}

// A malformed call, a row outside 1 to row_count and a failed evaluation all answer "!"; a null
// result answers empty text.
rt::String DataWindow::describe_evaluate(std::u16string_view path) {
    auto call = evaluate_call(path);
    if (!call || !layout_) return u"!";
    DataState& d = data();
    const auto [text, row] = *call;
    if (row < 1 || row > d.rows->row_count()) return u"!";
    // Page functions answer for the page the row prints on.
    expr::PageNumbers pages;
    // Page numbers are worked out only when the text contains "page" in any case; a column called
    // page_no is enough to trigger it.
    if (rt::ascii_folded(text.view()).find(u"page") != std::u16string::npos) {
        const view::PageInfo info = view::page_info_of_row(*this, row);
        pages = {info.page, info.page_count, info.page_count_across};
    }
    expr::Result r = d.evaluate(*this, text, row, 0, pages);
    if (!r.ok()) return u"!";
    if (r.value.is_null()) return u"";
    return rt::text::to_text(r.value);
}

std::optional<rt::String> DataWindow::expression_fault(std::u16string_view key, const rt::String& value) const {
    if (!layout_) return std::nullopt;
    std::u16string_view text;
    // For keys other than "expression", only what follows the first tab is compiled: in
    // "0<tab>if(a > 1, 255, 0)" that is the if. Without a tab there is nothing to check and no
    // fault.
    const std::size_t tab = value.view().find(u'\t');
    // A computed field may stand without its expression yet (the designer sets it next).
    if (key == u"expression" && value.empty()) return std::nullopt;
    if (key == u"expression") text = value.view();
    else if (tab != std::u16string_view::npos) text = value.view().substr(tab + 1);
    else return std::nullopt;
    const DataState& d = data();
    expr::Error error;
    if (expr::Expression::compile(text, d.schema(), &error)) return std::nullopt;
    return rt::String(u"表达式错误: ") + error.text();
}

}  // namespace dw
