// Decoding of colour codes with a fixed light palette for the system colours.
#include "platform/runtime/window/colour.h"

namespace rt {
namespace {

Colour of(ColourKind kind, std::uint8_t r, std::uint8_t g, std::uint8_t b, int index = -1) {
    return Colour{kind, r, g, b, index};
}

Colour system_colour(int n) {
    switch (n) {
        case 1: return of(ColourKind::System, 58, 110, 165, n);    // desktop
        case 2: return of(ColourKind::System, 153, 180, 209, n);   // active caption
        case 3: return of(ColourKind::System, 191, 205, 219, n);   // inactive caption
        case 4: return of(ColourKind::System, 240, 240, 240, n);   // menu
        case 5: return of(ColourKind::System, 255, 255, 255, n);   // window
        case 6: return of(ColourKind::System, 100, 100, 100, n);   // window frame
        case 7: return of(ColourKind::System, 0, 0, 0, n);         // menu text
        case 8: return of(ColourKind::System, 0, 0, 0, n);         // window text
        case 9: return of(ColourKind::System, 0, 0, 0, n);         // caption text
        case 12: return of(ColourKind::System, 171, 171, 171, n);  // application workspace
        case 13: return of(ColourKind::System, 0, 120, 215, n);    // highlight
        case 14: return of(ColourKind::System, 255, 255, 255, n);  // highlight text
        case 15: return of(ColourKind::System, 240, 240, 240, n);  // button face
        case 16: return of(ColourKind::System, 160, 160, 160, n);  // button shadow
        case 17: return of(ColourKind::System, 109, 109, 109, n);  // grey text
        case 18: return of(ColourKind::System, 0, 0, 0, n);        // button text
        case 20: return of(ColourKind::System, 255, 255, 255, n);  // button highlight
        case 21: return of(ColourKind::System, 105, 105, 105, n);  // 3D dark shadow
        case 22: return of(ColourKind::System, 227, 227, 227, n);  // 3D light
        default: return of(ColourKind::System, 240, 240, 240, n);
    }
}

}  // namespace

Colour decode_colour(std::uint32_t code) {
    const std::uint32_t top = code >> 24;
    const auto r = static_cast<std::uint8_t>(code & 0xFFu);
    const auto g = static_cast<std::uint8_t>((code >> 8) & 0xFFu);
    const auto b = static_cast<std::uint8_t>((code >> 16) & 0xFFu);
    if (top == 0) return of(ColourKind::Rgb, r, g, b);
    if ((code & 0x20000000u) != 0) return of(ColourKind::Transparent, 0, 0, 0);
    switch (top) {
        case 0x08: return system_colour(static_cast<int>(code & 0x00FFFFFFu));
        case 0x04: return of(ColourKind::ButtonFace, 240, 240, 240);
        case 0x02: return of(ColourKind::WindowText, 0, 0, 0);
        case 0x10: return of(ColourKind::AppWorkspace, 171, 171, 171);
        default: return of(ColourKind::Rgb, r, g, b);
    }
}

}  // namespace rt
