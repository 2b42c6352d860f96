// The runtime's string: UTF-16 code units with a null state distinct from "".
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

class String {
public:
    String() = default;                             // "" (an unassigned string variable is empty)
    String(const char16_t* s) : s_(s ? s : u"") {}  // NOLINT: literals convert implicitly
    String(std::u16string s) : s_(std::move(s)) {}  // NOLINT
    String(std::u16string_view s) : s_(s) {}        // NOLINT
    String(const char16_t* s, std::size_t n) : s_(s, n) {}

    /// The null string: text operations on it give null, comparisons with it are never true.
    static String null() {
        String s;
        s.null_ = true;
        return s;
    }
    /// Decodes UTF-8 (invalid sequences become U+FFFD).
    static String from_utf8(std::string_view utf8);

    bool is_null() const { return null_; }
    /// True for "" only; a null string is not empty.
    bool empty() const { return !null_ && s_.empty(); }
    /// Length in UTF-16 code units (0 for null).
    std::size_t size() const { return s_.size(); }
    const std::u16string& str() const { return s_; }
    std::u16string& str() { return s_; }
    std::u16string_view view() const { return s_; }
    const char16_t* data() const { return s_.data(); }
    char16_t operator[](std::size_t i) const { return s_[i]; }

    /// Encodes as UTF-8 (a lone surrogate becomes U+FFFD; null gives "").
    std::string to_utf8() const;

    /// Appends; null stays null, and appending null makes null.
    String& operator+=(const String& o) {
        if (o.null_) {
            null_ = true;
            s_.clear();
        } else if (!null_) s_ += o.s_;
        return *this;
    }
    friend String operator+(String a, const String& b) {
        a += b;
        return a;
    }

    /// Exact, case-sensitive equality; null equals nothing (not even null).
    friend bool operator==(const String& a, const String& b) { return !a.null_ && !b.null_ && a.s_ == b.s_; }
    friend bool operator==(const String& a, const char16_t* b) { return !a.null_ && a.s_ == b; }
    /// Inequality is not true with null either.
    friend bool operator!=(const String& a, const String& b) { return !a.null_ && !b.null_ && a.s_ != b.s_; }
    friend bool operator!=(const String& a, const char16_t* b) { return !a.null_ && a.s_ != b; }
    /// Ordering by code units; null sorts first (only for containers; scripts never compare with null).
    friend std::strong_ordering operator<=>(const String& a, const String& b) {
        if (a.null_ != b.null_) return a.null_ ? std::strong_ordering::less : std::strong_ordering::greater;
        return a.s_ <=> b.s_;
    }
    /// True when both hold the same text or both are null (for tests and containers).
    bool same_as(const String& o) const { return null_ == o.null_ && s_ == o.s_; }

private:
    std::u16string s_;
    bool null_ = false;
};

/// UTF-8 literal helper for code at the edges: u8s("abc").
inline String u8s(std::string_view utf8) { return String::from_utf8(utf8); }

}  // namespace rt

template <>
struct std::hash<rt::String> {
    std::size_t operator()(const rt::String& s) const noexcept { return std::hash<std::u16string>{}(s.str()); }
};
