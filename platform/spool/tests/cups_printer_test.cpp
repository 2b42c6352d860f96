// Printing through CUPS: a private cupsd on a loopback port with two PDF queues that write into files
// receives the grouped bill as a PDF document with its job options. Every wait has a bound.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include <cups/cups.h>
#include <unistd.h>

#include "platform/spool/print_spooler.h"
#include "platform/spool/tests/spool_test_support.h"
#include "platform/spool/win/testing/private_cupsd.h"

namespace spool {
namespace {

using win::testing::Clock;
using win::testing::run_bounded;

std::string text_of(const std::filesystem::path& file) { return win::testing::file_text(file); }

// One private server serves the whole suite, so its queues, job numbers and output files carry
// over from test to test. A test that changes a queue puts it back, and one that looks for new
// jobs notes the last number first.
class CupsPrinterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tools are checked before the server starts, so a machine without them skips the
        // suite with nothing to clean up.
        for (const char* tool : {"/usr/sbin/cupsreject", "/usr/sbin/cupsaccept"}) {
            if (access(tool, X_OK) != 0) {
                skip_ = std::string(tool) + " is not installed";
                return;
            }
        }
        testing::start_gui();
        failure_ = cupsd_.start({{"P1", SPOOL_TEST_PPD}, {"P2", SPOOL_TEST_PPD}}, "P1");
        // A missing program is a reason to skip. Any other failure to start stays in failure_ and
        // fails each test in SetUp().
        if (failure_.find("not installed") != std::string::npos) skip_ = failure_;
        root_ = cupsd_.root();
        server_ = cupsd_.server();
    }

    // Also runs after a skipped set-up, when start() was never called.
    static void TearDownTestSuite() { cupsd_.stop(); }

    void SetUp() override {
        // GTEST_SKIP returns from SetUp(), and the test body is then not run.
        if (!skip_.empty()) GTEST_SKIP() << skip_;
        ASSERT_TRUE(failure_.empty()) << failure_;
    }

    static std::shared_ptr<PrintSpooler> spooler() {
        SpoolSettings s;
        s.builtin_folder = root_ / "builtin";
        s.timeout_ms = 10000;
        return std::make_shared<PrintSpooler>(s);
    }

    // Waits until the queue has no job left and its file is a whole PDF: the file's text, "" on timeout.
    static std::string printed(const char* queue) {
        const auto file = root_ / "out" / (std::string(queue) + ".pdf");
        const auto end = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < end) {
            cups_job_t* jobs = nullptr;
            // The 0 asks for the jobs of all users, not just this one's. A failed query returns
            // -1, which does not count as an empty queue, so the loop tries again until the
            // deadline.
            const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ACTIVE);
            cupsFreeJobs(active, jobs);
            const std::string text = text_of(file);
            // An empty queue alone is not enough, as the file may be missing or incomplete. The
            // header at the start and the end mark together show a whole document.
            if (active == 0 && text.rfind("%PDF-", 0) == 0 && text.find("%%EOF") != std::string::npos) return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }

    // Finished and cancelled jobs count too, so the highest number is the newest job the queue has
    // had; 0 means it has had none. Comparing it before and after a print tells whether the server
    // got a new job.
    static int last_job(const char* queue) {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
        int id = 0;
        for (int i = 0; i < count; ++i) id = std::max(id, jobs[i].id);
        cupsFreeJobs(count, jobs);
        return id;
    }

    // The state of a job on the server; 0 when the server does not know it.
    static int job_state(const char* queue, int id) {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
        // No IPP job state has the value 0, so it can stand for a job that was not found.
        int state = 0;
        for (int i = 0; i < count; ++i)
            if (jobs[i].id == id) state = jobs[i].state;
        cupsFreeJobs(count, jobs);
        return state;
    }

    // Waits until the queue has no job left; false on timeout.
    static bool idle(const char* queue) {
        // Unlike printed(), this does not look at the output file, so it also suits jobs that are
        // meant to deliver nothing.
        const auto end = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < end) {
            cups_job_t* jobs = nullptr;
            const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ACTIVE);
            cupsFreeJobs(active, jobs);
            if (active == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Static because SetUpTestSuite() fills them once, while each test runs on a fixture object of
    // its own.
    static inline win::testing::PrivateCupsd cupsd_;
    static inline std::filesystem::path root_;
    static inline std::string server_, skip_, failure_;
};

