// HarfBuzz over a face's file, its glyphs placed in 64ths of a dot as Qt places them.
#include "platform/render/direct_shaper.h"

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <utility>

#include <QGlyphRun>
#include <QTextLayout>
#include <QTextOption>

#include "platform/render/pdf_fonts.h"

namespace render {

namespace {

// Faces kept at once; a report uses a handful.
constexpr std::size_t kMaxFaces = 32;

bool neutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Cuts `text` into runs of one script as Qt's layout does (a neutral character goes with the script before
// it, leading ones with the first script, a mark with its base); false when it holds a control, a
// right-to-left or a surrogate-paired character.
bool script_runs(const QString& text, std::vector<std::pair<qsizetype, std::uint32_t>>& runs) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    runs.clear();
    hb_script_t script = HB_SCRIPT_COMMON;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || c.isSurrogate() || (u >= 0x0590 && u < 0x0900) ||
            (u >= 0x200B && u <= 0x206F) || (u >= 0xFB1D && u < 0xFE00) || (u >= 0xFE70 && u < 0xFF00) || u == 0xFEFF)
            return false;
        const hb_script_t s = hb_unicode_script(unicode, u);
        if (s == script || neutral(s)) continue;
        if (neutral(script)) {
            script = s;
            continue;
        }
        const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, u);
        if (category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
            category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
            category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK)
            continue;
        runs.emplace_back(start, static_cast<std::uint32_t>(script));
        start = i;
        script = s;
    }
    runs.emplace_back(start, static_cast<std::uint32_t>(script));
    return true;
}

// Advances as Qt's FreeType engine gives them: the design advance scaled to 16.16 and cut to 26.6.
struct Scale {
    hb_font_t* design;  // at the face's units
    long long ppem64;   // the pixel size in 64ths
    long long upem;
};

hb_position_t cut_advance(hb_font_t*, void* data, hb_codepoint_t glyph, void*) {
    const auto* scale = static_cast<const Scale*>(data);
    const long long units = hb_font_get_glyph_h_advance(scale->design, glyph);
    return static_cast<hb_position_t>((units * scale->ppem64 * 1024 / scale->upem) >> 10);
}

void drop_scale(void* data) {
    auto* scale = static_cast<Scale*>(data);
    hb_font_destroy(scale->design);
    delete scale;
}

}  // namespace

DirectShaper::DirectShaper() : buffer_(hb_buffer_create()) {}

DirectShaper::~DirectShaper() {
    clear();
    hb_buffer_destroy(buffer_);
}

void DirectShaper::clear() {
    for (Face& f : faces_) hb_font_destroy(f.hb);
    faces_.clear();
}

DirectShaper::Face& DirectShaper::face_of(const QFont& font, QPaintDevice* device) {
    for (Face& f : faces_) {
        if (f.device == device && f.font == font) return f;
    }
    if (faces_.size() >= kMaxFaces) clear();
    Face& f = faces_.emplace_back();
    f.font = font;
    f.device = device;
    f.raw = QRawFont::fromFont(font);
    if (!f.raw.isValid() || f.font.italic() || f.font.letterSpacing() != 0 || f.font.wordSpacing() != 0 ||
        !f.font.kerning() || f.font.capitalization() != QFont::MixedCase || f.font.stretch() != QFont::AnyStretch)
        return f;
    if (hb_face_t* face = face_file_of(f.raw)) {
        hb_font_t* scaled = hb_font_create(face);
        const int ppem64 = static_cast<int>(std::lround(f.raw.pixelSize() * 64.0));
        hb_font_set_scale(scaled, ppem64, ppem64);
        auto* scale = new Scale{hb_font_create(face), ppem64, hb_face_get_upem(face)};
        hb_face_destroy(face);
        hb_font_funcs_t* funcs = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(funcs, cut_advance, nullptr, nullptr);
        hb_font_funcs_make_immutable(funcs);
        f.hb = hb_font_create_sub_font(scaled);
        hb_font_destroy(scaled);
        hb_font_set_funcs(f.hb, funcs, scale, drop_scale);
        hb_font_funcs_destroy(funcs);
    }
    return f;
}

