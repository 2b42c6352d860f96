// HarfBuzz over a face's file, its glyphs placed in 64ths of a dot as Qt places them.
#include "platform/render/direct_shaper.h"

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

#include <QGlyphRun>
#include <QTextLayout>

#include "platform/render/pdf_fonts.h"

namespace render {

namespace {

// Faces kept at once; a report uses a handful.
constexpr std::size_t kMaxFaces = 32;
// Runs kept by a face, the measured lines kept whole, and the long ones kept to take parts from.
constexpr std::size_t kMaxRuns = 1024;
constexpr std::size_t kMaxKept = 4096;
constexpr std::size_t kMaxLong = 16;
constexpr std::size_t kLongLine = 32;

using Glyph = DirectShaper::Glyph;
using Runs = DirectShaper::Runs;

std::u16string_view view_of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Where the runs of `whole` cut [begin, end) of it, from `begin`.
Runs runs_within(const Runs& whole, std::size_t size, std::size_t begin, std::size_t end) {
    Runs part;
    for (std::size_t r = 0; r < whole.size(); ++r) {
        const auto from = static_cast<std::size_t>(whole[r].first);
        const std::size_t to = r + 1 < whole.size() ? static_cast<std::size_t>(whole[r + 1].first) : size;
        if (to <= begin || from >= end) continue;
        part.emplace_back(static_cast<qsizetype>(std::max(from, begin) - begin), whole[r].second);
    }
    return part;
}

// A line a measurer shaped.
struct Kept {
    std::u16string text;
    Runs runs;
    std::vector<Glyph> glyphs;

    // The glyphs of [begin, end) into `out` when shaping that part alone gives them: the part's runs are cut
    // as in the whole, and HarfBuzz finds each end safe to break where it is not a run's start.
    bool part(std::size_t begin, std::size_t end, const Runs& part_runs, std::vector<Glyph>& out) const {
        if (runs_within(runs, text.size(), begin, end) != part_runs) return false;
        const auto run_starts_at = [this](std::size_t at) {
            return std::any_of(runs.begin(), runs.end(),
                               [at](const auto& r) { return static_cast<std::size_t>(r.first) == at; });
        };
        const std::size_t n = glyphs.size();
        std::size_t first = 0;
        while (first < n && glyphs[first].cluster < begin) ++first;
        std::size_t last = first;
        while (last < n && glyphs[last].cluster < end) ++last;
        if (first == last || glyphs[first].cluster != begin || (last < n && glyphs[last].cluster != end)) return false;
        if (begin > 0 && glyphs[first].unsafe && !run_starts_at(begin)) return false;
        if (last < n && glyphs[last].unsafe && !run_starts_at(end)) return false;
        out.assign(glyphs.begin() + static_cast<std::ptrdiff_t>(first),
                   glyphs.begin() + static_cast<std::ptrdiff_t>(last));
        for (Glyph& g : out) g.cluster -= static_cast<std::uint32_t>(begin);
        return true;
    }
};

// The lines measurers shaped, by face: whole texts, and the last long ones to take lines of.
class KeptLines {
public:
    void keep(const std::u16string& face, const QString& text, const Runs& runs, const std::vector<Glyph>& glyphs) {
        auto kept = std::make_shared<Kept>(Kept{std::u16string(view_of(text)), runs, glyphs});
        std::u16string key = face + u'\0' + kept->text;
        const std::lock_guard lock(mutex_);
        if (whole_.size() >= kMaxKept) whole_.clear();
        whole_.insert_or_assign(std::move(key), kept);
        if (kept->text.size() > kLongLine) {
            if (long_.size() >= kMaxLong) long_.pop_front();
            long_.emplace_back(face, std::move(kept));
        }
    }

