// Line breaking by measured widths: paragraphs at line breaks, greedy wrapping over break opportunities
// found by galloping and bisection, and the runs each line becomes.
#include "platform/engine/view/text_layout.h"

#include <algorithm>

#include "platform/runtime/value/text.h"

namespace dw::view {
namespace {

// Texts up to this long that fit are measured whole (see Wrapper).
constexpr std::size_t kShortText = 512;

bool is_space(char16_t ch) { return ch == u' ' || ch == u'\t' || ch == u'\x3000'; }
bool is_line_break(char16_t ch) { return ch == u'\n' || ch == u'\r'; }
bool is_low_surrogate(char16_t ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

// Punctuation a line may not start with, and punctuation a line may not end with.
bool no_break_before(char16_t ch) {
    constexpr std::u16string_view kClosing = u",.;:!?)]}%，。、；：？！）】》」』〉〕’”…·ー々";
    return kClosing.find(ch) != std::u16string_view::npos;
}
bool no_break_after(char16_t ch) {
    constexpr std::u16string_view kOpening = u"([{（【《「『〈〔‘“";
    return kOpening.find(ch) != std::u16string_view::npos;
}

// True when a line may start at `i` (0 < i < size) of a paragraph.
bool may_break_before(std::u16string_view p, std::size_t i) {
    const char16_t before = p[i - 1], at = p[i];
    if (is_space(at) || is_low_surrogate(at)) return false;
    if (is_space(before)) return true;
    if (!rt::is_wide_character(before) && !rt::is_wide_character(at)) return false;
    return !no_break_before(at) && !no_break_after(before);
}

std::size_t trim_end(std::u16string_view p, std::size_t begin, std::size_t end) {
    while (end > begin && is_space(p[end - 1])) --end;
    return end;
}

// Wraps one paragraph (no line breaks in it) into `out`, up to `max_lines` lines in all.
class Wrapper {
public:
    Wrapper(std::u16string_view paragraph, std::size_t offset, const rt::ReportFont& font, std::int32_t width,
            const rt::ReportTextMeasurer& measurer)
        : p_(paragraph), offset_(offset), font_(font), width_(width), m_(measurer) {}

    void wrap(std::vector<TextLine>& out, std::size_t max_lines) {
        // Most texts fit on one line: a short one is measured whole first (its width is kept); a longer
        // one is shaped once for all its break opportunities, the whole line's width among them.
        if (p_.size() <= kMeasuredWhole) {
            const std::size_t end = trim_end(p_, 0, p_.size());
            if (const std::int32_t w = measure(0, end); w <= width_) {
                out.push_back(line(0, end, w, p_.size()));
                out.back().ends_paragraph = true;
                return;
            }
        }
        if (p_.size() <= kShapedParagraph && wrap_shaped(out, max_lines)) return;
        std::size_t pos = 0;
        do {
            if (out.size() >= max_lines) return;
            out.push_back(next_line(pos));
            pos = next_;
            while (pos < p_.size() && is_space(p_[pos])) ++pos;
        } while (pos < p_.size());
        out.back().ends_paragraph = true;
    }

private:
    // Paragraphs up to this long are measured whole once; longer ones line by line.
    static constexpr std::size_t kShapedParagraph = 4096;
    static constexpr std::size_t kShortParagraph = kShortText;
    static constexpr std::size_t kMeasuredWhole = 32;

    // Breaks by where each opportunity lies in the whole paragraph, shaped once: a line drawn alone may
    // differ from that by a kerning pair at its ends, which the painter's clipping absorbs. False, having
    // added nothing, when the measurer does not answer every position.
    bool wrap_shaped(std::vector<TextLine>& out, std::size_t max_lines) {
        const std::size_t n = p_.size();
        std::vector<std::size_t> stops;
        for (std::size_t i = 1; i < n; ++i)
            if (may_break_before(p_, i)) stops.push_back(i);
        stops.push_back(n);
        // For every stop: the end of what shows before it (ends[2k]) and the stop itself (ends[2k + 1]).
        std::vector<std::size_t> ends;
        ends.reserve(2 * stops.size());
        std::size_t previous = 0;
        for (std::size_t stop : stops) {
            ends.push_back(trim_end(p_, previous, stop));
            ends.push_back(stop);
            previous = stop;
        }
        const std::vector<std::int32_t> x = m_.prefix_widths(font_, p_, ends);
        if (x.size() != ends.size()) return false;
        const std::size_t first_line = out.size();
        std::size_t pos = 0, k = 0;
        std::int32_t x_pos = 0;
        while (pos < n) {
            if (out.size() >= max_lines) return true;
            while (k < stops.size() && ends[2 * k] <= pos) ++k;  // nothing but spaces before it
            if (k == stops.size()) break;
            std::size_t best = k;
            for (std::size_t j = k + 1; j < stops.size() && x[2 * j] - x_pos <= width_; ++j) best = j;
            out.push_back(line(pos, ends[2 * best], std::max(0, x[2 * best] - x_pos), stops[best]));
            pos = stops[best];
            x_pos = x[2 * best + 1];
            k = best + 1;
        }
        if (out.size() == first_line) out.push_back(line(0, 0, 0, n));
        out.back().ends_paragraph = true;
        return true;
    }

    // The longest line from `pos` that fits; `next_` becomes where the following line begins.
    TextLine next_line(std::size_t pos) {
        stops_.clear();
        pos_ = scan_ = pos;
        // A short rest is measured whole first: most texts fit on one line.
        if (p_.size() - pos <= kShortParagraph) {
            const std::size_t end = trim_end(p_, pos, p_.size());
            const std::int32_t w = measure(pos, end);
            if (w <= width_) return line(pos, end, w, p_.size());
        }
        if (!stop(0)) return line(pos, pos, 0, p_.size());  // nothing but spaces
        std::int32_t fit_width = measure(pos, trim_end(p_, pos, stops_[0]));
        if (fit_width > width_) return line(pos, trim_end(p_, pos, stops_[0]), fit_width, stops_[0]);
        // Gallop over the stops until one overflows, then bisect between the last fit and it.
        std::size_t lo = 0, hi = 0, step = 1;
        for (;;) {
            const std::size_t k = lo + step;
            if (!stop(k)) {
                hi = stops_.size();
                break;
            }
            const std::int32_t w = measure(pos, trim_end(p_, pos, stops_[k]));
            if (w > width_) {
                hi = k;
                break;
            }
            lo = k;
            fit_width = w;
            step *= 2;
        }
        while (hi - lo > 1) {
            const std::size_t mid = lo + (hi - lo) / 2;
            const std::int32_t w = measure(pos, trim_end(p_, pos, stops_[mid]));
            if (w > width_) {
                hi = mid;
            } else {
                lo = mid;
                fit_width = w;
            }
        }
        return line(pos, trim_end(p_, pos, stops_[lo]), fit_width, stops_[lo]);
    }

    // Makes sure break opportunity k of the line exists (the paragraph's end is the last); false past it.
    // An opportunity needs something to show before it, as a paragraph may open with spaces.
    bool stop(std::size_t k) {
        while (stops_.size() <= k) {
            if (scan_ >= p_.size()) return false;
            std::size_t i = scan_ + 1;
            while (i < p_.size() && !may_break_before(p_, i)) ++i;
            if (trim_end(p_, pos_, i) > pos_) stops_.push_back(i);
            scan_ = i;
        }
        return true;
    }

    std::int32_t measure(std::size_t begin, std::size_t end) const {
        return begin >= end ? 0 : m_.line_width(font_, p_.substr(begin, end - begin));
    }

    TextLine line(std::size_t begin, std::size_t end, std::int32_t width, std::size_t next) {
        next_ = std::max(next, begin + 1);
        return {offset_ + begin, offset_ + std::max(begin, end), width, false};
    }

    std::u16string_view p_;
    std::size_t offset_;
    const rt::ReportFont& font_;
    std::int32_t width_;
    const rt::ReportTextMeasurer& m_;
    std::vector<std::size_t> stops_;
    std::size_t pos_ = 0, scan_ = 0, next_ = 0;
};

// Characters a Code 128 symbol carries: Latin-1 (its controls included), as the painter's encoder takes.
bool fits_code128(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t ch) { return ch <= 0xFF; });
}

}  // namespace

