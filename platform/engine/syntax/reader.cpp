// The token reader shared by the layout parser and the Modify parser.
#include "platform/engine/syntax/reader.h"

#include <array>
#include <bitset>
#include <cstdint>

#include "platform/engine/layout/attributes.h"
#include "platform/engine/syntax/quote.h"

namespace dw {

void Reader::fail(std::size_t position, const char16_t* message) const { throw SyntaxError{position, message}; }

// Never fails: at the end of the text, or where no space stands, the position stays as it is.
void Reader::skip_space() {
    const char16_t* const begin = text_.data();
    const char16_t* const end = begin + text_.size();
    const char16_t* p = begin + pos_;
    while (p < end && is_space(*p)) ++p;
    pos_ = static_cast<std::size_t>(p - begin);
}

namespace {

// The ASCII units that belong to a word (1, and 2 for a capital letter); none of them is one
// holds_refused_character looks at.
constexpr std::array<std::uint8_t, 128> kAsciiWord = [] {
    // The two nonzero kinds are separate bits, so read_word can gather them with "|" and still
    // tell afterwards whether a capital was among them; 0 ends the word.
    std::array<std::uint8_t, 128> t{};
    for (char16_t c = 0; c < 128; ++c) t[c] = c >= u'A' && c <= u'Z' ? 2 : is_word_char(c) ? 1 : 0;
    return t;
}();

}  // namespace

// The answer is a view into the reader's text, valid only as long as that text. An empty word is
// no failure here; a caller that needs one checks for it.
std::u16string_view Reader::read_word() {
    const std::size_t start = pos_;
    const char16_t* const begin = text_.data();
    const char16_t* const end = begin + text_.size();
    const char16_t* p = begin + start;
    bool suspect = false;
    std::uint8_t ascii = 0;
    for (; p < end; ++p) {
        const char16_t c = *p;
        if (c < 0x80) {
            const std::uint8_t kind = kAsciiWord[c];
            if (kind == 0) break;
            ascii |= kind;
        } else {
            if (!is_word_char(c)) break;
            // is_word_char lets control units from 0x80 and surrogate halves through, so they are
            // noted here and the full check runs only on a word that holds one.
            suspect |= may_be_refused(c);
        }
    }
    pos_ = static_cast<std::size_t>(p - begin);
    const auto word = text_.substr(start, pos_ - start);
    if (suspect && holds_refused_character(word)) fail(start, kSyntaxMessage);
    // read_attribute_list asks this right after the call to decide whether the key needs folding,
    // so it must describe the latest word.
    word_has_capital_ = (ascii & 2) != 0;
    return word;
}

// peek answers 0 past the end, so a text that stops early fails here too, with the position at its
// end.
void Reader::expect(char16_t c) {
    skip_space();
    if (peek() != c) fail(pos_, kSyntaxMessage);
    ++pos_;
}

rt::String Reader::read_quoted() {
    rt::String value;
    read_quoted_into(value);
    return value;
}

void Reader::read_quoted_into(rt::String& value) {
    const std::size_t start = pos_;
    // The quote that opens the value is the only one that closes it: in "it's" the single quote is
    // plain text.
    const char16_t q = text_[pos_++];
    // Most values hold no escape and no unit to check: take them in one piece.
    for (std::size_t i = pos_; i < text_.size(); ++i) {
        const char16_t c = text_[i];
        // Leaving the loop here moves nothing: pos_ still stands just after the opening quote, so
        // the loop below reads the value again from its first unit.
        if (c == u'~' || may_be_refused(c)) break;
        if (c == q) {
            // A null value is replaced by an empty one before its storage is used.
            if (value.is_null()) value = rt::String();
            std::u16string& s = value.str();
            s.clear();
            s.append(text_.data() + pos_, i - pos_);
            pos_ = i + 1;
            return;
        }
    }
    std::u16string out;
    while (true) {
        // The error points at the opening quote, since the place where the closing one was left
        // out cannot be known.
        if (pos_ >= text_.size()) fail(start, kQuoteMessage);
        const char16_t c = text_[pos_++];
        if (c == q) break;
        // Either quote can be escaped whichever one encloses the value. Before any other unit the
        // "~" stays as text, so "a~b" reads as a~b.
        if (c == u'~' && pos_ < text_.size()) {
            const char16_t n = text_[pos_];
            switch (n) {
                case u'"':
                case u'\'':
                case u'~':
                    out += n;
                    ++pos_;
                    continue;
                case u't':
                    out += u'\t';
                    ++pos_;
                    continue;
                case u'r':
                    out += u'\r';
                    ++pos_;
                    continue;
                case u'n':
                    out += u'\n';
                    ++pos_;
                    continue;
                default: break;
            }
        }
        out += c;
    }
    // The check runs on the unescaped text, so a surrogate pair is judged as it will be stored;
    // tab, CR and LF pass, whether escaped or written directly.
    if (holds_refused_character(out)) fail(start, kValueMessage);
    value = rt::String(std::move(out));
}

// Parentheses are counted so that a call stays whole: with stop_at_comma, f(1,2),b yields f(1,2),
// because the comma inside stands at depth 1. A blank or quote ends the value at any depth, and
// one that ends with a parenthesis still open is refused. The answer is empty when the first unit
// already ends it.
std::u16string_view Reader::read_bare(bool stop_at_comma) {
    const std::size_t start = pos_;
    int depth = 0;
    bool suspect = false;
    while (pos_ < text_.size()) {
        const char16_t c = text_[pos_];
        if (is_space(c) || c == u'"' || c == u'\'') break;
        suspect |= may_be_refused(c);
        if (stop_at_comma && c == u',' && depth == 0) break;
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (depth == 0) break;
            --depth;
        }
        ++pos_;
    }
    if (depth != 0) fail(start, kSyntaxMessage);
    const auto bare = text_.substr(start, pos_ - start);
    if (suspect && holds_refused_character(bare)) fail(start, kValueMessage);
    return bare;
}