    bool recall(const std::u16string& face, const QString& text, const Runs& runs, std::vector<Glyph>& out) {
        const std::lock_guard lock(mutex_);
        if (whole_.empty()) return false;
        const std::u16string_view t = view_of(text);
        std::u16string key = face + u'\0';
        key += t;
        if (const auto found = whole_.find(key); found != whole_.end() && found->second->runs == runs) {
            out = found->second->glyphs;
            return true;
        }
        for (auto it = long_.rbegin(); it != long_.rend(); ++it) {
            if (it->first != face) continue;
            const std::u16string_view whole = it->second->text;
            for (std::size_t at = whole.find(t); at != std::u16string_view::npos; at = whole.find(t, at + 1)) {
                if (it->second->part(at, at + t.size(), runs, out)) return true;
            }
        }
        return false;
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::u16string, std::shared_ptr<const Kept>> whole_;
    std::deque<std::pair<std::u16string, std::shared_ptr<const Kept>>> long_;
};

KeptLines& kept_lines() {
    static KeptLines lines;
    return lines;
}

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
    std::vector<hb_position_t> advances;  // by glyph, INT_MIN until asked for
};

hb_position_t cut_advance(hb_font_t*, void* data, hb_codepoint_t glyph, void*) {
    auto* scale = static_cast<Scale*>(data);
    if (glyph < scale->advances.size() && scale->advances[glyph] != INT_MIN) return scale->advances[glyph];
    const long long units = hb_font_get_glyph_h_advance(scale->design, glyph);
    const auto advance = static_cast<hb_position_t>((units * scale->ppem64 * 1024 / scale->upem) >> 10);
    if (glyph < scale->advances.size()) scale->advances[glyph] = advance;
    return advance;
}

void drop_scale(void* data) {
    auto* scale = static_cast<Scale*>(data);
    hb_font_destroy(scale->design);
    delete scale;
}

}  // namespace

DirectShaper::DirectShaper(bool keep) : keep_(keep), buffer_(hb_buffer_create()) {}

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
    f.seen.reserve(8 * kMaxRuns);
    if (!f.raw.isValid() || f.font.italic() || f.font.letterSpacing() != 0 || f.font.wordSpacing() != 0 ||
        !f.font.kerning() || f.font.capitalization() != QFont::MixedCase || f.font.stretch() != QFont::AnyStretch)
        return f;
    if (hb_face_t* face = face_file_of(f.raw)) {
        hb_font_t* scaled = hb_font_create(face);
        const int ppem64 = static_cast<int>(std::lround(f.raw.pixelSize() * 64.0));
        hb_font_set_scale(scaled, ppem64, ppem64);
        auto* scale = new Scale{hb_font_create(face), ppem64, hb_face_get_upem(face), {}};
        scale->advances.assign(hb_face_get_glyph_count(face), INT_MIN);
        // Tables HarfBuzz shapes with besides GSUB and GPOS: a face with none is plain.
        f.plain = true;
        for (const char* tag : {"kern", "kerx", "morx", "mort", "trak"}) {
            hb_blob_t* table = hb_face_reference_table(face, hb_tag_from_string(tag, 4));
            if (hb_blob_get_length(table) > 0) f.plain = false;
            hb_blob_destroy(table);
        }
        f.key = f.raw.familyName().toStdU16String() + u'|' + f.raw.styleName().toStdU16String() + u'|';
        for (const char c : std::to_string(ppem64) + '|' + std::to_string(hb_face_get_glyph_count(face)) + '|' +
                                std::to_string(static_cast<int>(f.raw.weight())) + '|' +
                                std::to_string(static_cast<int>(f.raw.style())))
            f.key += static_cast<char16_t>(c);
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

bool DirectShaper::accepts(const QString& text, const Face& face) {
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
    return true;
}

bool DirectShaper::place_plain(const QString& text, qsizetype from, qsizetype to, std::uint32_t script, Face& face) {
    if (!face.plain) return false;
    // Printable ASCII but the space, and CJK ideographs: characters the default shaper maps to their own
    // glyphs, normalising, hiding or composing none of them.
    for (qsizetype i = from; i < to; ++i) {
        const char16_t u = text[i].unicode();
        if (!((u > 0x20 && u < 0x7F) || (u >= 0x4E00 && u < 0xA000))) return false;
    }
    auto found = std::find_if(face.looked_up.begin(), face.looked_up.end(),
                              [script](const auto& s) { return s.first == script; });
    if (found == face.looked_up.end()) {
        // The lookups HarfBuzz's plan applies for the script, as hb_shape makes the plan for the buffer.
        hb_segment_properties_t props = HB_SEGMENT_PROPERTIES_DEFAULT;
        props.direction = HB_DIRECTION_LTR;
        props.script = static_cast<hb_script_t>(script);
        props.language = hb_language_get_default();
        hb_face_t* hb_face = hb_font_get_face(face.hb);
        hb_shape_plan_t* plan = hb_shape_plan_create_cached(hb_face, &props, nullptr, 0, nullptr);
        std::shared_ptr<hb_set_t> glyphs(hb_set_create(), hb_set_destroy);
        hb_set_t* lookups = hb_set_create();
        for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
            hb_set_clear(lookups);
            hb_ot_shape_plan_collect_lookups(plan, table, lookups);
            for (hb_codepoint_t l = HB_SET_VALUE_INVALID; hb_set_next(lookups, &l);)
                hb_ot_layout_lookup_collect_glyphs(hb_face, table, l, nullptr, glyphs.get(), nullptr, nullptr);
        }
        hb_set_destroy(lookups);
        hb_shape_plan_destroy(plan);
        found = face.looked_up.emplace(face.looked_up.end(), script, std::move(glyphs));
    }
    const std::size_t first = glyphs_.size();
    for (qsizetype i = from; i < to; ++i) {
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(face.hb, text[i].unicode(), &glyph) || glyph == 0 ||
            hb_set_has(found->second.get(), glyph)) {
            glyphs_.resize(first);
            return false;
        }
        glyphs_.push_back(
            {glyph, hb_font_get_glyph_h_advance(face.hb, glyph), 0, 0, static_cast<std::uint32_t>(i), false});
    }
    return true;
}

