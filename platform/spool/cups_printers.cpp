// CUPS destinations through libcups: lists, the default, and jobs sent as one PDF document each.
#include "platform/spool/cups_printers.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <cups/cups.h>
#include <cups/pwg.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/spool/pdf_job.h"

namespace spool {
namespace {

// Lists CUPS destinations and sends print jobs to them as PDF documents. CupsPrinters::start
// checks the queue and makes a temporary file, then hands both to a CupsJob, which creates the job
// on the server, uploads the file in deliver() and cancels it through withdraw(). These steps
// share job_id_: above 0 it names a server job this object still has to complete or cancel.
// Connections are not kept between calls, so a long paint does not hold one open.
struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
// Frees a single destination, as cupsGetNamedDest returns it, hence the count of 1.
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;
struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Info = std::unique_ptr<cups_dinfo_t, InfoFree>;

// A connection to the server libcups chooses; every later wait on it ends after the timeout.
Http connect(int timeout_ms) {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeout_ms, nullptr);
    // The timeout is in seconds here, so 10000 milliseconds become 10.0.
    if (http) httpSetTimeout(http, timeout_ms / 1000.0, nullptr, nullptr);
    return Http(http);
}

// libcups keeps only its latest error, so this has to be called before another request replaces
// the text.
std::string last_error() {
    const char* text = cupsLastErrorString();
    return text && *text ? text : "no answer";
}

std::string server_name() {
    // A name starting with '/' is a local socket path and has no port; a host is shown with one,
    // as in "host:631".
    const std::string server = cupsServer() ? cupsServer() : "";
    return server.empty() || server[0] == '/' ? server : server + ":" + std::to_string(ippPort());
}

// The caller adds no media-source option for nullptr, which leaves the choice of tray to the
// queue.
const char* media_source(std::int32_t bin) {
    switch (bin) {
        case 1: return "top";
        case 2: return "bottom";
        case 3: return "middle";
        case 4: return "manual";
        case 5: return "envelope";
        case 7: return "auto";
        case 11: return "large-capacity";
        case 15: return "main";
        default: return nullptr;  // a printer's own bins need its model
    }
}

// The job's pages in a temporary PDF file. The job is made on the queue once its first sheet is painted,
// so the queue shows it while the rest is painted; the file is sent when the job finishes, and a job
// given up before that is cancelled on the server.
class CupsJob final : public PdfJob {
public:
    // The options are worked out once here and kept, and a request without a document name gets
    // the title "document".
    CupsJob(const rt::PrintRequest& request, std::filesystem::path file, std::string destination, int timeout_ms)
        : PdfJob(request, std::move(file), 1),
          destination_(std::move(destination)),
          title_(request.document_name.empty() ? std::string("document") : request.document_name.to_utf8()),
          options_(cups_job_options(request)),
          timeout_ms_(timeout_ms) {}
    // Cancels a server job that was created but never delivered; does nothing when job_id_ is 0.
    // It has to happen in this destructor, because a base class destructor can no longer reach
    // this override.
    ~CupsJob() override { withdraw(); }
    CupsJob(const CupsJob&) = delete;
    CupsJob& operator=(const CupsJob&) = delete;

private:
    // A connection to the server with the queue's destination and its capabilities.
    struct Queue {
        // Members are destroyed in reverse order, so the capabilities and the destination are
        // freed before the connection closes.
        Http http;
        Dest dest;
        Info info;
    };

    // Each step needs the one before it. On failure the reason is recorded through refuse(), so
    // callers just return false.
    bool reach(Queue& queue) {
        queue.http = connect(timeout_ms_);
        if (!queue.http) return refuse("The print server \"" + server_name() + "\" cannot be reached.");
        queue.dest.reset(cupsGetNamedDest(queue.http.get(), destination_.c_str(), nullptr));
        if (!queue.dest) return refuse("The printer \"" + destination_ + "\" is not known.");
        queue.info.reset(cupsCopyDestInfo(queue.http.get(), queue.dest.get()));
        if (!queue.info) return refuse("The printer \"" + destination_ + "\" does not answer: " + last_error() + ".");
        return true;
    }