namespace {

// True when a "(" value holds "key=" pairs rather than a list of names.
bool holds_pairs(const Reader& r) {
    std::size_t i = r.position();
    const auto text = r.text();
    while (i < text.size() && is_space(text[i])) ++i;
    const std::size_t word_start = i;
    while (i < text.size() && is_word_char(text[i])) ++i;
    if (i == word_start) return false;
    while (i < text.size() && is_space(text[i])) ++i;
    return i < text.size() && text[i] == u'=';
}

}  // namespace

// The first unit picks the form: a quote, a "(" or anything else. A "(" is tried as pairs first,
// then as a list, and read_raw takes over from the "(" when neither fits. Only pairs read into
// `nested` set `was_nested`, and then `into` is left untouched.
void Reader::read_value(Attribute& into, Clause* nested, bool* was_nested) {
    if (is_space(peek())) skip_space();
    if (was_nested) *was_nested = false;
    const char16_t c = peek();
    if (c == u'"' || c == u'\'') {
        read_quoted_into(into.value);
        into.form = ValueForm::Quoted;
        return;
    }
    if (c == u'(') {
        const std::size_t open = pos_;
        ++pos_;
        if (holds_pairs(*this)) {
            if (nested) {
                read_attributes(*nested, false);
                if (was_nested) *was_nested = true;
                return;
            }
            // The caller takes no nested clause here, so the pairs are kept as text instead of
            // being split up.
            read_raw(into, open);
            return;
        }
        // A list of quoted or bare items separated by blanks or commas.
        std::vector<rt::String> items;
        // Items gather in a local list, so falling back to raw text half way leaves nothing behind
        // in the attribute. For example ("a", b c) gives the items a, b and c, () gives none, and
        // (a f(x)) becomes raw at its second item.
        while (true) {
            skip_space();
            if (at_end()) fail(open, kSyntaxMessage);
            const char16_t d = peek();
            if (d == u')') {
                ++pos_;
                break;
            }
            if (d == u',') {
                ++pos_;
                continue;
            }
            if (d == u'"' || d == u'\'') {
                items.push_back(read_quoted());
                continue;
            }
            if (d == u'(' || d == u'=') {
                read_raw(into, open);
                return;
            }
            const auto bare = read_bare(true);
            if (bare.empty() || bare.find(u'=') != std::u16string_view::npos ||
                bare.find(u'(') != std::u16string_view::npos) {
                // Not a plain list: keep the parenthesised text as it stands.
                read_raw(into, open);
                return;
            }
            items.emplace_back(std::u16string(bare));
        }
        into.value = rt::String();
        into.items = std::move(items);
        into.form = ValueForm::List;
        return;
    }
    const std::size_t start = pos_;
    const auto bare = read_bare(false);
    // Reached for "key=" with nothing after it or with the closing parenthesis next; an empty
    // value has to be written with quotes.
    if (bare.empty()) fail(start, kSyntaxMessage);
    if (into.value.is_null()) into.value = rt::String();
    std::u16string& s = into.value.str();
    s.clear();
    s.append(bare.data(), bare.size());
    into.form = ValueForm::Bare;
}

