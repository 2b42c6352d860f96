// Shaping a line once with QTextLayout and keeping its glyph runs.
#include "platform/render/shaped_text.h"

#include <QTextLayout>
#include <QTextOption>

namespace render {

const ShapedLine* ShapedTexts::repeated(const QString& text, const QFont& font, std::size_t font_id,
                                        QPaintDevice* device) {
    Key key{font_id, text};
    if (auto found = current_.find(key); found != current_.end()) return &found->second;
    if (auto node = previous_.extract(key)) return &current_.insert(std::move(node)).position->second;
    // A hash seen twice by chance only shapes a text early.
    if (seen_.size() >= 8 * capacity_) seen_.clear();
    if (seen_.insert(KeyHash{}(key)).second) return nullptr;
    if (current_.size() >= capacity_) {
        previous_ = std::move(current_);
        current_.clear();
    }
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedLine shaped;
    if (line.isValid()) {
        shaped.runs = line.glyphRuns();
        shaped.width = line.naturalTextWidth();
        shaped.height = line.height();
        for (const QGlyphRun& run : shaped.runs) shaped.ink |= run.boundingRect();
    }
    return &current_.emplace(std::move(key), std::move(shaped)).first->second;
}

void ShapedTexts::clear() {
    current_.clear();
    previous_.clear();
    seen_.clear();
}

}  // namespace render
