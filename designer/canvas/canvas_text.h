// Small text helpers of the canvas code: numbers read from Describe answers and written into Modify texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/value/number.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/value/text.h"

namespace canvas {

/// A Describe answer as a whole number; an answer that is no number counts as 0.
inline std::int32_t number(const rt::String& answer) { return rt::text::to_long(answer); }

/// A whole number in plain decimal.
inline rt::String num(std::int32_t v) { return rt::text::to_text(v); }

/// Describe paths "NAME.PROPERTY" of one object, built in one buffer.
class ObjectPaths {
public:
    explicit ObjectPaths(std::u16string_view object) : path_(object) {
        path_.str() += u'.';
        base_ = path_.size();
    }
    /// The path of a property; valid until the next call.
    const rt::String& operator()(std::u16string_view property) {
        path_.str().resize(base_);
        path_.str() += property;
        return path_;
    }

private:
    rt::String path_;
    std::size_t base_ = 0;
};

/// True when `name` begins with `prefix`.
inline bool starts_with(const rt::String& name, std::u16string_view prefix) {
    return !name.is_null() && name.view().substr(0, prefix.size()) == prefix;
}

}  // namespace canvas