void Reader::read_raw(Attribute& into, std::size_t open) {
    // Goes back to the "(", since read_value may already have read some items. `open` must be the
    // offset of a "(": it brings the depth to 1 before a ")" can lower it.
    pos_ = open;
    std::size_t depth = 0;
    while (true) {
        if (at_end()) fail(open, kSyntaxMessage);
        const char16_t e = peek();
        if (e == u'"' || e == u'\'') {
            // The quoted text is read only to step over it, so a parenthesis inside quotes does
            // not count: ("a)" b) ends at the last ")".
            read_quoted();
            continue;
        }
        ++pos_;
        if (e == u'(') ++depth;
        if (e == u')' && --depth == 0) break;
    }
    const auto raw = text_.substr(open, pos_ - open);
    if (holds_refused_character(raw)) fail(open, kValueMessage);
    into.value = rt::String(std::u16string(raw));
    into.form = ValueForm::Raw;
    into.items.clear();
}

void Reader::read_attributes(Clause& into, bool columns_nested) {
    // The scratch list serves one clause at a time; a clause nested in the one being read would
    // clear the outer one's attributes, so it reads into its own list.
    if (scratch_busy_ || !into.attributes.empty()) {  // a nested clause, or one that already holds attributes
        read_attribute_list(into.attributes, into, columns_nested);
        return;
    }
    // The destructor lowers the flag even when a SyntaxError is thrown, so the reader does not
    // stay marked as busy.
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(scratch_busy_);
    if (memo_->size != 0) {
        // Read in place into room for as many attributes as the last clause had, made exact afterwards.
        into.attributes.reserve(memo_->size);
        read_attribute_list(into.attributes, into, columns_nested);
        if (into.attributes.capacity() != into.attributes.size()) into.attributes.shrink_to_fit();
        memo_->size = into.attributes.size();
        return;
    }
    // A read that threw can have left attributes behind. Clearing keeps the capacity for the next
    // clause.
    scratch_.clear();
    read_attribute_list(scratch_, into, columns_nested);
    into.attributes.reserve(scratch_.size());
    for (auto& a : scratch_) into.attributes.push_back(std::move(a));
    scratch_.clear();
    memo_->size = into.attributes.size();
}

// The text alone is not enough for a bare value: with "x=10" remembered, "x=100" starts the same
// but goes on with a digit and must be read anew. A quoted value ends with its own closing quote,
// so nothing after it matters.
bool Reader::repeats(const ReadMemo::Place& place) const {
    if (!place.has_attribute) return false;
    const std::u16string_view was = place.text;
    if (was.size() > text_.size() - pos_ || !same_text(text_.substr(pos_, was.size()), was)) return false;
    const std::size_t end = pos_ + was.size();
    if (place.attribute.form != ValueForm::Bare || end == text_.size()) return true;
    // A bare value reads on unless a blank, a quote or the closing parenthesis ends it.
    const char16_t next = text_[end];
    return is_space(next) || next == u')' || next == u'"' || next == u'\'';
}

