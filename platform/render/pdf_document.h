// A PDF file of report pages: written by the render library's own PDF writer, or painted through Qt's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/report/report.h"
#include "platform/runtime/value/string.h"

namespace render {

/// Who writes the file: the library's own writer (page content from the shaped glyph runs, fonts
/// embedded as subsets), or Qt's PDF writer through the same painter as the screen.
enum class PdfWriter : std::uint8_t { Own, Qt };

/// Writes report pages to a PDF file. The paper is `page_width` × `page_height` layout units (1/438.72 inch
/// across, 1/384 inch down); a paper size that is not positive becomes A4 portrait. Texts stay text (the
/// fonts are embedded), so the file can be searched and its text extracted.
class PdfDocument {
public:
    PdfDocument(const std::string& path, std::int32_t page_width, std::int32_t page_height,
                const rt::String& title = rt::String(), PdfWriter writer = PdfWriter::Own);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    /// False when the file could not be opened for writing; painting then draws nothing.
    bool ok() const;
    /// The painter of the current page (the first page is open from the start); valid for the
    /// document's life, drawing nothing once the document is finished.
    rt::ReportPainter& painter();
    /// Starts the next page: true, or false when the document is not open.
    bool new_page();
    std::int32_t page_count() const;
    /// Ends the file: true when it was written whole. Further painting draws nowhere.
    bool finish();

private:
    struct State;
    struct QtState;
    struct OwnState;
    std::unique_ptr<State> state_;
};

}  // namespace render
