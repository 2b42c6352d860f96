// The printers a report prints on: a document started on a named printer takes its pages one by one
// through a painter and is sent whole, or given up, at the end.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/report/report.h"
#include "platform/runtime/value/string.h"

namespace rt {

/// What a document asks of the printer. The paper comes both as the report's paper code and as the size
/// the pages were laid out for, so a printer that does not know the code still gets the same sheet.
struct PrintRequest {
    String printer;                         // "" = the default printer
    std::int32_t paper_code = 0;            // paper size code; 0 = the printer's own paper
    std::int32_t paper_width_tenth_mm = 0;  // the paper of the code, portrait
    std::int32_t paper_height_tenth_mm = 0;
    std::int32_t paper_source = 0;  // bin code; 0 = the printer's own
    String media;                   // the printer's own name of the paper; "" = by its size
    String media_source;            // the printer's own name of the bin ("OPTION=VALUE" for a
                                    // driver's own option); "" = by its code
    std::int32_t orientation = 0;   // 0 the printer's default, 1 landscape, 2 portrait
    std::int32_t page_width = 0;    // one sheet as painted, in layout units
    std::int32_t page_height = 0;
    std::int32_t copies = 1;
    String document_name;
};

/// One document on its way to a printer. A job dropped without finish() is given up.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    /// The painter of the next sheet (the first sheet on the first call); nullptr once the job failed or
    /// was cancelled. The painter stays valid until the next call.
    virtual ReportPainter* next_page() = 0;
    /// How often the caller paints the whole document: 1 when the printer makes the copies itself.
    virtual std::int32_t copies_to_paint() const = 0;
    /// Gives the job up: nothing is printed and nothing is left behind.
    virtual void cancel() = 0;
    /// Sends the document: 1, or -1 with error() (a cancelled or empty job answers -1).
    virtual std::int32_t finish() = 0;
    /// Why the job failed; "" while it has not.
    virtual const String& error() const = 0;
};

/// Watches a document while its sheets go out, and may stop it (the cancel dialog of an interactive Print).
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    /// The printer took the document; its sheets follow.
    virtual void started(const String& document_name) = 0;
    /// Called before each sheet (1-based, counted over every copy painted) and once more with 0 when every
    /// sheet is painted and the document is about to go out whole. False stops the job: nothing is printed.
    virtual bool go_on(std::int32_t sheet) = 0;
};

/// The printers of the installation.
class PrintService {
public:
    virtual ~PrintService() = default;
    /// Starts a document; nullptr with `error` set when the printer is unknown, none is installed, or the
    /// document cannot be started.
    virtual std::unique_ptr<PrintJob> start(const PrintRequest& request, String& error) = 0;
    /// The portrait size of a paper code on a printer ("" the default), in tenths of a millimetre; false,
    /// with the size untouched, when the printer does not know the code.
    virtual bool paper_size(const String& /*printer*/, std::int32_t /*paper_code*/, std::int32_t& /*width_tenth_mm*/,
                            std::int32_t& /*height_tenth_mm*/) {
        return false;
    }
};

}  // namespace rt
