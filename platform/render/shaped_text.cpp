// Shaping a line with QTextLayout and keeping its glyph runs.
#include "platform/render/shaped_text.h"

#include <QTextLayout>
#include <QTextOption>

#include "platform/render/direct_shaper.h"

namespace render {

namespace {

// Fonts whose glyph boxes are kept at once; a report uses a handful.
constexpr std::size_t kMaxGlyphFonts = 64;

}  // namespace

// The line returned refers into `layout`, which must outlive it.
QTextLine unwrapped_line(QTextLayout& layout) {
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

ShapedTexts::ShapedTexts(std::size_t capacity, bool direct)
    : capacity_(capacity), direct_(direct ? std::make_unique<DirectShaper>() : nullptr) {}

ShapedTexts::~ShapedTexts() = default;

const ShapedLine& ShapedTexts::line(const QString& text, const QFont& font, std::size_t font_id, QPaintDevice* device) {
    Key key{font_id, text};
    if (auto found = current_.find(key); found != current_.end()) return found->second;
    // A line found in the older generation moves to the current one without being shaped again,
    // and so survives the next swap.
    if (auto node = previous_.extract(key)) return current_.insert(std::move(node)).position->second;
    // A hash seen twice by chance only keeps a text early.
    if (seen_.size() >= 8 * capacity_) seen_.clear();
    // First sight of a hash shapes into the one slot `once_`, which the next new text overwrites;
    // second sight goes on to the cache, and later calls find it there.
    if (seen_.insert(KeyHash{}(key)).second) {
        shape(text, font, device, once_);
        return once_;
    }
    if (current_.size() >= capacity_) {
        // The full generation becomes the older one, dropping the lines that weren't asked for
        // since the last swap.
        previous_ = std::move(current_);
        current_.clear();
    }
    ShapedLine& shaped = current_.emplace(std::move(key), ShapedLine{}).first->second;
    shape(text, font, device, shaped);
    return shaped;
}

// Tries the direct shaper first, when there is one, and falls back to Qt's layout if it declines
// or the ink runs past the width.
void ShapedTexts::shape(const QString& text, const QFont& font, QPaintDevice* device, ShapedLine& shaped) {
    if (direct_ && direct_->shape(text, font, device, shaped)) {
        add_ink(shaped);
        // Ink past the end widens Qt's line by its overhang: Qt lays such a text out.
        if (shaped.ink.right() <= shaped.width) return;
    }
    QTextLayout layout(text, font, device);
    const QTextLine line = unwrapped_line(layout);
    // Clears what a rejected direct attempt left: add_ink() only ever enlarges the ink, so old
    // boxes would stay in the union.
    shaped = ShapedLine{};
    if (!line.isValid()) return;
    shaped.runs = line.glyphRuns();
    shaped.width = line.naturalTextWidth();
    shaped.height = line.height();
    add_ink(shaped);
}

void ShapedTexts::add_ink(ShapedLine& shaped) {
    for (const QGlyphRun& run : shaped.runs) {
        const QRawFont raw = run.rawFont();
        std::vector<std::shared_ptr<BoxBlock>>& blocks = boxes_of(raw);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const quint32 glyph = glyphs[i];
            // Glyph 600 is entry 88 of block 2; blocks never asked for stay null pointers.
            const std::size_t block = glyph / 256;
            if (block >= blocks.size()) blocks.resize(block + 1);
            if (!blocks[block]) blocks[block] = std::make_shared<BoxBlock>();
            QRectF& box = (*blocks[block])[glyph % 256];
            if (box.isNull()) {
                box = raw.boundingRect(glyph);
                // A glyph without ink, such as a space, would otherwise stay null and be measured
                // at each use; size -1 is empty but not null.
                if (box.isNull()) box = QRectF(0, 0, -1, -1);
            }
            if (!box.isEmpty()) shaped.ink |= box.translated(positions[i]);
        }
    }
}

// The reference holds only until the next call, which may grow or clear `boxes_`.
std::vector<std::shared_ptr<ShapedTexts::BoxBlock>>& ShapedTexts::boxes_of(const QRawFont& font) {
    for (GlyphBoxes& b : boxes_) {
        if (b.first == font) return b.second;
    }
    if (boxes_.size() >= kMaxGlyphFonts) boxes_.clear();
    return boxes_.emplace_back(font, std::vector<std::shared_ptr<BoxBlock>>{}).second;
}

// Lines are keyed by the caller's font number, so once numbers are reused, a line left in either
// generation could come back in the wrong font.
void ShapedTexts::clear() {
    current_.clear();
    previous_.clear();
    seen_.clear();
    once_ = ShapedLine{};
    boxes_.clear();
    if (direct_) direct_->clear();
}

}  // namespace render