void DirectShaper::shape_run(const QString& text, qsizetype from, qsizetype to, std::uint32_t script, Face& face) {
    key_.assign(view_of(text).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
    key_ += static_cast<char16_t>(script >> 16);
    key_ += static_cast<char16_t>(script & 0xFFFF);
    if (const auto found = face.runs.find(std::u16string_view(key_)); found != face.runs.end()) {
        for (Glyph g : found->second) {
            g.cluster += static_cast<std::uint32_t>(from);
            glyphs_.push_back(g);
        }
        return;
    }
    if (place_plain(text, from, to, script, face)) return;
    // A run is kept once it is seen a second time.
    if (face.seen.size() >= 8 * kMaxRuns) face.seen.clear();
    const bool again = !face.seen.insert(Face::Hash{}(key_)).second;
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf16(buffer_, reinterpret_cast<const std::uint16_t*>(text.utf16()) + from,
                        static_cast<int>(to - from), 0, static_cast<int>(to - from));
    hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, static_cast<hb_script_t>(script));
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(face.hb, buffer_, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, nullptr);
    const std::size_t first = glyphs_.size();
    for (unsigned i = 0; i < count; ++i) {
        glyphs_.push_back({info[i].codepoint, pos[i].x_advance, pos[i].x_offset, pos[i].y_offset,
                           info[i].cluster + static_cast<std::uint32_t>(from),
                           (hb_glyph_info_get_glyph_flags(&info[i]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) != 0});
    }
    if (!again) return;
    if (face.runs.size() >= kMaxRuns) face.runs.clear();
    std::vector<Glyph>& run = face.runs[key_];
    run.assign(glyphs_.begin() + static_cast<std::ptrdiff_t>(first), glyphs_.end());
    for (Glyph& g : run) g.cluster -= static_cast<std::uint32_t>(from);
}

bool DirectShaper::shape_runs(const QString& text, Face& face) {
    if (!accepts(text, face)) return false;
    glyphs_.clear();
    if (!keep_ && kept_lines().recall(face.key, text, runs_, glyphs_)) return true;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        // Each run shaped alone, as Qt shapes its items.
        const qsizetype from = runs_[r].first;
        const qsizetype to = r + 1 < runs_.size() ? runs_[r + 1].first : text.size();
        shape_run(text, from, to, runs_[r].second, face);
    }
    // A character the face lacks shapes to glyph 0: Qt falls back.
    if (std::any_of(glyphs_.begin(), glyphs_.end(), [](const Glyph& g) { return g.id == 0; })) return false;
    if (keep_) kept_lines().keep(face.key, text, runs_, glyphs_);
    return true;
}

bool DirectShaper::cursor_positions(const QString& text, const QFont& font, QPaintDevice* device,
                                    const std::vector<std::size_t>& ends, std::vector<double>& xs) {
    if (!shape_runs(text, face_of(font, device))) return false;
    // Where each cluster starts; a cursor inside a cluster is left to Qt.
    starts_.assign(static_cast<std::size_t>(text.size()) + 1, -1);
    long long pen = 0;
    for (const Glyph& g : glyphs_) {
        if (starts_[g.cluster] < 0) starts_[g.cluster] = pen;
        pen += g.advance;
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
    QList<quint32> glyphs(count);
    for (qsizetype i = 0; i < count; ++i) glyphs[i] = glyphs_[static_cast<std::size_t>(i)].id;
    if (face.height < 0) {
        // The line's height and baseline as Qt gives them for this face.
        QTextLayout layout(text.left(1), font, device);
        const QTextLine line = unwrapped_line(layout);
        if (!line.isValid()) return false;
        face.height = line.height();
        face.baseline = line.ascent();
    }
    QList<QPointF> positions(count);
    long long pen = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const Glyph& p = glyphs_[static_cast<std::size_t>(i)];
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
