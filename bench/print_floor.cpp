// The floor of print_report: the same grouped sales report written with nothing but what a PDF needs,
// to see how far the whole product is from it. Rows made in memory, paged as the report pages them,
// every text shaped once with HarfBuzz, one text operator a text, page streams deflated at zlib's
// fastest level, the font referenced but not embedded. With "cairo", the same shaped texts go through
// cairo's PDF surface instead (searchable text, the font embedded as a subset by cairo).
//
//   print_floor [ROWS=10000] [FILE=/tmp/print_floor.pdf] [own|cairo]
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/process_usage.h"

namespace {

// Generates a grouped sales report in memory, writes it as a PDF and prints the time, memory and
// file size. paginate() turns the row count into pages of texts and lines in layout units;
// write_own() or write_cairo() then shapes each text and converts its place to points. Both
// writers share one Shaper and text_x(), so they align texts alike. The timed span covers loading
// the font, paging and writing, and ends before the file is reopened for its size.
const char* const kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// HarfBuzz and cairo must open the same face of the collection, since the glyph numbers found by
// one are drawn by the other.
constexpr unsigned kFontIndex = 2;  // Noto Sans CJK SC in the collection

// A4 in points. write_own() repeats these numbers as text in /MediaBox, so the two must change
// together.
constexpr double kPageWidth = 595.28, kPageHeight = 841.89;
// The page height of 4490 units in paginate() comes to 4490 * 0.1875 = 841.875 points, just within
// the sheet.
constexpr double kAcross = 72.0 / 438.72, kDown = 72.0 / 384.0;  // points a layout unit

std::string money(double v) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", v);
    std::string whole(digits, std::strchr(digits, '.'));
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out + std::strchr(digits, '.');
}

// The two vectors run in parallel, one entry a glyph. Positions stay in font units; only the width
// is already in points.
struct Shaped {
    std::vector<hb_glyph_info_t> info;
    std::vector<hb_glyph_position_t> pos;
    double width = 0;  // points
};

// Owns the HarfBuzz face, font and one buffer reused for every text, so it cannot be copied and
// shapes one text at a time. The font keeps its default scale, which makes all advances font
// units.
class Shaper {
public:
    Shaper() {
        hb_blob_t* blob = hb_blob_create_from_file(kFontFile);
        face_ = hb_face_create(blob, kFontIndex);
        // Drops only this reference; the face holds its own on the font data.
        hb_blob_destroy(blob);
        font_ = hb_font_create(face_);
        upem_ = hb_face_get_upem(face_);
        buffer_ = hb_buffer_create();
    }
    ~Shaper() {
        hb_buffer_destroy(buffer_);
        hb_font_destroy(font_);
        hb_face_destroy(face_);
    }
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    Shaped shape(const std::string& text, double size) {
        hb_buffer_clear_contents(buffer_);
        hb_buffer_add_utf8(buffer_, text.data(), static_cast<int>(text.size()), 0, -1);
        // Derives script, direction and language from the buffer's content, so the text must be
        // added first.
        hb_buffer_guess_segment_properties(buffer_);
        hb_shape(font_, buffer_, nullptr, 0);
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &n);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &n);
        // Copied, because the arrays belong to the buffer and the next call overwrites them.
        Shaped out{{info, info + n}, {pos, pos + n}, 0};
        for (unsigned i = 0; i < n; ++i) out.width += pos[i].x_advance;
        // With 1000 units to the em, an advance of 500 at size 9 is 4.5 points.
        out.width *= size / upem_;
        return out;
    }
    unsigned upem() const { return upem_; }
    int advance(unsigned glyph) const { return hb_font_get_glyph_h_advance(font_, glyph); }

private:
    hb_face_t* face_;
    hb_font_t* font_;
    hb_buffer_t* buffer_;
    unsigned upem_;
};

// A text of the report: its box in layout units, its alignment (0 left, 1 right, 2 centre) and size.
struct Text {
    int x, y, width;
    int alignment;
    double size;
    std::string text;
};
struct Line {
    int x1, y1, x2, y2, width;
};
struct Page {
    std::vector<Text> texts;
    std::vector<Line> lines;
};