void Reader::read_attribute_list(std::vector<Attribute>& list, Clause& into, bool columns_nested) {
    // The offset of the "(" before the position, which the error for an unclosed clause points at.
    const std::size_t open = pos_ == 0 ? 0 : pos_ - 1;
    // The known keys the list holds: a known key not among them is new without a search.
    std::bitset<kKnownKeyCapacity> seen;
    for (const auto& existing : list) {
        if (const auto* known = existing.key.known()) seen.set(known_key_index(known));
    }
    // The attribute just read at the end of the list: a key met before takes the value over.
    auto keep_last = [&](std::size_t before) {
        Attribute& a = list.back();
        const auto* known = a.key.known();
        const std::size_t index = known ? known_key_index(known) : 0;
        if (!known || seen.test(index)) {
            for (std::size_t i = 0; i < before; ++i) {
                if (list[i].key == a.key) {
                    list[i] = std::move(a);  // a later setting of the same attribute wins
                    list.pop_back();
                    break;
                }
            }
        }
        if (known) seen.set(index);
    };
    // `place` counts the pairs as written, repeated keys and nested columns included, so it can
    // run ahead of the list's size.
    for (std::size_t place = 0;; ++place) {
        skip_space();
        if (at_end()) fail(open, kSyntaxMessage);
        if (peek() == u')') {
            ++pos_;
            return;
        }
        const std::size_t key_start = pos_;
        if (place >= memo_->places.size()) memo_->places.resize(place + 1);
        ReadMemo::Place& slot = memo_->places[place];
        if (repeats(slot)) {
            // The same text as at this place of the clause before: the same attribute.
            pos_ += slot.text.size();
            const std::size_t before = list.size();
            list.push_back(slot.attribute);
            keep_last(before);
            continue;
        }
        Key k;
        const std::u16string_view* hint = slot.key;
        const std::size_t hint_end = hint ? pos_ + hint->size() : 0;
        // The unit after the hint must not belong to a word, or a remembered "x" would match the
        // start of "x1".
        if (hint && hint_end <= text_.size() && same_text(text_.substr(pos_, hint->size()), *hint) &&
            (hint_end == text_.size() || !is_word_char(text_[hint_end]))) {
            // The word is the known key of the clause before, in lower case and ASCII.
            pos_ = hint_end;
            k = Key::of_known(hint);
        } else {
            const auto key = read_word();
            if (key.empty()) fail(key_start, kSyntaxMessage);
            k = word_has_capital_ ? Key(fold(key)) : Key(key);
        }
        if (is_space(peek())) skip_space();
        if (peek() != u'=') fail(pos_, kSyntaxMessage);
        ++pos_;
        // Stored before the key is moved away and before a nested column is read: that read uses
        // the same places and may resize them, after which `slot` must not be touched.
        slot.key = k.known();
        slot.has_attribute = false;
        if (columns_nested && k == u"column") {
            Attribute a;
            a.key = std::move(k);
            Clause column;
            column.word = u"column";
            bool nested = false;
            read_value(a, &column, &nested);
            // A "column" here must hold pairs; a quoted, bare or list value is refused, with the
            // error at the key.
            if (!nested) fail(key_start, kSyntaxMessage);
            into.columns.push_back(std::move(column));
            continue;
        }
        const std::size_t before = list.size();
        Attribute& a = list.emplace_back();
        a.key = std::move(k);
        read_value(a, nullptr, nullptr);
        // Copied before keep_last, which may move the attribute to an earlier place and drop the
        // list's last entry. Lists and raw values are not kept, so they are parsed each time.
        if (memo_->attributes && (a.form == ValueForm::Quoted || a.form == ValueForm::Bare)) {
            slot.text.assign(text_.data() + key_start, pos_ - key_start);
            slot.attribute = a;
            slot.has_attribute = true;
        }
        keep_last(before);
    }
}

}  // namespace dw
