// Two PDF files compared as a reader sees them: the words of a page with their boxes (pdftotext -bbox),
// and page images equal but for antialiasing.
#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

#include "platform/render/testing/pdf_images.h"
#include "platform/render/testing/pdf_reading.h"

namespace render::testing {

struct PdfWord {
    std::string text;  // compatibility-normalised (NFKC), as two writers may name one glyph differently
    double x_min, y_min, x_max, y_max;
};

/// The words of page `page` (1-based) in reading order, boxes in points from the page's top-left.
inline std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf, int page) {
    const std::string p = std::to_string(page);
    const std::string boxes = command_output("pdftotext -q -bbox -f " + p + " -l " + p + " " + quoted(pdf) + " -");
    static const std::regex pattern(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), pattern); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back({QString::fromStdString(m[5]).normalized(QString::NormalizationForm_KC).toStdString(),
                         std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return words;
}

/// "" when both pages hold the same words with boxes within `tolerance` points; else the first difference.
inline std::string word_difference(const std::vector<PdfWord>& a, const std::vector<PdfWord>& b,
                                   double tolerance = 0.5) {
    if (a.size() != b.size()) return std::to_string(a.size()) + " words against " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const PdfWord& x = a[i];
        const PdfWord& y = b[i];
        const double off = std::max({std::abs(x.x_min - y.x_min), std::abs(x.y_min - y.y_min),
                                     std::abs(x.x_max - y.x_max), std::abs(x.y_max - y.y_max)});
        if (x.text != y.text || off > tolerance)
            return "word " + std::to_string(i) + ": \"" + x.text + "\" against \"" + y.text + "\", " +
                   std::to_string(off) + " pt apart";
    }
    return {};
}

/// "" when two page images are equal but for antialiasing: of one size, no more than `share` of their pixels
/// differing by more than a quarter of the range in some channel, and as much ink (pixels not white) in
/// each within 5 %; else what differs.
inline std::string image_difference(const QImage& a, const QImage& b, double share = 0.005) {
    if (a.isNull() || a.size() != b.size()) return "the images differ in size or one is missing";
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    long long differing = 0, ink_x = 0, ink_y = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const bool off = std::abs(qRed(p[col]) - qRed(q[col])) > 64 ||
                             std::abs(qGreen(p[col]) - qGreen(q[col])) > 64 ||
                             std::abs(qBlue(p[col]) - qBlue(q[col])) > 64;
            differing += off ? 1 : 0;
            ink_x += (p[col] & 0xFFFFFFu) != 0xFFFFFFu ? 1 : 0;
            ink_y += (q[col] & 0xFFFFFFu) != 0xFFFFFFu ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(x.width()) * x.height();
    if (static_cast<double>(differing) > share * pixels)
        return std::to_string(differing) + " of " + std::to_string(static_cast<long long>(pixels)) + " pixels differ";
    if (std::abs(static_cast<double>(ink_x - ink_y)) > 0.05 * static_cast<double>(std::max(ink_x, ink_y)))
        return "ink " + std::to_string(ink_x) + " against " + std::to_string(ink_y);
    return {};
}

/// Every font pdffonts lists for the file: "" when each is embedded as a subset, else the first that is not.
inline std::string font_not_embedded_as_subset(const std::filesystem::path& pdf) {
    const std::string list = command_output("pdffonts " + quoted(pdf) + " 2>&1");
    std::size_t at = list.find("\n---");
    if (at == std::string::npos) return "no font list";
    at = list.find('\n', at + 1);
    int fonts = 0;
    while (at != std::string::npos && at + 1 < list.size()) {
        const std::size_t end = list.find('\n', at + 1);
        const std::string line = list.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        at = end;
        if (line.empty()) continue;
        ++fonts;
        // name, type words, encoding, then "emb sub uni" as yes/no.
        static const std::regex flags(" (yes|no) +(yes|no) +(yes|no) +[0-9]+ +[0-9]+$");
        std::smatch m;
        if (!std::regex_search(line, m, flags) || m[1] != "yes" || m[2] != "yes" || m[3] != "yes") return line;
    }
    return fonts == 0 ? "no fonts" : "";
}

/// qpdf --check's verdict: "" when the file is clean, else what it says.
inline std::string qpdf_problems(const std::filesystem::path& pdf) {
    const std::string out = command_output("qpdf --check " + quoted(pdf) + " 2>&1; echo \"exit $?\"");
    if (out.find("No syntax or stream encoding errors found") != std::string::npos &&
        out.find("WARNING") == std::string::npos && out.find("exit 0") != std::string::npos)
        return {};
    return out;
}

}  // namespace render::testing
