// The fonts of a PDF file: one composite font per face the pages use, its glyph widths, the texts its
// glyphs stand for, and at the end the face embedded as a subset of the glyphs shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <QRawFont>
#include <QString>

#include "platform/render/pdf_file.h"

struct hb_face_t;

namespace render {

/// Fonts by face. Content streams show glyph ids (two bytes each, Identity-H); each font is written as a
/// Type 0 font over a CID font with the widths of the glyphs shown, a ToUnicode map and the face's
/// subset embedded (glyph ids kept), so the text stays searchable and copyable.
class PdfFonts {
public:
    explicit PdfFonts(PdfFile& file) : file_(file) {}

    /// The number of the font of `raw`'s face (any size), which pages name /F<number>.
    std::size_t font_of(const QRawFont& raw);
    /// The object of font `font`, for the pages' resources.
    std::uint32_t object(std::size_t font) const { return fonts_[font].object; }
    /// True when `font` asks for an italic its face does not have, which is then drawn slanted.
    bool slanted(std::size_t font) const { return fonts_[font].slanted; }
    /// The advance of `glyph` in thousandths of the em; the glyph counts as shown.
    double width(std::size_t font, std::uint32_t glyph);
    /// Records what the glyphs of a shown text stand for: each character's own glyph stands for it, and
    /// where `glyphs` are one for each character of `text`, each glyph for its character.
    void map_text(std::size_t font, const std::uint32_t* glyphs, std::size_t count, const QString& text);
    /// Writes every font's objects.
    void write_all();

private:
    struct Font {
        QRawFont raw;
        std::uint32_t object = 0;
        bool slanted = false;
        std::unordered_map<std::uint32_t, double> widths;  // the glyphs shown
        std::unordered_map<std::uint32_t, std::u16string> texts;
    };
    void write(std::size_t index, Font& font);

    PdfFile& file_;
    std::vector<Font> fonts_;
    std::vector<std::pair<QRawFont, std::size_t>> recent_;  // raw fonts (each size) seen, and their font
};

/// The face of `raw` read from its font file (mapped), for the caller to destroy; null when the file
/// found for it is not the face Qt uses.
hb_face_t* face_file_of(const QRawFont& raw);

/// A face's subset as a PDF embeds it.
struct FontSubset {
    enum class Kind : std::uint8_t { TrueType, OpenTypeCff, BareCff };
    std::string data;  // "" when no subset could be made
    Kind kind = Kind::TrueType;
    std::vector<std::uint32_t> new_ids;  // each glyph's id in the subset
};

/// The subset of `raw`'s face holding `glyphs`, hinting dropped: a TrueType face as an OpenType file, a
/// CID-keyed CFF face whose CIDs are its glyph ids as its bare CFF table (the glyphs keep their CIDs),
/// any other CFF face as an OpenType file keeping its glyph ids.
FontSubset subset_face(const QRawFont& raw, const std::vector<std::uint32_t>& glyphs);

}  // namespace render
