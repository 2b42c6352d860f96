// Text laid out in an object's box: lines broken at line feeds and wrapped to the box, aligned, and cut at
// the box's bottom, one text run per line, so every painter breaks lines in the same places.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/view/display_list.h"
#include "platform/runtime/report/text_measurer.h"

namespace dw::view {

/// One line of a text: [begin, end) of the text, trailing spaces left out, and its measured width.
struct TextLine {
    std::size_t begin = 0, end = 0;
    std::int32_t width = 0;
    bool ends_paragraph = false;  // the last line before a line break or the end of the text
};

/// Breaks a text into at most `max_lines` lines no wider than `width` where it can: at CR LF, LF and a
/// lone CR always; else after spaces, and between characters of East Asian text (not before closing or
/// after opening punctuation). A word wider than the width alone keeps its line. Lines after a wrap
/// start at the next non-space; a paragraph keeps its own leading spaces.
std::vector<TextLine> break_lines(std::u16string_view text, const rt::ReportFont& font, std::int32_t width,
                                  std::size_t max_lines, const rt::ReportTextMeasurer& measurer);

/// True for the face "Code 128" (case and surrounding blanks aside): a text in it is drawn as one barcode.
bool is_barcode_face(const rt::ReportFont& font);

/// Appends the runs of a text in a box: one per line that starts inside the box, from the top, each as
/// high as a line and cut at the box's bottom. A text that surely fits on one line is one run over the
/// box's width keeping a right or centred alignment (1, 2), which the painter places without its being
/// measured here; other left, right and centred lines (alignment 0, 1, 2) are placed by their measured
/// width and drawn from their run's left edge (alignment 0); justified lines
/// (3) but the last of a paragraph keep 3 and span the box, the painter spreading their spaces. A barcode
/// face's text that its symbol can carry is one run of the whole text over the whole box.
void lay_out_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont& font, std::uint32_t color,
                  std::int32_t alignment, const rt::ReportTextMeasurer& measurer, DisplayList& out);

}  // namespace dw::view
