// The pages of a print job painted into a PDF file, then delivered or removed.
#include "platform/spool/pdf_job.h"

#include <system_error>

#include "platform/render/pdf_document.h"

namespace spool {

PdfJob::PdfJob(const rt::PrintRequest& request, std::filesystem::path file, std::int32_t copies_to_paint)
    : pdf_(std::make_unique<render::PdfDocument>(file.string(), request.page_width, request.page_height,
                                                 request.document_name)),
      file_(std::move(file)),
      copies_to_paint_(copies_to_paint) {
    if (!pdf_->ok()) fail(rt::u8s("The print file \"" + file_.string() + "\" cannot be written."));
}

// Covers a job dropped without finish() or cancel(). withdraw() is not called here because the
// derived part is already gone, so a destination that opened something drops it in its own
// destructor.
PdfJob::~PdfJob() { close_and_remove(); }

void PdfJob::fail(rt::String reason) {
    if (error_.empty()) error_ = std::move(reason);
    if (state_ == State::Open) state_ = State::Failed;
}

rt::ReportPainter* PdfJob::next_page() {
    if (state_ != State::Open) return nullptr;
    // pages_ counts the sheets handed out, so 1 means the first is painted and a second is wanted.
    // A one-sheet job never gets here. The text below stands only if the destination gave no
    // reason.
    if (pages_ == 1 && !open_on_destination()) {
        fail(rt::u8s("The printer did not take the job."));
        return nullptr;
    }
    // The first sheet uses the page the document opens with.
    if (pages_ > 0 && !pdf_->new_page()) {
        fail(rt::u8s("The print file \"" + file_.string() + "\" cannot take another page."));
        return nullptr;
    }
    ++pages_;
    return &pdf_->painter();
}

void PdfJob::cancel() {
    if (state_ == State::Done) return;
    // A failed job stays Failed and keeps its reason, but is withdrawn as well. A finish() after
    // this withdraws again, so withdraw() must bear repeated calls.
    if (state_ == State::Open) state_ = State::Cancelled;
    if (error_.empty()) error_ = rt::u8s("The print job was cancelled.");
    withdraw();
    close_and_remove();
}

std::int32_t PdfJob::finish() {
    if (state_ == State::Done) return 1;
    if (state_ == State::Open && pages_ == 0) fail(rt::u8s("The print job has no pages."));
    if (state_ == State::Open && !pdf_->finish())
        fail(rt::u8s("The print file \"" + file_.string() + "\" could not be written whole."));
    if (state_ == State::Open && deliver(file_)) {
        state_ = State::Done;
        close_and_remove();  // the destination has taken the file, or a copy of it
        return 1;
    }
    if (state_ == State::Open) state_ = State::Failed;
    withdraw();
    close_and_remove();
    return -1;
}

void PdfJob::close_and_remove() {
    pdf_->finish();
    std::error_code ignored;
    if (!file_.empty()) std::filesystem::remove(file_, ignored);
    // With the path cleared, a later call, such as the destructor's, cannot remove a newer file of
    // the same name.
    file_.clear();
}

}  // namespace spool
