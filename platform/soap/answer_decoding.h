// The bytes of a SOAP answer decoded into UTF-8 by the encoding they declare.
#pragma once

#include <string>
#include <string_view>

namespace soap {

struct DecodedAnswer {
    std::string utf8;     // the answer as UTF-8, when problem is empty
    std::string problem;  // why the bytes cannot be read as text
};

/// Decodes an answer by its byte order mark, else the encoding its XML declaration names, else the charset of
/// `content_type` (the HTTP header), else as UTF-8. A byte the encoding cannot decode, an encoding that is not
/// known, or a character XML forbids is a problem; nothing is replaced.
DecodedAnswer decode_answer(std::string_view bytes, std::string_view content_type);

/// The offset of the first character XML 1.0 forbids in UTF-16 text (a lone surrogate included); npos when
/// there is none.
std::size_t forbidden_character_at(std::u16string_view text);

/// The value of the charset parameter of a Content-Type header ("" when none).
std::string charset_of(std::string_view content_type);

/// The encoding an XML declaration at the start of `bytes` names ("" when none).
std::string declared_encoding(std::string_view bytes);

}  // namespace soap