// The pages of the report: header, group headers and trailers, details, summary and footer.
std::vector<Page> paginate(long rows) {
    const char* const units[] = {"件", "箱", "kg", "米"};
    constexpr int kPage = 4490, kHeader = 120, kFooter = 64, kDetail = 64, kGroup = 68, kSummary = 64;
    std::vector<Page> pages;
    int y = 0;
    // Opens a page, with its title and rule, when there is none yet or the height would reach into
    // the footer. The limit is 4490 - 64 = 4426: on page one the group header ends at 188, 66
    // details bring y to 4412, and row 67 starts page two. Call it before each block, since it may
    // move y.
    const auto room = [&](int height) {
        if (!pages.empty() && y + height <= kPage - kFooter) return;
        pages.emplace_back();
        pages.back().texts.push_back({10, 10, 2000, 0, 14, "销售清单"});
        pages.back().lines.push_back({0, 110, 3300, 110, 5});
        y = kHeader;
    };
    long count = 0;
    double sum = 0, total = 0;
    for (long r = 1; r <= rows; ++r) {
        const std::string dept = "部门 " + std::to_string((r - 1) / 100 + 1);
        // True for rows 1, 101, 201 and so on, where a new department begins and its count and sum
        // restart.
        if ((r - 1) % 100 == 0) {
            room(kGroup);
            pages.back().texts.push_back({10, y + 6, 1000, 0, 9, dept});
            y += kGroup;
            count = 0;
            sum = 0;
        }
        room(kDetail);
        // Taken after room(), which may add a page and move the vector's elements. It must not be
        // used after the next room() call.
        Page& p = pages.back();
        const double price = static_cast<double>(r % 500) + 0.25;
        // Made up from the row number, so each run yields the same report: row 300 gives 11100 %
        // 10000 + 0.5 = 1100.50.
        const double amount = static_cast<double>(r * 37 % 10000) + 0.5;
        p.texts.push_back({10, y + 4, 300, 1, 9, std::to_string(r)});
        p.texts.push_back({340, y + 4, 1300, 0, 9, "商品 " + std::to_string(r) + " Widget"});
        p.texts.push_back({1660, y + 4, 200, 2, 9, units[r % 4]});
        p.texts.push_back({1880, y + 4, 500, 1, 9, money(price)});
        p.texts.push_back({2400, y + 4, 600, 1, 9, money(amount)});
        p.lines.push_back({2400, y + 60, 3000, y + 60, 1});
        p.texts.push_back({3020, y + 4, 280, 0, 9, dept});
        y += kDetail;
        ++count;
        sum += amount;
        total += amount;
        // The second test closes a group cut short by the end: with 250 rows the third trailer
        // counts 50.
        if (r % 100 == 0 || r == rows) {
            room(kGroup);
            pages.back().texts.push_back({340, y + 6, 400, 0, 9, "小计"});
            pages.back().texts.push_back({760, y + 6, 400, 1, 9, std::to_string(count)});
            pages.back().texts.push_back({2400, y + 6, 600, 1, 9, money(sum)});
            y += kGroup;
        }
    }
    // With no rows this call opens the only page, which then shows a total of 0.00.
    room(kSummary);
    pages.back().texts.push_back({340, y + 6, 400, 0, 9, "合计"});
    pages.back().texts.push_back({2400, y + 6, 600, 1, 9, money(total)});
    // A second pass, because the footer names the total number of pages, known only now.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i].texts.push_back({1000, kPage - kFooter + 4, 1200, 2, 9,
                                  "第 " + std::to_string(i + 1) + " 页 / 共 " + std::to_string(pages.size()) + " 页"});
    }
    return pages;
}

// Gives the left edge in points for a text of the given shaped width. A centred text 10 points
// wide in a box of 200 units (32.82 points) starts 11.41 points into it. A text wider than its box
// sticks out on the left when aligned right, and on both sides when centred.
double text_x(const Text& t, double width) {
    const double left = t.x * kAcross, box = t.width * kAcross;
    if (t.alignment == 1) return left + box - width;
    if (t.alignment == 2) return left + (box - width) / 2;
    return left;
}

