// Print sends the report's sheets to the print service: the request it makes of the printer, every sheet of
// every copy and every page across, and -1 with a reason whenever the service or the job refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/view/tests/view_fixture.h"
#include "platform/runtime/report/print_service.h"

namespace dw::view {
namespace {

// One sheet as the job received it: its texts in drawing order.
using Sheet = std::vector<std::string>;

class SheetPainter final : public rt::NullReportPainter {
public:
    explicit SheetPainter(Sheet& sheet) : sheet_(sheet) {}
    void draw_text(const rt::ReportRect&, const rt::String& text, const rt::ReportFont&, std::uint32_t,
                   std::int32_t) override {
        sheet_.push_back(text.to_utf8());
    }

private:
    Sheet& sheet_;
};

// What the fake printer saw, and how it behaves.
struct PrinterLog {
    std::vector<rt::PrintRequest> requests;
    std::vector<Sheet> sheets;
    bool makes_copies = false;
    bool refuse_start = false;
    int pages_before_failure = -1;  // -1 takes every page
    bool refuse_finish = false;
    bool finished = false, cancelled = false;
};

class FakeJob final : public rt::PrintJob {
public:
    FakeJob(PrinterLog& log, std::int32_t copies) : log_(log), copies_(copies) {}
    rt::ReportPainter* next_page() override {
        if (log_.pages_before_failure >= 0 && static_cast<int>(log_.sheets.size()) >= log_.pages_before_failure) {
            error_ = u"paper jam";
            return nullptr;
        }
        log_.sheets.emplace_back();
        painter_ = std::make_unique<SheetPainter>(log_.sheets.back());
        return painter_.get();
    }
    std::int32_t copies_to_paint() const override { return log_.makes_copies ? 1 : copies_; }
    void cancel() override { log_.cancelled = true; }
    std::int32_t finish() override {
        if (log_.refuse_finish) {
            error_ = u"printer offline";
            return -1;
        }
        log_.finished = true;
        return 1;
    }
    const rt::String& error() const override { return error_; }

private:
    PrinterLog& log_;
    std::int32_t copies_;
    std::unique_ptr<SheetPainter> painter_;
    rt::String error_;
};

class FakePrinter final : public rt::PrintService {
public:
    explicit FakePrinter(PrinterLog& log) : log_(log) {}
    std::unique_ptr<rt::PrintJob> start(const rt::PrintRequest& request, rt::String& error) override {
        log_.requests.push_back(request);
        if (log_.refuse_start) {
            error = u"The printer \"nowhere\" is not known.";
            return nullptr;
        }
        return std::make_unique<FakeJob>(log_, request.copies);
    }

private:
    PrinterLog& log_;
};

std::unique_ptr<DataWindow> grouped_report(PrinterLog& log, const std::string& extra, int rows_per_group = 20) {
    EngineServices services;
    services.printing = std::make_shared<FakePrinter>(log);
    auto dw = std::make_unique<DataWindow>(rt::ReportEnvironment{}, services);
    rt::String error;
    EXPECT_EQ(dw->create(rt::String::from_utf8(testing::grouped_layout(extra)), &error), 1) << error.to_utf8();
    for (const auto& row : testing::grouped_rows(3, rows_per_group).rows) {
        const std::int32_t r = dw->insert_row(0);
        dw->set_item(r, u"dept", row.at(u"dept"));
        dw->set_item(r, u"item", row.at(u"item"));
    }
    return dw;
}

bool has(const Sheet& sheet, const std::string& text) {
    return std::find(sheet.begin(), sheet.end(), text) != sheet.end();
}

TEST(Print, RequestCarriesThePrintSetupOfTheReport) {
    PrinterLog log;
    auto dw = grouped_report(log,
                             "print.paper.size=8 print.paper.source=4 print.orientation=1 print.copies=3 "
                             "print.documentname=\"月结账单\" ");
    ASSERT_EQ(dw->print(false), 1) << dw->print_error().to_utf8();
    ASSERT_EQ(log.requests.size(), 1u);
    const rt::PrintRequest& r = log.requests[0];
    EXPECT_EQ(r.printer, u"") << "the default printer";
    EXPECT_EQ(r.paper_code, 8);
    EXPECT_EQ(r.paper_width_tenth_mm, 2970);
    EXPECT_EQ(r.paper_height_tenth_mm, 4200);
    EXPECT_EQ(r.paper_source, 4);
    EXPECT_EQ(r.orientation, 1);
    EXPECT_EQ(r.page_width, 7254) << "A3 landscape: 420 mm across";
    EXPECT_EQ(r.page_height, 4490) << "297 mm down";
    EXPECT_EQ(r.copies, 3);
    EXPECT_EQ(r.document_name.to_utf8(), "月结账单");
    EXPECT_TRUE(log.finished);

    PrinterLog plain_log;
    auto plain = grouped_report(plain_log, "");
    ASSERT_EQ(plain->print(true), 1);
    EXPECT_EQ(plain_log.requests[0].copies, 1);
    EXPECT_EQ(plain_log.requests[0].paper_code, 0) << "the printer's own paper";
    EXPECT_EQ(plain_log.requests[0].page_height, 4490) << "laid out as A4";
    EXPECT_EQ(plain_log.requests[0].document_name, u"report");
}

TEST(Print, EverySheetOfEveryCopyReachesTheJobInOrder) {
    struct Case {
        const char* extra;
        bool makes_copies;
        std::size_t sheets;
    };
    // Two pages down in portrait; the wide header text adds a second page across.
    const Case cases[] = {
        {"print.orientation=2 ", false, 2},
        {"print.orientation=2 print.copies=2 ", false, 4},
        {"print.orientation=2 print.copies=2 ", true, 2},
        {"print.orientation=2 print.copies=-5 ", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        PrinterLog log;
        log.makes_copies = c.makes_copies;
        auto dw = grouped_report(log, c.extra);
        ASSERT_EQ(dw->print(false), 1);
        ASSERT_EQ(log.sheets.size(), c.sheets);
        for (std::size_t s = 0; s < log.sheets.size(); s += 2) {
            EXPECT_TRUE(has(log.sheets[s], "row 1") && has(log.sheets[s], "Bill of goods"));
            EXPECT_TRUE(has(log.sheets[s + 1], "row 48") && has(log.sheets[s + 1], "All done"));
            EXPECT_FALSE(has(log.sheets[s], "row 48"));
        }
    }

    PrinterLog log;
    auto wide = grouped_report(log, "print.orientation=2 ");
    ASSERT_EQ(wide->modify(u"create text(name=wide_t band=header x=3000 y=10 width=1000 height=60 "
                           u"text='Far right')"),
              u"");
    ASSERT_EQ(wide->print(false), 1);
    ASSERT_EQ(log.sheets.size(), 4u) << "two pages down, two across";
    EXPECT_TRUE(has(log.sheets[0], "row 1"));
    EXPECT_TRUE(has(log.sheets[1], "Far right") && !has(log.sheets[1], "row 1"));
    EXPECT_TRUE(has(log.sheets[2], "row 48"));
}

TEST(Print, RefusalsAnswerMinusOneWithTheirReason) {
    struct Case {
        const char* name;
        bool refuse_start;
        int pages_before_failure;
        bool refuse_finish;
        const char* reason;
        bool cancelled;
    };
    const Case cases[] = {
        {"unknown printer", true, -1, false, "The printer \"nowhere\" is not known.", false},
        {"job stops taking pages", false, 1, false, "paper jam", true},
        {"job not delivered", false, -1, true, "printer offline", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterLog log;
        log.refuse_start = c.refuse_start;
        log.pages_before_failure = c.pages_before_failure;
        log.refuse_finish = c.refuse_finish;
        auto dw = grouped_report(log, "print.orientation=2 ");
        EXPECT_EQ(dw->print(false), -1);
        EXPECT_EQ(dw->print_error().to_utf8(), c.reason);
        EXPECT_EQ(log.cancelled, c.cancelled);
        EXPECT_FALSE(log.finished);
    }

    // Without a print service, or without a layout, nothing is printed either.
    DataWindow no_service{rt::ReportEnvironment{}};
    ASSERT_EQ(no_service.create(rt::String::from_utf8(testing::grouped_layout()), nullptr), 1);
    EXPECT_EQ(no_service.print(false), -1);
    EXPECT_FALSE(no_service.print_error().empty());
    PrinterLog log;
    EngineServices services;
    services.printing = std::make_shared<FakePrinter>(log);
    DataWindow empty{rt::ReportEnvironment{}, services};
    EXPECT_EQ(empty.print(false), -1);
    EXPECT_TRUE(log.requests.empty());

    // A failure is forgotten by the next print that succeeds.
    PrinterLog retry_log;
    retry_log.refuse_finish = true;
    auto dw = grouped_report(retry_log, "");
    EXPECT_EQ(dw->print(false), -1);
    retry_log.refuse_finish = false;
    EXPECT_EQ(dw->print(false), 1);
    EXPECT_TRUE(dw->print_error().empty());
}

}  // namespace
}  // namespace dw::view

namespace dw::view {
namespace {

// A watcher that notes what it is told and stops the job before one sheet (0: before it goes out).
class Watcher final : public rt::PrintProgress {
public:
    explicit Watcher(std::int32_t stop_before) : stop_before_(stop_before) {}
    void started(const rt::String& document_name) override { document = document_name.to_utf8(); }
    bool go_on(std::int32_t sheet) override {
        asked.push_back(sheet);
        return sheet != stop_before_;
    }
    std::string document;
    std::vector<std::int32_t> asked;

private:
    std::int32_t stop_before_;
};

TEST(Print, WatcherHearsOfEverySheetOfEveryCopyAndCanStopTheJobBeforeAnyOfThem) {
    struct Case {
        std::int32_t stop_before;  // -1 never
        std::vector<std::int32_t> asked;
        std::size_t sheets;
        bool cancelled;
    };
    // Two copies of two pages, painted by the report.
    for (const Case& c : {Case{-1, {1, 2, 3, 4, 0}, 4, false}, Case{1, {1}, 0, true}, Case{3, {1, 2, 3}, 2, true},
                          Case{0, {1, 2, 3, 4, 0}, 4, true}}) {
        SCOPED_TRACE(c.stop_before);
        PrinterLog log;
        auto dw = grouped_report(log, "print.orientation=2 print.copies=2 print.documentname=\"Bill\" ");
        Watcher watcher(c.stop_before);
        EXPECT_EQ(dw->print_watched(watcher), c.cancelled ? -1 : 1) << dw->print_error().to_utf8();
        EXPECT_EQ(watcher.document, "Bill");
        EXPECT_EQ(watcher.asked, c.asked);
        EXPECT_EQ(log.sheets.size(), c.sheets);
        EXPECT_EQ(log.cancelled, c.cancelled);
        EXPECT_EQ(log.finished, !c.cancelled) << "a stopped job is never sent";
        EXPECT_EQ(dw->print_error(), c.cancelled ? rt::String(u"Printing was cancelled.") : rt::String());
    }

    // A printer that fails is reported as such, not as a cancel; a refused start tells the watcher nothing.
    PrinterLog jam;
    jam.pages_before_failure = 1;
    auto jammed = grouped_report(jam, "print.orientation=2 ");
    Watcher watcher(-1);
    EXPECT_EQ(jammed->print_watched(watcher), -1);
    EXPECT_EQ(jammed->print_error(), u"paper jam");
    PrinterLog refused;
    refused.refuse_start = true;
    auto nowhere = grouped_report(refused, "print.orientation=2 ");
    Watcher unused(-1);
    EXPECT_EQ(nowhere->print_watched(unused), -1);
    EXPECT_TRUE(unused.document.empty() && unused.asked.empty());
}

}  // namespace
}  // namespace dw::view