TEST_F(CupsPrinterTest, QueuesComeFirstThenTheBuiltinPrinterAndTheServerDefaultHolds) {
    const auto printers = spooler()->printers();
    ASSERT_EQ(printers.size(), 3u);
    EXPECT_EQ(printers[0].name, u"P1");
    EXPECT_TRUE(printers[0].is_default);
    EXPECT_EQ(printers[1].name, u"P2");
    EXPECT_FALSE(printers[1].is_default);
    EXPECT_EQ(printers[2].name, u"PDF");
    // The built-in printer is listed even with queues present, but the server's default P1 keeps
    // it from being the default.
    EXPECT_TRUE(printers[2].builtin && !printers[2].is_default);
    EXPECT_EQ(spooler()->default_printer(), u"P1");
}

TEST_F(CupsPrinterTest, GroupedBillReachesTheDefaultQueueAsAPdfWithItsJobOptions) {
    auto report =
        testing::grouped_bill(spooler(), "print.paper.size=9 print.orientation=1 print.documentname=\"Bill of May\" ");
    ASSERT_EQ(report->print(false), 1) << report->print_error().to_utf8();
    // Waits for the queue to finish before the file is read; on a timeout the server's log goes
    // into the message.
    ASSERT_FALSE(printed("P1").empty()) << "no whole PDF arrived:\n" << text_of(root_ / "log" / "error_log");
    const auto file = root_ / "out" / "P1.pdf";
    EXPECT_EQ(testing::pdf_page_count(file), 2) << "two landscape pages";
    EXPECT_NE(testing::pdf_page_text(file, 1).find("Bill of goods"), std::string::npos);
    EXPECT_NE(testing::pdf_page_text(file, 1).find("row 1"), std::string::npos);
    EXPECT_NE(testing::pdf_page_text(file, 2).find("All done"), std::string::npos);

    const int id = last_job("P1");
    ASSERT_GT(id, 0);
    // cupsGetJobs2() does not tell a job's media or orientation, so the job is asked for directly
    // over IPP.
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    // The job's name is shown to its owner only.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ASSERT_NE(response, nullptr) << cupsLastErrorString();
    // A missing attribute becomes "", so the comparison below fails with a readable message
    // instead of passing a null pointer to std::string.
    auto text = [&](const char* name) {
        ipp_attribute_t* a = ippFindAttribute(response, name, IPP_TAG_ZERO);
        const char* s = a ? ippGetString(a, 0, nullptr) : nullptr;
        return std::string(s ? s : "");
    };
    EXPECT_EQ(text("job-name"), "Bill of May");
    // Paper size 9 in the report is A4, and reaches the server under its PWG name.
    EXPECT_EQ(text("media"), "iso_a4_210x297mm");
    ipp_attribute_t* orientation = ippFindAttribute(response, "orientation-requested", IPP_TAG_ENUM);
    ASSERT_NE(orientation, nullptr);
    // The report's print.orientation=1 means landscape, which IPP numbers 4; portrait would be 3.
    EXPECT_EQ(ippGetInteger(orientation, 0), 4) << "landscape";
    ippDelete(response);
}

