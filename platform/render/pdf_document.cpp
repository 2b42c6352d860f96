// Report pages into PDF: the own writer over PdfPainter, or QPdfWriter under QtPainter.
#include "platform/render/pdf_document.h"

#include <vector>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/render/font.h"
#include "platform/render/gui_start.h"
#include "platform/render/pdf_file.h"
#include "platform/render/pdf_fonts.h"
#include "platform/render/pdf_painter.h"
#include "platform/render/qt_painter.h"

namespace render {

namespace {

// Writes report pages to a PDF through one of two back ends behind a common abstract state. The
// document's constructor starts Qt, works out the paper and picks the back end, and its other
// methods forward to that. One back end numbers and writes PDF objects itself, collecting fonts
// while pages are painted and writing them at the end; the other runs a QPainter on a QPdfWriter.
// In both, `open` decides whether painting reaches the page or a painter that does nothing, and
// finishing clears it for good.
constexpr int kResolution = 1200;

// Layout units become inches, then millimetres: 3627 × 4490 units are 8.267 × 11.693 inches, about
// 210 × 297 mm. ExactMatch keeps Qt from replacing the size with a standard one that is merely
// close.
QPageSize page_size(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) return QPageSize(QPageSize::A4);
    const double inch_w = static_cast<double>(width) / (96.0 * 4.57);
    const double inch_h = static_cast<double>(height) / (96.0 * 4.0);
    return QPageSize(QSizeF(inch_w * 25.4, inch_h * 25.4), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

// Paints nothing: the painter of a document that is not open or is finished.
class NoPainter final : public rt::ReportPainter {
public:
    void draw_text(const rt::ReportRect&, const rt::String&, const rt::ReportFont&, std::uint32_t,
                   std::int32_t) override {}
    void draw_line(rt::ReportPoint, rt::ReportPoint, const rt::ReportPen&) override {}
    void draw_rectangle(const rt::ReportRect&, const rt::ReportPen&, const rt::ReportBrush&) override {}
    void draw_round_rectangle(const rt::ReportRect&, std::int32_t, std::int32_t, const rt::ReportPen&,
                              const rt::ReportBrush&) override {}
    void draw_ellipse(const rt::ReportRect&, const rt::ReportPen&, const rt::ReportBrush&) override {}
    void draw_image(const rt::ReportRect&, const rt::String&, bool) override {}
    void draw_border(const rt::ReportRect&, std::int32_t) override {}
    void fill(const rt::ReportRect&, std::uint32_t) override {}
};

}  // namespace

struct PdfDocument::State {
    virtual ~State() = default;
    virtual rt::ReportPainter& painter() = 0;
    virtual bool new_page() = 0;
    virtual bool finish() = 0;
    bool open = false;
    bool written = false;
    std::int32_t pages = 0;
    // Held in the state rather than made on demand, so the reference painter() hands out stays
    // good for the document's life.
    NoPainter none;
};

struct PdfDocument::QtState final : PdfDocument::State {
    QPdfWriter writer;
    QPainter qpainter;
    // Built on `qpainter`, which in turn paints on `writer`: the three must stay declared in this
    // order, so that each outlives what uses it.
    QtPainter qt{qpainter, kResolution};