bool is_barcode_face(const rt::ReportFont& font) {
    // Most faces hold no digit 1: told without folding.
    if (font.face.view().find(u'1') == std::u16string_view::npos) return false;
    return rt::text::lower(rt::text::trim(font.face)).str() == u"code 128";
}

std::vector<TextLine> break_lines(std::u16string_view text, const rt::ReportFont& font, std::int32_t width,
                                  std::size_t max_lines, const rt::ReportTextMeasurer& measurer) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    while (lines.size() < max_lines) {
        std::size_t end = begin;
        while (end < text.size() && !is_line_break(text[end])) ++end;
        if (begin == end) {
            lines.push_back({begin, begin, 0, true});
        } else {
            Wrapper(text.substr(begin, end - begin), begin, font, width, measurer).wrap(lines, max_lines);
        }
        if (end >= text.size()) break;
        begin = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
    return lines;
}

void lay_out_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont& font, std::uint32_t color,
                  std::int32_t alignment, const rt::ReportTextMeasurer& measurer, DisplayList& out) {
    if (text.empty() || text.is_null() || box.width <= 0 || box.height <= 0) return;
    const std::int32_t pitch = std::max(1, measurer.line_height(font));
    const auto max_lines = static_cast<std::size_t>((std::int64_t{box.height} + pitch - 1) / pitch);
    const std::u16string_view view = text.view();
    // A barcode is one symbol of the whole text over the whole box: never wrapped, split or trimmed.
    if (is_barcode_face(font) && fits_code128(view)) {
        out.items.emplace_back(TextItem{box, text, font, color, 0});
        return;
    }
    // One line that surely fits: nothing to break or to measure. Right and centred lines keep their
    // alignment over the whole box, so the painter places them by the width it shapes them to draw.
    if (view.size() <= kShortText && std::none_of(view.begin(), view.end(), is_line_break)) {
        const std::size_t end = trim_end(view, 0, view.size());
        if (end == 0) return;
        if (measurer.surely_fits(font, view.substr(0, end), box.width)) {
            out.items.emplace_back(TextItem{{box.x, box.y, box.width, std::min(pitch, box.height)},
                                            rt::String(view.substr(0, end)),
                                            font,
                                            color,
                                            alignment == 1 || alignment == 2 ? alignment : 0});
            return;
        }
    }
    const std::vector<TextLine> lines = break_lines(view, font, box.width, max_lines, measurer);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& l = lines[i];
        if (l.begin == l.end) continue;
        const std::int64_t top = std::int64_t{box.y} + static_cast<std::int64_t>(i) * pitch;
        const auto height =
            static_cast<std::int32_t>(std::min<std::int64_t>(pitch, std::int64_t{box.y} + box.height - top));
        const std::int32_t room = std::max(0, box.width - l.width);
        std::int32_t offset = 0;
        std::int32_t run_alignment = 0;
        if (alignment == 1) offset = room;
        else if (alignment == 2) offset = room / 2;
        else if (alignment == 3 && !l.ends_paragraph && room > 0) run_alignment = 3;
        if (box.width - offset <= 0) continue;  // a line that measures nothing, right-aligned
        out.items.emplace_back(TextItem{{box.x + offset, static_cast<std::int32_t>(top), box.width - offset, height},
                                        rt::String(view.substr(l.begin, l.end - l.begin)),
                                        font,
                                        color,
                                        run_alignment});
    }
}

}  // namespace dw::view
