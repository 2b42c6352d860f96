// A print job whose pages are painted into a PDF file at the sheet's size; what happens to the finished
// file is the destination's business.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/runtime/report/print_service.h"

namespace render {
class PdfDocument;
}

namespace spool {

class PdfJob : public rt::PrintJob {
public:
    ~PdfJob() override;
    PdfJob(const PdfJob&) = delete;
    PdfJob& operator=(const PdfJob&) = delete;

    rt::ReportPainter* next_page() override;
    std::int32_t copies_to_paint() const override { return copies_to_paint_; }
    void cancel() override;
    std::int32_t finish() override;
    const rt::String& error() const override { return error_; }

protected:
    /// Opens `file` (which the destination has made and owns) for the sheets of `request`.
    PdfJob(const rt::PrintRequest& request, std::filesystem::path file, std::int32_t copies_to_paint);

    /// Hands the written file on: true, or false with fail() called. The file is removed afterwards
    /// either way, so a destination that keeps it moves it elsewhere.
    virtual bool deliver(const std::filesystem::path& file) = 0;
    /// Called once the first sheet is painted (before the second, or at finish): a destination that shows
    /// the job while the rest is painted makes it there now. False, with fail() called, stops the job.
    virtual bool open_on_destination() { return true; }
    /// The job is given up or failed: the destination drops what open_on_destination made.
    virtual void withdraw() {}
    /// Records why the job failed; the first reason is kept.
    void fail(rt::String reason);

private:
    enum class State : std::uint8_t { Open, Failed, Cancelled, Done };

    void close_and_remove();

    std::unique_ptr<render::PdfDocument> pdf_;
    std::filesystem::path file_;
    std::int32_t copies_to_paint_ = 1;
    std::int32_t pages_ = 0;
    State state_ = State::Open;
    rt::String error_;
};

}  // namespace spool
