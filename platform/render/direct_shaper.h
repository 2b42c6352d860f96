// Lines shaped with HarfBuzz straight over the font files the PDF writer embeds, without Qt's text layout.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <QFont>
#include <QRawFont>
#include <QString>

#include "platform/render/shaped_text.h"

class QPaintDevice;
struct hb_buffer_t;
struct hb_font_t;

namespace render {

/// Shapes a line in a font's own face, each run of one script alone, as Qt's layout shapes it: the same glyphs, the
/// same advances in 64ths of a dot, the same width and height.
class DirectShaper {
public:
    DirectShaper();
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

private:
    struct Face {
        QFont font;
        QPaintDevice* device = nullptr;
        QRawFont raw;
        hb_font_t* hb = nullptr;  // null: the face's file is not at hand
        double height = -1;       // of a line, once measured by Qt
        double baseline = 0;
    };
    Face& face_of(const QFont& font, QPaintDevice* device);
    // Shapes `text` into glyphs_, places_ and clusters_.
    bool shape_runs(const QString& text, Face& face);

    std::vector<Face> faces_;
    hb_buffer_t* buffer_;
    struct Place {
        int advance, dx, dy;  // in 64ths of a dot
    };
    std::vector<std::pair<qsizetype, std::uint32_t>> runs_;  // where each run of one script starts, its script
    std::vector<quint32> glyphs_;
    std::vector<Place> places_;
    std::vector<std::size_t> clusters_;  // the first character of each glyph's cluster
    std::vector<long long> starts_;      // where each character's cluster starts, -1 inside one
};

}  // namespace render