    bool open_on_destination() override {
        // deliver() calls this again, and a job that already exists must not be created a second
        // time.
        if (job_id_ > 0) return true;
        Queue queue;
        if (!reach(queue)) return false;
        cups_option_t* options = nullptr;
        int count = 0;
        // cupsAddOption copies both strings and may move the array, so the count and the pointer
        // are carried from one round to the next.
        for (const auto& [key, value] : options_) count = cupsAddOption(key.c_str(), value.c_str(), count, &options);
        int job_id = 0;
        const ipp_status_t created = cupsCreateDestJob(queue.http.get(), queue.dest.get(), queue.info.get(), &job_id,
                                                       title_.c_str(), count, options);
        // Freed before the result is checked, so the refused path releases the options as well.
        cupsFreeOptions(count, options);
        // Statuses up to IPP_STATUS_OK_CONFLICTING are successes, some with ignored or conflicting
        // options; a job without a positive id still counts as refused.
        if (created > IPP_STATUS_OK_CONFLICTING || job_id <= 0)
            return refuse("The printer \"" + destination_ + "\" refused the job: " + last_error() + ".");
        job_id_ = job_id;
        return true;
    }

    bool deliver(const std::filesystem::path& file) override {
        // Creates the job now if no sheet has done so before.
        if (!open_on_destination()) return false;
        Queue queue;
        if (!reach(queue)) return false;
        // The server answers "continue" when it is ready for the data; the final 1 marks this as
        // the job's last document.
        bool sent = cupsStartDestDocument(queue.http.get(), queue.dest.get(), queue.info.get(), job_id_, title_.c_str(),
                                          CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
        if (sent) sent = stream(queue.http.get(), file);
        // Called even if sending failed, to end the request that was started; its status counts
        // only when the whole file was sent.
        const ipp_status_t finished = cupsFinishDestDocument(queue.http.get(), queue.dest.get(), queue.info.get());
        if (sent && finished <= IPP_STATUS_OK_CONFLICTING) {
            // With the id cleared, the destructor's withdraw() leaves the delivered job alone.
            job_id_ = 0;  // the server has the whole document now
            return true;
        }
        // Read before withdraw(), whose own requests would replace the error text.
        const std::string why = last_error();
        withdraw();
        return refuse("The printer \"" + destination_ + "\" did not take the document: " + why + ".");
    }

    void withdraw() override {
        if (job_id_ <= 0) return;
        const int job_id = job_id_;
        // Cleared before connecting, so the cancellation is tried once and the destructor does not
        // wait for a dead server again.
        job_id_ = 0;
        const Http http = connect(timeout_ms_);
        if (!http) return;
        const Dest dest(cupsGetNamedDest(http.get(), destination_.c_str(), nullptr));
        if (dest) cupsCancelDestJob(http.get(), dest.get(), job_id);
    }

    // Sends the file in pieces of 64 KiB, so its size does not matter for memory.
    static bool stream(http_t* http, const std::filesystem::path& file) {
        FILE* in = std::fopen(file.c_str(), "rb");
        if (!in) return false;
        std::vector<char> buffer(64 * 1024);
        bool ok = true;
        std::size_t n = 0;
        while (ok && (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
            ok = cupsWriteRequestData(http, buffer.data(), n) == HTTP_STATUS_CONTINUE;
        // fread returns 0 both at the end and on a read error; without this check a file cut short
        // would pass as fully sent.
        ok = ok && !std::ferror(in);
        std::fclose(in);
        return ok;
    }

    // Returns false so that callers can record the reason and leave in one statement.
    bool refuse(const std::string& why) {
        fail(rt::u8s(why));
        return false;
    }

    std::string destination_;
    std::string title_;
    std::vector<std::pair<std::string, std::string>> options_;
    int timeout_ms_;
    int job_id_ = 0;  // the job on the server, 0 while there is none or once it has the document
};

}  // namespace

std::vector<std::pair<std::string, std::string>> cups_job_options(const rt::PrintRequest& request) {
    std::vector<std::pair<std::string, std::string>> out;
    // A media name in the request wins over its dimensions. Otherwise the size is looked up: 2100
    // by 2970 tenths become 21000 by 29700 and give iso_a4_210x297mm. With neither, the queue's
    // own default applies.
    if (!request.media.empty()) {
        out.emplace_back("media", request.media.to_utf8());
    } else if (request.paper_code != 0 && request.paper_width_tenth_mm > 0 && request.paper_height_tenth_mm > 0) {
        // pwg sizes count hundredths of a millimetre
        if (const pwg_media_t* media =
                pwgMediaForSize(request.paper_width_tenth_mm * 10, request.paper_height_tenth_mm * 10);
            media && media->pwg)
            out.emplace_back("media", media->pwg);
    }
    if (!request.media_source.empty()) {
        // A driver's own option comes as OPTION=VALUE.
        const std::string source = request.media_source.to_utf8();
        // Splits at the first '=', so "InputSlot=Tray2" becomes option InputSlot with value Tray2.
        const auto eq = source.find('=');
        if (eq == std::string::npos) out.emplace_back("media-source", source);
        else out.emplace_back(source.substr(0, eq), source.substr(eq + 1));
    } else if (const char* source = media_source(request.paper_source)) out.emplace_back("media-source", source);
    // In a print request 1 is landscape (IPP 4) and 2 is portrait (IPP 3), the reverse of the
    // orientation in the spooler's DeviceSettings. Any other value sends no option.
    if (request.orientation == 1) out.emplace_back("orientation-requested", "4");
    if (request.orientation == 2) out.emplace_back("orientation-requested", "3");
    if (request.copies > 1) out.emplace_back("copies", std::to_string(request.copies));
    return out;
}

CupsPrinters::CupsPrinters(int timeout_ms) : timeout_ms_(timeout_ms) {}

CupsDestinations CupsPrinters::destinations() const {
    CupsDestinations out;
    const Http http = connect(timeout_ms_);
    // `reachable` stays false here, which sets a missing server apart from a server without
    // printers.
    if (!http) return out;
    out.reachable = true;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http.get(), &dests);
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& d = dests[i];
        // Instances are option sets of a queue that is listed under its plain name, so they would
        // repeat it.
        if (d.instance || !d.name) continue;
        out.names.emplace_back(d.name);
        if (d.is_default) out.default_name = d.name;
    }
    cupsFreeDests(count, dests);
    return out;
}

std::string CupsPrinters::default_name() const {
    const Http http = connect(timeout_ms_);
    if (!http) return {};
    // A null name asks for the default destination.
    const Dest dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    return dest && dest->name ? std::string(dest->name) : std::string();
}

bool CupsPrinters::has(const std::string& name) const {
    // An empty name is turned away before any connection is made.
    if (name.empty()) return false;
    const Http http = connect(timeout_ms_);
    if (!http) return false;
    const Dest dest(cupsGetNamedDest(http.get(), name.c_str(), nullptr));
    return dest != nullptr;
}

std::unique_ptr<rt::PrintJob> CupsPrinters::start(const std::string& name, const rt::PrintRequest& request,
                                                  rt::String& error) const {
    const Http http = connect(timeout_ms_);
    if (!http) {
        error = rt::u8s("The printer \"" + name + "\" cannot be reached: the print server \"" + server_name() +
                        "\" does not answer.");
        return nullptr;
    }
    // An empty name skips the lookup and ends in the "not known" error below.
    const Dest dest(name.empty() ? nullptr : cupsGetNamedDest(http.get(), name.c_str(), nullptr));
    if (!dest) {
        error = rt::u8s("The printer \"" + name + "\" is not known.");
        return nullptr;
    }
    std::error_code ec;
    // The overload with an error code does not throw; on failure the path falls back to /tmp.
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? std::filesystem::path("/tmp") : folder) / "plandesk-print-XXXXXX.pdf").string();
    // mkstemps replaces the six X characters in place, so the string has to be writable; 4 is the
    // length of the ".pdf" suffix it must leave alone.
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) {
        error = rt::u8s("No temporary file for the print job can be made.");
        return nullptr;
    }
    // Only the descriptor is closed. The file stays and keeps the unique name reserved for the
    // job, which gets the path.
    close(fd);
    // The queue name is taken from the destination the server returned and copied, since `dest` is
    // freed when this function returns.
    auto job = std::make_unique<CupsJob>(request, std::filesystem::path(pattern), dest->name, timeout_ms_);
    // A constructor cannot return a failure, so the job is asked for its error. Returning here
    // destroys it, and with no server job yet there is nothing to cancel.
    if (!job->error().empty()) {
        error = job->error();
        return nullptr;
    }
    return job;
}

}  // namespace spool
