// The token reader shared by the layout parser and the Modify parser.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/layout/layout.h"
#include "platform/runtime/value/string.h"

namespace dw {

/// A refused text: the 0-based offset (UTF-16 units) it points at and the message.
struct SyntaxError {
    std::size_t position = 0;
    rt::String message;
};

inline constexpr const char16_t* kSyntaxMessage = u"语法错误";
inline constexpr const char16_t* kQuoteMessage = u"引号不匹配";
inline constexpr const char16_t* kValueMessage = u"属性值无效";
inline constexpr const char16_t* kNoObjectMessage = u"对象不存在";
inline constexpr const char16_t* kNoPropertyMessage = u"属性不存在";
inline constexpr const char16_t* kNameTakenMessage = u"对象名已存在";

/// What a reader keeps of the clause it read last, to read the next one faster where that one repeats it.
/// Clauses read one after another tend to repeat their keys in the same order, and the creates of the same
/// helper objects whole attributes. A memo may outlive the text it was read from: it owns what it keeps.
struct ReadMemo {
    struct Place {
        const std::u16string_view* key = nullptr;  // the known key read at this place, or nullptr
        // The quoted or bare attribute read at this place, as it stood in the text ("key=value"), and what it
        // read as.
        std::u16string text;
        Attribute attribute;
        bool has_attribute = false;
    };
    std::vector<Place> places;
    std::size_t size = 0;     // the number of attributes of the last clause
    bool attributes = false;  // whether whole attributes are kept, not only keys
};

/// Reads tokens from a text; every failure throws SyntaxError.
class Reader {
public:
    explicit Reader(std::u16string_view text) : text_(text), memo_(&own_memo_) {}
    /// A reader that starts from, and updates, a memo kept by its caller.
    Reader(std::u16string_view text, ReadMemo& memo) : text_(text), memo_(&memo) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::size_t position() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }
    bool at_end() const { return pos_ >= text_.size(); }
    char16_t peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : char16_t{0};
    }
    std::u16string_view text() const { return text_; }
    void skip_space();
    /// A word of letters, digits, "_", ".", "#", "$" or non-ASCII characters; empty when none stands here.
    std::u16string_view read_word();
    /// Expects one character (after blanks).
    void expect(char16_t c);
    /// Reads a quoted value, undoing the escapes; the position stands on the opening quote.
    rt::String read_quoted();
    /// read_quoted into a string at hand, reusing its storage.
    void read_quoted_into(rt::String& value);
    /// Reads an unquoted value up to a blank or an unbalanced ")" (and "," when `stop_at_comma`).
    std::u16string_view read_bare(bool stop_at_comma);
    /// Reads one value into an attribute (quoted, bare, a list, a nested clause or a raw parenthesised text).
    /// `nested` receives a nested clause ("column=(type=... )") when the value is one.
    void read_value(Attribute& into, Clause* nested, bool* was_nested);
    /// Reads "key = value" pairs up to the closing ")" (consumed); the position stands after "(".
    void read_attributes(Clause& into, bool columns_nested);

    /// Keeps a parenthesised value from `open` to its balancing ")" exactly as written.
    void read_raw(Attribute& into, std::size_t open);

    [[noreturn]] void fail(std::size_t position, const char16_t* message) const;

private:
    void read_attribute_list(std::vector<Attribute>& list, Clause& into, bool columns_nested);
    /// True when the text at the position is the attribute the memo holds for a place.
    bool repeats(const ReadMemo::Place& place) const;

    std::u16string_view text_;
    std::size_t pos_ = 0;
    bool word_has_capital_ = false;  // whether the word read_word answered last holds an ASCII capital
    // The attributes of the clause being read gather here, so that each clause gets a list of its exact size.
    std::vector<Attribute> scratch_;
    bool scratch_busy_ = false;
    ReadMemo own_memo_;
    ReadMemo* memo_;
};

/// True for a character of a word (key or type word).
constexpr bool is_word_char(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'.' ||
           c == u'#' || c == u'$' || (c >= 0x80 && c != 0x3000 && c != 0xFEFF && c != 0xA0);
}

}  // namespace dw
