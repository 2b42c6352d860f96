// What the views' PDF tests and benchmarks share: a page sink printing into a PDF document, and where the
// tests' files go.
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

#ifdef VIEW_TEST_OUTPUT_DIR
/// The path of a test's output file `name`, its folder made.
inline std::filesystem::path pdf_output(const std::string& name) {
    std::filesystem::path dir = VIEW_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    return dir / name;
}
#endif

}  // namespace dw::view::testing
