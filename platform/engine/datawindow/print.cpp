// Print: the report's pages, as its print setup lays them out on the printer's paper, sent sheet by sheet to
// the default printer.
#include <algorithm>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/view/geometry.h"
#include "platform/engine/view/pages.h"
#include "platform/engine/datawindow/report_rows.h"
#include "platform/runtime/report/print_service.h"

namespace dw::view {
namespace {

// The sheets of every copy, one after the other, as the pages of one job; a watcher may stop it
// before any sheet.
class JobSink final : public PageSink {
public:
    JobSink(rt::PrintJob& job, rt::PrintProgress* progress) : job_(job), progress_(progress) {}

    rt::ReportPainter& painter() override {
        if (!current_ && !failed_) take_page();
        return current_ ? *current_ : none_;
    }
    bool new_page() override { return take_page(); }
    /// The next copy starts on a sheet of its own.
    void next_copy() { current_ = nullptr; }
    bool failed() const { return failed_; }
    /// True once the watcher stopped the job.
    bool cancelled() const { return cancelled_; }
    /// Asks the watcher once more before the job goes out: false when it stopped the job.
    bool go_on() {
        if (!failed_ && progress_ && !progress_->go_on(0)) failed_ = cancelled_ = true;
        return !failed_;
    }

private:
    bool take_page() {
        if (!failed_ && progress_ && !progress_->go_on(sheets_ + 1)) failed_ = cancelled_ = true;
        current_ = failed_ ? nullptr : job_.next_page();
        failed_ = current_ == nullptr;
        if (current_) ++sheets_;
        return !failed_;
    }

    rt::PrintJob& job_;
    rt::PrintProgress* progress_;
    rt::ReportPainter* current_ = nullptr;
    std::int32_t sheets_ = 0;
    bool failed_ = false;
    bool cancelled_ = false;
    rt::NullReportPainter none_;
};

}  // namespace
}  // namespace dw::view

namespace dw {

// The report itself shows no dialog: the runtime's control hands in its cancel dialog through print_watched.
std::int32_t DataWindow::print(bool /*show_cancel_dialog*/) { return print_sheets(nullptr); }

std::int32_t DataWindow::print_watched(rt::PrintProgress& progress) { return print_sheets(&progress); }

std::int32_t DataWindow::print_sheets(rt::PrintProgress* progress) {
    print_error_ = rt::String();
    if (layout_ && !services_.printing) {
        print_error_ = u"No print service is available.";
        return -1;
    }
    const JobStart start = [this](const rt::PrintRequest& request, rt::String& error) {
        return services_.printing->start(request, error);
    };
    return print_into(start, progress, false, print_error_);
}

std::int32_t DataWindow::print_into(const JobStart& start, rt::PrintProgress* progress, bool one_copy,
                                    rt::String& failure) {
    auto refuse = [&failure](rt::String why) {
        failure = std::move(why);
        return -1;
    };
    if (!layout_) return refuse(u"The report has no layout.");

    const view::LayoutGeometry geometry(*layout_);
    view::ReportRows rows(*this);
    const Clause& report = layout_->report;

    rt::PrintRequest request;
    request.paper_code = view::clamp_units(view::number_of(report, u"print.paper.size", 0));
    // A paper code is the printer's own: its size comes from the printer when it knows the code.
    view::PaperSize paper = view::paper_size(request.paper_code);
    if (request.paper_code != 0 && services_.printing)
        services_.printing->paper_size(request.printer, request.paper_code, paper.width_tenth_mm,
                                       paper.height_tenth_mm);
    const view::Pagination pages(geometry, rows, view::page_setup(*layout_, paper));
    request.paper_width_tenth_mm = paper.width_tenth_mm;
    request.paper_height_tenth_mm = paper.height_tenth_mm;
    request.paper_source = view::clamp_units(view::number_of(report, u"print.paper.source", 0));
    request.orientation = view::clamp_units(view::number_of(report, u"print.orientation", 0));
    request.page_width = pages.setup().paper_width;
    request.page_height = pages.setup().paper_height;
    request.copies = one_copy ? 1 : std::max(1, view::clamp_units(view::number_of(report, u"print.copies", 1)));
    request.document_name = report.get(u"print.documentname").value_or(rt::String());
    if (request.document_name.empty())
        request.document_name = dataobject_.empty() ? rt::String(u"report") : dataobject_;

    rt::String error;
    const std::unique_ptr<rt::PrintJob> job = start(request, error);
    if (!job) return refuse(error.empty() ? rt::String(u"The printer refused the job.") : error);
    if (progress) progress->started(request.document_name);
    view::JobSink sink(*job, progress);
    const std::int32_t copies = std::max(1, job->copies_to_paint());
    for (std::int32_t copy = 0; copy < copies && !sink.failed(); ++copy) {
        sink.next_copy();
        pages.print(sink);
    }
    if (!sink.failed()) sink.go_on();
    if (sink.cancelled()) {
        job->cancel();
        return refuse(u"Printing was cancelled.");
    }
    if (sink.failed()) {
        const rt::String why = job->error();
        job->cancel();
        return refuse(why.empty() ? rt::String(u"The printer stopped taking pages.") : why);
    }
    if (job->finish() != 1) return refuse(job->error().empty() ? rt::String(u"The print job failed.") : job->error());
    return 1;
}

}  // namespace dw
