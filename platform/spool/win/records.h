// The records that cross the Windows-style spooler and GDI functions: little-endian byte images of the
// 32-bit Windows structures, with typed accessors at the fields' offsets.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace spool::win {

/// A record of N bytes; fields are read and written at their byte offsets, little-endian.
template <std::size_t N>
struct Record {
    std::array<std::uint8_t, N> bytes{};

    static constexpr std::size_t size() { return N; }
    std::uint8_t* data() { return bytes.data(); }
    const std::uint8_t* data() const { return bytes.data(); }

    template <class T>
    T get(std::size_t offset) const {
        static_assert(sizeof(T) <= 4);
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) v |= std::uint32_t{bytes[offset + i]} << (8 * i);
        return static_cast<T>(v);
    }
    template <class T>
    void set(std::size_t offset, T value) {
        static_assert(sizeof(T) <= 4);
        const auto v = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    /// A character field of `width` bytes: the bytes up to the first zero (the whole field when it has none).
    std::string chars(std::size_t offset, std::size_t width) const {
        std::size_t n = 0;
        while (n < width && bytes[offset + n] != 0) ++n;
        return std::string(reinterpret_cast<const char*>(bytes.data() + offset), n);
    }
    /// Writes at most width - 1 bytes of `text` (already cut where the caller wants) and zero-fills the rest.
    void set_chars(std::size_t offset, std::size_t width, std::string_view text) {
        const std::size_t n = std::min(text.size(), width - 1);
        std::memset(bytes.data() + offset, 0, width);
        std::memcpy(bytes.data() + offset, text.data(), n);
    }
};

/// PRINTER_INFO_2A: 21 longs; the text fields hold 32-bit addresses of texts in the spooler buffer.
struct PrinterInfo2 : Record<84> {
    enum Offset : std::size_t {
        servername = 0,
        printername = 4,
        sharename = 8,
        portname = 12,
        drivername = 16,
        comment = 20,
        location = 24,
        devmode = 28,
        sepfile = 32,
        printprocessor = 36,
        datatype = 40,
        parameters = 44,
        securitydescriptor = 48,
        attributes = 52,
        priority = 56,
        defaultpriority = 60,
        starttime = 64,
        untiltime = 68,
        status = 72,
        cjobs = 76,
        averageppm = 80
    };
    std::int32_t field(Offset o) const { return get<std::int32_t>(o); }
    void set_field(Offset o, std::int32_t v) { set<std::int32_t>(o, v); }
};
static_assert(sizeof(PrinterInfo2) == 84);

/// PRINTER_DEFAULTSA: data type, device mode and access, all passed as 0.
struct PrinterDefaults : Record<12> {};
static_assert(sizeof(PrinterDefaults) == 12);

/// DEVMODEA as 152 bytes; the public part that is copied is its first 148.
struct DevMode : Record<152> {
    static constexpr std::size_t kPublicSize = 148;
    enum Offset : std::size_t {
        dmdevicename = 0,
        dmspecversion = 32,
        dmdriverversion = 34,
        dmsize = 36,
        dmdriverextra = 38,
        dmfields = 40,
        dmorientation = 44,
        dmpapersize = 46,
        dmpaperlength = 48,
        dmpaperwidth = 50,
        dmscale = 52,
        dmcopies = 54,
        dmdefaultsource = 56,
        dmprintquality = 58,
        dmcolor = 60,
        dmduplex = 62,
        dmyresolution = 64,
        dmttoption = 66,
        dmcollate = 68,
        dmformname = 70,
        dmlogpixels = 102,
        dmbitsperpel = 104,
        dmpelswidth = 108,
        dmpelsheight = 112,
        dmdisplayflags = 116,
        dmdisplayfrequency = 120,
        dmicmmethod = 124,
        dmicmintent = 128,
        dmmediatype = 132,
        dmdithertype = 136,
        dmreserved1 = 140,
        dmreserved2 = 144,
        dmreserved3 = 148
    };
};
static_assert(sizeof(DevMode) == 152);

/// Field flags of `dmfields`.
inline constexpr std::uint32_t kDmOrientation = 1, kDmPaperSize = 2, kDmScale = 16, kDmDefaultSource = 512,
                               kDmPrintQuality = 1024;
/// Mode bits of DocumentPropertiesA.
inline constexpr std::int32_t kDmOutDefault = 1, kDmOutBuffer = 2, kDmInPrompt = 4, kDmInBuffer = 8;

/// POINT: a paper size in tenths of a millimetre.
struct Point : Record<8> {
    std::int32_t x() const { return get<std::int32_t>(0); }
    std::int32_t y() const { return get<std::int32_t>(4); }
    void set_xy(std::int32_t x, std::int32_t y) {
        set<std::int32_t>(0, x);
        set<std::int32_t>(4, y);
    }
};
static_assert(sizeof(Point) == 8);

/// SIZE: the extent of a text in pixels.
struct Size : Record<8> {
    std::int32_t cx() const { return get<std::int32_t>(0); }
    std::int32_t cy() const { return get<std::int32_t>(4); }
};
static_assert(sizeof(Size) == 8);

/// LOGFONTA: five longs, eight bytes and a face of 32 characters.
struct LogFont : Record<60> {
    enum Offset : std::size_t {
        lfheight = 0,
        lfwidth = 4,
        lfescapement = 8,
        lforientation = 12,
        lfweight = 16,
        lfitalic = 20,
        lfunderline = 21,
        lfstrikeout = 22,
        lfcharset = 23,
        lfoutprecision = 24,
        lfclipprecision = 25,
        lfquality = 26,
        lfpitchandfamily = 27,
        lffacename = 28
    };
    static constexpr std::size_t kFaceSize = 32;
};
static_assert(sizeof(LogFont) == 60);

/// RECT in pixels.
struct Rect : Record<16> {};
static_assert(sizeof(Rect) == 16);

/// Capabilities of DeviceCapabilitiesA.
inline constexpr std::int32_t kDcPapers = 2, kDcPaperSize = 3, kDcBins = 6, kDcBinNames = 12, kDcEnumResolutions = 13,
                              kDcPaperNames = 16;
inline constexpr std::size_t kPaperNameSlot = 64, kBinNameSlot = 24;
inline constexpr std::int32_t kLogPixelsY = 90;
inline constexpr std::int32_t kPrinterAttributeDefault = 4;

}  // namespace spool::win