    QtState(const std::string& path, const QPageSize& size, const rt::String& title)
        : writer(QString::fromStdString(path)) {
        writer.setResolution(kResolution);
        writer.setCreator(QStringLiteral("plandesk"));
        if (!title.empty()) writer.setTitle(to_qstring(title));
        writer.setPageSize(size);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Resolution, page size and margins are set before begin(), which opens the first page
        // with them.
        open = !path.empty() && qpainter.begin(&writer);
        if (open) {
            qpainter.setRenderHint(QPainter::TextAntialiasing, true);
            pages = 1;
        }
    }
    rt::ReportPainter& painter() override { return open ? static_cast<rt::ReportPainter&>(qt) : none; }
    bool new_page() override {
        if (!open) return false;
        // Flushed before the page break, so whatever the painter still holds lands on the page it
        // was drawn for.
        qt.flush();
        if (!writer.newPage()) return false;
        ++pages;
        return true;
    }
    bool finish() override {
        if (open) {
            // Cleared first, so a second call, such as the destructor's, skips the work and
            // returns the stored result.
            open = false;
            qt.flush();
            written = qpainter.end();
        }
        return written;
    }
};

struct PdfDocument::OwnState final : PdfDocument::State {
    PdfFile file;
    // Keeps using `file`, so it must be declared after it.
    PdfFonts fonts{file};
    QBuffer nowhere;
    QPdfWriter device{&nowhere};  // the resolution texts are shaped at; never painted on
    std::unique_ptr<PdfPainter> own;
    std::uint32_t catalog = 0, tree = 0, info = 0;
    std::vector<std::uint32_t> kids;
    rt::String title;

    OwnState(const std::string& path, const QPageSize& size, const rt::String& document_title)
        : file(path), title(document_title) {
        device.setResolution(kResolution);
        open = file.ok();
        if (!open) return;
        // Whole points, 1/72 inch: A4 becomes 595 × 842.
        const QSize points = size.sizePoints();
        own = std::make_unique<PdfPainter>(file, fonts, device, points.width(), points.height());
        // Catalog, tree and info are numbered now but written in finish(), because pages need the
        // tree's number long before the list of pages is complete.
        catalog = file.reserve();
        tree = file.reserve();
        info = file.reserve();
        kids.push_back(file.reserve());
        pages = 1;
    }
    rt::ReportPainter& painter() override { return open ? static_cast<rt::ReportPainter&>(*own) : none; }
    bool new_page() override {
        if (!open) return false;
        // The last entry of `kids` is the page being painted. It is closed under that number, and
        // a fresh number is then pushed for the page that begins.
        own->finish_page(kids.back(), tree);
        kids.push_back(file.reserve());
        ++pages;
        return true;
    }
    bool finish() override {
        if (!open) return written;
        open = false;
        // The order matters: the last page is closed before the fonts are written, since they hold
        // only the glyphs gathered by then, and the page tree needs the full list of kids.
        own->finish_page(kids.back(), tree);
        fonts.write_all();
        std::string list;
        for (const std::uint32_t kid : kids) list += std::to_string(kid) + " 0 R ";
        file.object(tree, "<< /Type /Pages /Count " + std::to_string(kids.size()) + " /Kids [" + list + "] >>");
        file.object(catalog, "<< /Type /Catalog /Pages " + std::to_string(tree) + " 0 R >>");
        std::string i = "<< /Creator (plandesk) /Producer (plandesk)";
        if (!title.empty()) i += " /Title " + pdf_text_string(title.view());
        file.object(info, i + " >>");
        written = file.finish(catalog, info);
        return written;
    }
};

PdfDocument::PdfDocument(const std::string& path, std::int32_t page_width, std::int32_t page_height,
                         const rt::String& title, PdfWriter writer) {
    // Comes before either state is made, as both use Qt's fonts and PDF writer, which need the
    // application.
    ensure_gui();
    const QPageSize size = page_size(page_width, page_height);
    if (writer == PdfWriter::Qt) state_ = std::make_unique<QtState>(path, size, title);
    else state_ = std::make_unique<OwnState>(path, size, title);
}

// Completes a document the caller did not finish; after an explicit finish() it changes nothing.
PdfDocument::~PdfDocument() { finish(); }

bool PdfDocument::ok() const { return state_->open; }

rt::ReportPainter& PdfDocument::painter() { return state_->painter(); }

bool PdfDocument::new_page() { return state_->new_page(); }

std::int32_t PdfDocument::page_count() const { return state_->pages; }

bool PdfDocument::finish() { return state_->finish(); }

}  // namespace render
