// The excerpt of an outside value: characters counted by their first bytes, so a cut never splits one.
#include "host/outside_text.h"

namespace host {

std::string excerpt(std::string_view text, std::size_t most) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        if (characters == most) return std::string(text.substr(0, i)) + "…";
        ++characters;
    }
    return std::string(text);
}

}  // namespace host
