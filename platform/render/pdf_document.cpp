// Report pages into PDF through QPdfWriter.
#include "platform/render/pdf_document.h"

#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/render/font.h"
#include "platform/render/gui_start.h"
#include "platform/render/pdf_deflate.h"
#include "platform/render/qt_painter.h"

namespace render {

namespace {

constexpr int kResolution = 1200;

QPageSize page_size(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) return QPageSize(QPageSize::A4);
    const double inch_w = static_cast<double>(width) / (96.0 * 4.57);
    const double inch_h = static_cast<double>(height) / (96.0 * 4.0);
    return QPageSize(QSizeF(inch_w * 25.4, inch_h * 25.4), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

}  // namespace

struct PdfDocument::State {
    QPdfWriter writer;
    QPainter qpainter;
    QtPainter painter{qpainter, kResolution};
    bool open = false;
    bool written = false;
    std::int32_t pages = 0;

    explicit State(const QString& path) : writer(path) {}
};

PdfDocument::PdfDocument(const std::string& path, std::int32_t page_width, std::int32_t page_height,
                         const rt::String& title) {
    ensure_gui();
    state_ = std::make_unique<State>(QString::fromStdString(path));
    QPdfWriter& writer = state_->writer;
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("plandesk"));
    if (!title.empty()) writer.setTitle(to_qstring(title));
    writer.setPageSize(page_size(page_width, page_height));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    state_->open = !path.empty() && state_->qpainter.begin(&writer);
    if (state_->open) {
        state_->qpainter.setRenderHint(QPainter::TextAntialiasing, true);
        state_->pages = 1;
    }
}

PdfDocument::~PdfDocument() { finish(); }

bool PdfDocument::ok() const { return state_->open; }

rt::ReportPainter& PdfDocument::painter() { return qt_painter(); }

QtPainter& PdfDocument::qt_painter() { return state_->painter; }

bool PdfDocument::new_page() {
    if (!state_->open) return false;
    state_->painter.flush();
    const LightDeflate light;   // the page ends here, its stream deflated
    if (!state_->writer.newPage()) return false;
    ++state_->pages;
    return true;
}

std::int32_t PdfDocument::page_count() const { return state_->pages; }

bool PdfDocument::finish() {
    if (state_->open) {
        state_->open = false;
        state_->painter.flush();
        const LightDeflate light;
        state_->written = state_->qpainter.end();
    }
    return state_->written;
}

}  // namespace render