// The minimal writer: objects, one content stream a page, one Type 0 font with the widths it uses.
bool write_own(const std::vector<Page>& pages, Shaper& shaper, const char* path) {
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    // Entry 0 stands for the free object that heads the cross-reference table, so an object's
    // number is its index here.
    std::vector<long> offsets(1, 0);
    long at = 0;
    // Every byte goes through here, so that `at` stays the true file position that the
    // cross-reference table needs.
    const auto put = [&](const std::string& s) {
        std::fwrite(s.data(), 1, s.size(), f);
        at += static_cast<long>(s.size());
    };
    // Numbers objects by the order of the calls. References such as "4 0 R" are written as fixed
    // text, so that order must not change.
    const auto object = [&](const std::string& body) {
        offsets.push_back(at);
        put(std::to_string(offsets.size() - 1) + " 0 obj\n" + body + "\nendobj\n");
    };
    put("%PDF-1.4\n");
    // 1 catalog, 2 pages, 3 font, 4 descendant, 5 descriptor; pages from 6, two objects each.
    const std::size_t first = 6;
    std::map<unsigned, int> used;
    std::string kids;
    // Page i is object 6 + 2i and its content the one after: 6 and 7 for the first page, 8 and 9
    // for the second.
    for (std::size_t i = 0; i < pages.size(); ++i) kids += std::to_string(first + 2 * i) + " 0 R ";
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Count " + std::to_string(pages.size()) + " /Kids [" + kids + "] >>");
    object(
        "<< /Type /Font /Subtype /Type0 /BaseFont /NotoSansCJKsc-Regular /Encoding /Identity-H "
        "/DescendantFonts [4 0 R] >>");
    std::string stream;
    std::vector<unsigned char> packed;
    char number[64];
    std::vector<std::string> bodies;  // page content streams are written after the fonts' widths are known
    for (const Page& page : pages) {
        stream.clear();
        for (const Line& l : page.lines) {
            // PDF measures y upwards from the bottom edge, so it is flipped: the rule at 110 units
            // lies at 841.89 - 20.625 = 821.265 points.
            std::snprintf(number, sizeof number, "%.2f w %.2f %.2f m %.2f %.2f l S\n", l.width * kAcross,
                          l.x1 * kAcross, kPageHeight - l.y1 * kDown, l.x2 * kAcross, kPageHeight - l.y2 * kDown);
            stream += number;
        }
        stream += "BT\n";
        // Font state does not carry over from one page's stream to the next, so starting at 0
        // makes the first text of each page select the font.
        double size = 0;
        for (const Text& t : page.texts) {
            const Shaped s = shaper.shape(t.text, t.size);
            if (t.size != size) {
                std::snprintf(number, sizeof number, "/F1 %.1f Tf\n", t.size);
                stream += number;
                size = t.size;
            }
            // The baseline an ascent below the box's top.
            std::snprintf(number, sizeof number, "1 0 0 1 %.2f %.2f Tm <", text_x(t, s.width),
                          kPageHeight - t.y * kDown - t.size * 0.88);
            stream += number;
            for (const hb_glyph_info_t& g : s.info) {
                // Identity-H reads two bytes a character, here the glyph number itself: glyph 300
                // is written as 012C.
                std::snprintf(number, sizeof number, "%04X", g.codepoint);
                stream += number;
                used.emplace(g.codepoint, shaper.advance(g.codepoint));
            }
            stream += "> Tj\n";
        }
        stream += "ET\n";
        // The worst-case size, so compress2 cannot run out of room. The call then replaces it with
        // the real length, and only that many bytes are kept.
        uLongf size_out = compressBound(stream.size());
        packed.resize(size_out);
        compress2(packed.data(), &size_out, reinterpret_cast<const Bytef*>(stream.data()), stream.size(), 1);
        bodies.emplace_back(reinterpret_cast<const char*>(packed.data()), size_out);
    }
    std::string widths;
    // PDF counts widths in thousandths of the em, so an advance of 1024 in a font of 2048 units
    // becomes 500. The cast keeps the division signed.
    for (const auto& [glyph, advance] : used)
        widths +=
            std::to_string(glyph) + " [" + std::to_string(advance * 1000 / static_cast<int>(shaper.upem())) + "] ";
    object(
        "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /NotoSansCJKsc-Regular /CIDSystemInfo << /Registry "
        "(Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor 5 0 R /W [" +
        widths + "] >>");
    object(
        "<< /Type /FontDescriptor /FontName /NotoSansCJKsc-Regular /Flags 4 /FontBBox [-1002 -1048 2928 1808] "
        "/ItalicAngle 0 /Ascent 880 /Descent -120 /CapHeight 733 /StemV 80 >>");
    for (std::size_t i = 0; i < pages.size(); ++i) {
        object(
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.28 841.89] /Resources << /Font << /F1 3 0 R >> >> "
            "/Contents " +
            std::to_string(first + 2 * i + 1) + " 0 R >>");
        // Recorded by hand, as the stream is put out in three pieces. /Length counts the
        // compressed bytes alone, not the line break before endstream.
        offsets.push_back(at);
        put(std::to_string(offsets.size() - 1) + " 0 obj\n<< /Length " + std::to_string(bodies[i].size()) +
            " /Filter /FlateDecode >>\nstream\n");
        put(bodies[i]);
        put("\nendstream\nendobj\n");
    }
    const long xref = at;
    put("xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n");
    for (std::size_t i = 1; i < offsets.size(); ++i) {
        // A cross-reference entry must be exactly 20 bytes, which is why a space precedes the line
        // break.
        std::snprintf(number, sizeof number, "%010ld 00000 n \n", offsets[i]);
        put(number);
    }
    put("trailer\n<< /Size " + std::to_string(offsets.size()) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) +
        "\n%%EOF\n");
    // Closing flushes what is still buffered, so a failure to write that last part is reported
    // too.
    return std::fclose(f) == 0;
}