bool DirectShaper::shape_runs(const QString& text, Face& face) {
    if (text.isEmpty() || text.back() == u' ' || !script_runs(text, runs_)) return false;
    if (face.hb == nullptr) return false;
    // Qt takes a character the face has no glyph of from another face, even one HarfBuzz could compose
    // from others or stand in for by a space; any other character missing shapes to glyph 0.
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) continue;
        hb_codepoint_t a = 0, b = 0;
        if (!hb_unicode_decompose(unicode, u, &a, &b) &&
            hb_unicode_general_category(unicode, u) != HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR)
            continue;
        if (!hb_font_get_nominal_glyph(face.hb, u, &a)) return false;
    }
    glyphs_.clear();
    places_.clear();
    clusters_.clear();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        // Each run shaped alone, as Qt shapes its items.
        const qsizetype from = runs_[r].first;
        const qsizetype to = r + 1 < runs_.size() ? runs_[r + 1].first : text.size();
        hb_buffer_clear_contents(buffer_);
        hb_buffer_add_utf16(buffer_, reinterpret_cast<const std::uint16_t*>(text.utf16()) + from,
                            static_cast<int>(to - from), 0, static_cast<int>(to - from));
        hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer_, static_cast<hb_script_t>(runs_[r].second));
        hb_buffer_guess_segment_properties(buffer_);
        hb_shape(face.hb, buffer_, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, nullptr);
        for (unsigned i = 0; i < count; ++i) {
            if (info[i].codepoint == 0) return false;  // a character the face lacks: Qt falls back
            glyphs_.push_back(info[i].codepoint);
            places_.push_back({pos[i].x_advance, pos[i].x_offset, pos[i].y_offset});
            clusters_.push_back(static_cast<std::size_t>(from) + info[i].cluster);
        }
    }
    return true;
}

bool DirectShaper::cursor_positions(const QString& text, const QFont& font, QPaintDevice* device,
                                    const std::vector<std::size_t>& ends, std::vector<double>& xs) {
    if (!shape_runs(text, face_of(font, device))) return false;
    // Where each cluster starts; a cursor inside a cluster is left to Qt.
    starts_.assign(static_cast<std::size_t>(text.size()) + 1, -1);
    long long pen = 0;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        if (starts_[clusters_[i]] < 0) starts_[clusters_[i]] = pen;
        pen += places_[i].advance;
    }
    starts_.back() = pen;
    xs.clear();
    for (const std::size_t end : ends) {
        const std::size_t at = std::min(end, starts_.size() - 1);
        if (starts_[at] < 0) return false;
        xs.push_back(static_cast<double>(starts_[at]) / 64.0);
    }
    return true;
}

bool DirectShaper::shape(const QString& text, const QFont& font, QPaintDevice* device, ShapedLine& shaped) {
    Face& face = face_of(font, device);
    if (!shape_runs(text, face)) return false;
    const auto count = static_cast<qsizetype>(glyphs_.size());
    const QList<quint32> glyphs(glyphs_.begin(), glyphs_.end());
    if (face.height < 0) {
        // The line's height and baseline as Qt gives them for this face.
        QTextLayout layout(text.left(1), font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid()) return false;
        face.height = line.height();
        face.baseline = line.ascent();
    }
    QList<QPointF> positions(count);
    long long pen = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const Place& p = places_[static_cast<std::size_t>(i)];
        positions[i] =
            QPointF(static_cast<double>(pen + p.dx) / 64.0, face.baseline - static_cast<double>(p.dy) / 64.0);
        pen += p.advance;
    }
    QGlyphRun run;
    run.setRawFont(face.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    shaped = ShapedLine{};
    shaped.runs.append(run);
    shaped.width = static_cast<double>(pen) / 64.0;
    shaped.height = face.height;
    return true;
}

}  // namespace render
