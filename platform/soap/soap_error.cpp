// The SOAP client's script error.
#include "platform/soap/soap_error.h"

namespace soap {

std::string shown_part(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "…";
}

void raise_error(const std::string& text) { throw rt::ScriptError(kErrorSoap, rt::String::from_utf8(text)); }

}  // namespace soap
