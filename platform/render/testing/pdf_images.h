// PDF pages turned into images in tests with poppler's pdftoppm, and where a word of a page lies on them.
#pragma once

#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include <QImage>
#include <QRect>

#include "platform/render/testing/pdf_reading.h"

namespace render::testing {

/// Page `page` (1-based) rendered at `dpi`; a null image when it cannot be rendered.
inline QImage pdf_page_image(const std::filesystem::path& pdf, int page, int dpi) {
    const std::filesystem::path stem = pdf.string() + ".page" + std::to_string(page);
    const std::string p = std::to_string(page);
    command_output("pdftoppm -q -png -singlefile -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " " +
                   quoted(pdf) + " " + quoted(stem));
    return QImage(QString::fromStdString(stem.string() + ".png"));
}

/// Where the first word `word` of a page lies on its image at `dpi`; nothing when the page has no such word.
inline std::optional<QRect> pdf_word_box(const std::filesystem::path& pdf, int page, const std::string& word, int dpi) {
    const std::string p = std::to_string(page);
    const std::string boxes = command_output("pdftotext -q -bbox -f " + p + " -l " + p + " " + quoted(pdf) + " -");
    const std::regex pattern("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">" +
                             word + "</word>");
    std::smatch m;
    if (!std::regex_search(boxes, m, pattern)) return std::nullopt;
    const auto px = [dpi](const std::string& pt) { return static_cast<int>(std::stod(pt) * dpi / 72.0); };
    return QRect(QPoint(px(m[1]), px(m[2])), QPoint(px(m[3]), px(m[4])));
}

/// The pixels inside `box` that are not white.
inline int ink_in(const QImage& image, const QRect& box) {
    int ink = 0;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ink += (image.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu;
    }
    return ink;
}

}  // namespace render::testing
