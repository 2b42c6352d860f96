// Colour values of windows, controls and menus: the long codes decoded into what the screen paints.
#pragma once

#include <cstdint>

namespace rt {

/// What a colour code stands for.
enum class ColourKind : std::uint8_t { Rgb, Transparent, System, ButtonFace, WindowText, AppWorkspace };

/// A decoded colour: its kind and the RGB the screen paints (transparent paints nothing).
struct Colour {
    ColourKind kind = ColourKind::Rgb;
    std::uint8_t r = 0, g = 0, b = 0;
    int system_index = -1;  // for System: the system-colour number (2, 4, 7, 13, 18, ...)
    friend bool operator==(const Colour&, const Colour&) = default;
};

/// Decodes a colour code by its top byte; the code itself is stored and answered unchanged by its owner.
Colour decode_colour(std::uint32_t code);
inline Colour decode_colour(std::int32_t code) { return decode_colour(static_cast<std::uint32_t>(code)); }

/// R + 256·G + 65536·B.
constexpr std::uint32_t rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return std::uint32_t{r} | (std::uint32_t{g} << 8) | (std::uint32_t{b} << 16);
}

inline constexpr std::uint32_t kColourButtonFace = 67108864;
inline constexpr std::uint32_t kColourWindowText = 33554432;
inline constexpr std::uint32_t kColourAppWorkspace = 268435456;
inline constexpr std::uint32_t kColourTransparent = 536870912;

}  // namespace rt
