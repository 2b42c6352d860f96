// Texts shaped for a painter: the glyph runs of one line in a font on a device, kept in a bounded cache
// so that texts which repeat (captions, group values, page footers) are not shaped again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QPaintDevice;

namespace render {

class DirectShaper;

/// One line of text as Qt lays it out unwrapped, in device dots: glyph positions from the line's top-left
/// (baselines included), its natural width, its height (ascent + descent) and where its glyphs' ink lies.
struct ShapedLine {
    QList<QGlyphRun> runs;
    double width = 0.0;
    double height = 0.0;
    QRectF ink;
};

/// Lays `layout` out as one line, unwrapped, its glyphs kept for the glyph runs asked next.
QTextLine unwrapped_line(QTextLayout& layout);

/// At most about twice `capacity` lines, the least recently used of them dropped first by generations.
class ShapedTexts {
public:
    /// With `direct`, a text of one face and script is shaped with HarfBuzz over the face's file instead
    /// of by Qt's layout, to the same glyphs and positions.
    explicit ShapedTexts(std::size_t capacity = 1024, bool direct = false);
    ~ShapedTexts();
    ShapedTexts(const ShapedTexts&) = delete;
    ShapedTexts& operator=(const ShapedTexts&) = delete;

    /// The line of `text` in `font` (whose number `font_id` the caller gives to each font it uses) on
    /// `device`, valid until the next call. A text is kept once it is seen a second time.
    const ShapedLine& line(const QString& text, const QFont& font, std::size_t font_id, QPaintDevice* device);
    /// Drops every line (the caller's font numbers start again).
    void clear();

private:
    struct Key {
        std::size_t font;
        QString text;
        bool operator==(const Key& other) const { return font == other.font && text == other.text; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return qHash(k.text) ^ (k.font * 0x9E3779B97F4A7C15ULL); }
    };
    using Lines = std::unordered_map<Key, ShapedLine, KeyHash>;
    // The ink boxes of the glyphs of one font, measured once.
    // By glyph id in blocks of 256 made when first asked for; a null rect not measured yet, one of negative
    // size measured empty.
    using BoxBlock = std::array<QRectF, 256>;
    using GlyphBoxes = std::pair<QRawFont, std::vector<std::shared_ptr<BoxBlock>>>;

    void shape(const QString& text, const QFont& font, QPaintDevice* device, ShapedLine& shaped);
    void add_ink(ShapedLine& shaped);
    std::vector<std::shared_ptr<BoxBlock>>& boxes_of(const QRawFont& font);

    std::size_t capacity_;
    Lines current_, previous_;
    std::unordered_set<std::size_t> seen_;  // hashes of the texts seen once
    ShapedLine once_;                       // the last text seen for the first time
    std::vector<GlyphBoxes> boxes_;
    std::unique_ptr<DirectShaper> direct_;
};

}  // namespace render