TEST_F(CupsPrinterTest, NamedQueueTakesAJobAndRefusalsAreReported) {
    rt::PrintRequest request = testing::sheet_request(u"P2", u"note");
    rt::String error;
    auto job = spooler()->start(request, error);
    ASSERT_NE(job, nullptr) << error.to_utf8();
    EXPECT_EQ(job->copies_to_paint(), 1) << "the queue makes the copies";
    rt::ReportPainter* painter = job->next_page();
    ASSERT_NE(painter, nullptr);
    painter->draw_text({400, 400, 2000, 100}, u"For the second queue", {}, 0, 0);
    ASSERT_EQ(job->finish(), 1) << job->error().to_utf8();
    ASSERT_FALSE(printed("P2").empty());
    EXPECT_NE(testing::pdf_page_text(root_ / "out" / "P2.pdf", 1).find("For the second queue"), std::string::npos);

    request.printer = u"Nowhere";
    // An unknown queue is refused at start(), so there is no job to finish. The rejecting queue
    // below behaves differently.
    EXPECT_EQ(spooler()->start(request, error), nullptr);
    EXPECT_NE(error.to_utf8().find("\"Nowhere\" is not known"), std::string::npos) << error.to_utf8();

    // A queue that rejects jobs: the job fails with the server's reason and leaves nothing queued.
    const auto log = root_ / "log" / "reject";
    ASSERT_EQ(run_bounded({"/usr/sbin/cupsreject", "-h", server_, "-r", "closed for the night", "P2"}, log), 0)
        << text_of(log);
    request.printer = u"P2";
    job = spooler()->start(request, error);
    // A queue that rejects jobs still gives a job here. The refusal comes out at finish(), because
    // a single sheet never makes next_page() open the job on the destination.
    ASSERT_NE(job, nullptr) << error.to_utf8();
    ASSERT_NE(job->next_page(), nullptr);
    EXPECT_EQ(job->finish(), -1);
    EXPECT_NE(job->error().to_utf8().find("P2"), std::string::npos) << job->error().to_utf8();
    EXPECT_NE(job->error().to_utf8().find("refused"), std::string::npos) << job->error().to_utf8();
    // P2 accepts jobs again, since later tests share this server.
    EXPECT_EQ(run_bounded({"/usr/sbin/cupsaccept", "-h", server_, "P2"}, log), 0) << text_of(log);
}

// A watcher that stops the job before the given sheet.
class StopBefore final : public rt::PrintProgress {
public:
    explicit StopBefore(std::int32_t sheet) : sheet_(sheet) {}
    void started(const rt::String&) override {}
    // Sheets count from 1. Sheet 0 stands for the question asked after painting, before the job
    // goes out, so StopBefore(0) lets all sheets be painted and then stops.
    bool go_on(std::int32_t sheet) override { return sheet != sheet_; }

private:
    std::int32_t sheet_;
};

TEST_F(CupsPrinterTest, JobGivenUpIsCancelledOnTheServerOnceItIsThereAndNothingArrives) {
    // How the job is given up, and whether its first sheet was done so that the server had it by then.
    struct Case {
        const char* way;
        std::int32_t stop_before;  // the sheet a watched print stops before; -1: a job dropped unfinished
        bool on_server;
    };
    // A job is opened on the server when its second sheet is asked for. Stopping before sheet 2
    // comes too early for that, while the other two cases have passed that point and leave a job
    // there to cancel.
    for (const Case& c :
         {Case{"print stopped before its second sheet", 2, false}, Case{"print stopped before it goes out", 0, true},
          Case{"job dropped after two sheets", -1, true}}) {
        SCOPED_TRACE(c.way);
        // Jobs of earlier tests must be done first, or they could write P1.pdf again after it is
        // removed below.
        ASSERT_TRUE(idle("P1"));
        const auto file = root_ / "out" / "P1.pdf";
        std::error_code ec;
        std::filesystem::remove(file, ec);
        const int before = last_job("P1");
        if (c.stop_before >= 0) {
            auto report = testing::grouped_bill(spooler(), "print.orientation=2 print.documentname=\"Stopped\" ");
            StopBefore stop(c.stop_before);
            EXPECT_EQ(report->print_watched(stop), -1);
            EXPECT_EQ(report->print_error(), u"Printing was cancelled.");
        } else {
            // The empty printer name stands for the default, which is P1 on this server.
            const rt::PrintRequest request = testing::sheet_request({}, u"Dropped");
            rt::String error;
            auto job = spooler()->start(request, error);
            ASSERT_NE(job, nullptr) << error.to_utf8();
            ASSERT_NE(job->next_page(), nullptr);
            // This second call puts the job on the server. The job is then destroyed at the end of
            // the block, before its state is asked for.
            ASSERT_NE(job->next_page(), nullptr);
        }
        const int id = last_job("P1");
        if (c.on_server) {
            ASSERT_GT(id, before) << "the job reached the server with its first sheet";
            const int state = job_state("P1", id);
            // Either state will do, as both mean that the server ended the job without completing
            // it.
            EXPECT_TRUE(state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) << "job state " << state;
        } else {
            EXPECT_EQ(id, before) << "the server never saw the job";
        }
        // The queue must be empty before the file is looked for, or a late delivery would go
        // unnoticed.
        EXPECT_TRUE(idle("P1"));
        EXPECT_FALSE(std::filesystem::exists(file)) << "no document was delivered";
    }
}

}  // namespace
}  // namespace spool