// The same texts through cairo's PDF surface, with their clusters so they stay searchable.
bool write_cairo(const std::vector<Page>& pages, Shaper& shaper, const char* path) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path, kPageWidth, kPageHeight);
    cairo_t* cr = cairo_create(surface);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(kFontFile));
    FcPatternAddInteger(pattern, FC_INDEX, static_cast<int>(kFontIndex));
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    cairo_set_font_face(cr, face);
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    for (const Page& page : pages) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (const Line& l : page.lines) {
            cairo_set_line_width(cr, l.width * kAcross);
            cairo_move_to(cr, l.x1 * kAcross, l.y1 * kDown);
            cairo_line_to(cr, l.x2 * kAcross, l.y2 * kDown);
            cairo_stroke(cr);
        }
        for (const Text& t : page.texts) {
            const Shaped s = shaper.shape(t.text, t.size);
            cairo_set_font_size(cr, t.size);
            double x = text_x(t, s.width);
            // Cairo measures y downwards from the top, so the ascent is added and nothing is
            // flipped.
            const double y = t.y * kDown + t.size * 0.88;
            const double scale = t.size / shaper.upem();
            glyphs.clear();
            clusters.clear();
            for (std::size_t i = 0; i < s.info.size(); ++i) {
                // Font offsets point upwards while the page's y grows downwards, hence the minus.
                glyphs.push_back({s.info[i].codepoint, x + s.pos[i].x_offset * scale, y - s.pos[i].y_offset * scale});
                x += s.pos[i].x_advance * scale;
                // Cluster values are byte offsets into the UTF-8 text. In "kg" they are 0 and 1,
                // so each entry covers one byte, the last one running to the end of the text.
                const unsigned end =
                    i + 1 < s.info.size() ? s.info[i + 1].cluster : static_cast<unsigned>(t.text.size());
                if (i == 0 || s.info[i].cluster != s.info[i - 1].cluster)
                    clusters.push_back({static_cast<int>(end - s.info[i].cluster), 1});
                else ++clusters.back().num_glyphs;
            }
            cairo_show_text_glyphs(cr, t.text.data(), static_cast<int>(t.text.size()), glyphs.data(),
                                   static_cast<int>(glyphs.size()), clusters.data(), static_cast<int>(clusters.size()),
                                   cairo_text_cluster_flags_t{});
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes out the rest of the document, so the status is read only afterwards, and
    // before the surface is released.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    cairo_font_face_destroy(face);
    FcPatternDestroy(pattern);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number gives 0 rows, which still makes a page with the summary.
    const long rows = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    const char* const path = argc > 2 ? argv[2] : "/tmp/print_floor.pdf";
    // Any other third argument, or none, selects the own writer.
    const bool cairo = argc > 3 && std::strcmp(argv[3], "cairo") == 0;
    const double cpu_before = bench::cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    Shaper shaper;
    const std::vector<Page> pages = paginate(rows);
    const bool ok = cairo ? write_cairo(pages, shaper, path) : write_own(pages, shaper, path);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Reopened only to learn its size; if that fails, the size is printed as 0.
    std::FILE* f = std::fopen(path, "rb");
    long bytes = 0;
    if (f != nullptr) {
        std::fseek(f, 0, SEEK_END);
        bytes = std::ftell(f);
        std::fclose(f);
    }
    std::printf("rows %ld  %s  pages %zu  %.3f s (cpu %.3f s)  peak %.1f MiB  pdf %.2f MiB\n", rows,
                cairo ? "cairo" : "own", pages.size(), seconds, bench::cpu_seconds() - cpu_before, bench::peak_mib(),
                static_cast<double>(bytes) / (1024.0 * 1024.0));
    // The figures are printed even when writing failed, so a script has to look at the exit code.
    return ok ? 0 : 1;
}
