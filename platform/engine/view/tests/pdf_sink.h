// What the views' PDF tests share: a page sink printing into a PDF document, and where their files go.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/view/pages.h"
#include "platform/render/pdf_document.h"

namespace dw::view::testing {

class PdfSink final : public PageSink {
public:
    explicit PdfSink(render::PdfDocument& pdf) : pdf_(pdf) {}
    rt::ReportPainter& painter() override { return pdf_.painter(); }
    bool new_page() override { return pdf_.new_page(); }

private:
    render::PdfDocument& pdf_;
};

/// The path of a test's output file `name`, its folder made.
inline std::filesystem::path pdf_output(const std::string& name) {
    std::filesystem::path dir = VIEW_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    return dir / name;
}

}  // namespace dw::view::testing
