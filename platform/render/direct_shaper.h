// Lines shaped with HarfBuzz straight over the font files the PDF writer embeds, without Qt's text layout.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QFont>
#include <QRawFont>
#include <QString>

#include "platform/render/shaped_text.h"

class QPaintDevice;
struct hb_buffer_t;
struct hb_font_t;
struct hb_set_t;

namespace render {

/// Shapes a line in a font's own face, each run of one script alone, as Qt's layout shapes it: the same glyphs, the
/// same advances in 64ths of a dot, the same width and height. A run shaped before in the face is not shaped
/// again. A measuring shaper (`keep`) hands the lines it shapes to the drawing ones: a drawing shaper takes a
/// text from a line the measurer shaped in the same face and size, the whole of it or a part HarfBuzz says is
/// safe to cut out there, instead of shaping it again.
class DirectShaper {
public:
    explicit DirectShaper(bool keep = false);
    ~DirectShaper();
    DirectShaper(const DirectShaper&) = delete;
    DirectShaper& operator=(const DirectShaper&) = delete;

    /// Fills `shaped` (its ink left empty) and returns true, or returns false for a text that needs more
    /// than one face or one direction, holds controls, ends in a space or is in italics: Qt lays
    /// those out.
    bool shape(const QString& text, const QFont& font, QPaintDevice* device, ShapedLine& shaped);
    /// Fills `xs` with where a cursor before each of `ends` (UTF-16 positions) lies, in dots from the line's
    /// start, as Qt's layout places it; false where `shape` would be, or for a cursor inside a cluster.
    bool cursor_positions(const QString& text, const QFont& font, QPaintDevice* device,
                          const std::vector<std::size_t>& ends, std::vector<double>& xs);
    void clear();

    struct Glyph {
        quint32 id;
        int advance, dx, dy;    // in 64ths of a dot
        std::uint32_t cluster;  // the first character of the glyph's cluster
        bool unsafe;            // HarfBuzz's unsafe to break before this glyph's cluster
    };
    using Runs = std::vector<std::pair<qsizetype, std::uint32_t>>;  // where each run of one script starts, its script

private:
    struct Face {
        QFont font;
        QPaintDevice* device = nullptr;
        QRawFont raw;
        hb_font_t* hb = nullptr;  // null: the face's file is not at hand
        std::u16string key;       // the face's file and size, the same for every shaper
        double height = -1;       // of a line, once measured by Qt
        double baseline = 0;
        struct Hash {
            using is_transparent = void;
            std::size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>{}(s); }
        };
        // Runs shaped twice or more, by text and script; the hashes of those seen once.
        std::unordered_map<std::u16string, std::vector<Glyph>, Hash, std::equal_to<>> runs;
        std::unordered_set<std::size_t> seen;
        // By script: the glyphs some lookup of the face's shaping would start at; a run of others is its
        // characters' own glyphs at their advances. Null where the face's tables could change any glyph.
        std::vector<std::pair<std::uint32_t, std::shared_ptr<hb_set_t>>> looked_up;
        bool plain = false;  // no table but GSUB and GPOS changes glyphs or places
    };
    Face& face_of(const QFont& font, QPaintDevice* device);
    // True when `text` can be shaped in `face` here; fills runs_.
    bool accepts(const QString& text, const Face& face);
    // Shapes `text` into glyphs_: from what a measurer kept when a drawing shaper, else run by run.
    bool shape_runs(const QString& text, Face& face);
    void shape_run(const QString& text, qsizetype from, qsizetype to, std::uint32_t script, Face& face);
    // Places a run no lookup of its script's shaping touches as its characters' own glyphs; false otherwise.
    bool place_plain(const QString& text, qsizetype from, qsizetype to, std::uint32_t script, Face& face);

    bool keep_;
    std::u16string key_;
    std::vector<Face> faces_;
    hb_buffer_t* buffer_;
    Runs runs_;
    std::vector<Glyph> glyphs_;
    std::vector<long long> starts_;  // where each character's cluster starts, -1 inside one
};

}  // namespace render
