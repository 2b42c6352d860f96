// The built-in PDF printer: the grouped bill printed into a folder of PDF files, never overwriting one, the
// printer list and default without CUPS, and the refusals that leave nothing behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/spool/print_spooler.h"
#include "platform/spool/tests/spool_test_support.h"

namespace spool {
namespace {

// A folder that does not exist gives an empty list, since the error goes into ec instead of being
// thrown. The names are sorted because directory order is unspecified, and the tests compare whole
// lists.
std::vector<std::string> files_in(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) out.push_back(entry.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

// Each test gets a fresh root folder, removed again afterwards. The print folder below it is not
// made here, so a test can tell whether the spooler made it.
class BuiltinPrinterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // No print server answers on this port: the built-in printer stands alone.
        setenv("CUPS_SERVER", "127.0.0.1:1", 1);
        testing::start_gui();
    }
    void SetUp() override { root_ = testing::fresh_folder("builtin"); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Each call makes a new spooler over the same folder, so what carries over between two jobs of
    // a test is on disk, not in memory.
    std::shared_ptr<PrintSpooler> spooler(bool builtin = true) {
        SpoolSettings s;
        s.builtin_printer = builtin;
        s.builtin_folder = folder();
        s.timeout_ms = 2000;
        return std::make_shared<PrintSpooler>(s);
    }
    std::filesystem::path folder() const { return root_ / "print"; }

    std::filesystem::path root_;
};

TEST_F(BuiltinPrinterTest, GroupedBillPrintsIntoAPdfFileWithItsPages) {
    auto report = testing::grouped_bill(spooler(), "print.orientation=2 print.documentname=\"Bill of May\" ");
    ASSERT_EQ(report->print(false), 1) << report->print_error().to_utf8();
    ASSERT_EQ(files_in(folder()), std::vector<std::string>{"Bill of May.pdf"}) << "no partial file is left";
    const auto pdf = folder() / "Bill of May.pdf";
    ASSERT_EQ(testing::pdf_page_count(pdf), 2);
    const std::string page1 = testing::pdf_page_text(pdf, 1);
    const std::string page2 = testing::pdf_page_text(pdf, 2);
    // The 60 rows break after row 47, and the title is expected on both pages because the header
    // repeats.
    for (const char* text : {"Bill of goods", "dept A", "dept C", "row 1", "row 47", "Group end"})
        EXPECT_NE(page1.find(text), std::string::npos) << text << " on page 1:\n" << page1;
    for (const char* text : {"Bill of goods", "row 48", "row 60", "Group end", "All done"})
        EXPECT_NE(page2.find(text), std::string::npos) << text << " on page 2:\n" << page2;
    // Shows that the break really falls before row 48 and that the row is not painted twice.
    EXPECT_EQ(page1.find("row 48"), std::string::npos);
    // pdfinfo gives points: 210 mm / 25.4 * 72 is about 595 and 297 mm gives about 842.
    EXPECT_NE(testing::command_output("pdfinfo " + testing::quoted(pdf)).find("595 x 842"), std::string::npos)
        << "A4 portrait";
}

TEST_F(BuiltinPrinterTest, PrintFileTakesThePermissionsOfTheUsersUmask) {
    // umask() can only be read by setting it, so it is set to 0 here to learn the old value, which
    // is put back at the end because the mask belongs to the whole process.
    const mode_t saved = umask(0);
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        umask(mask);
        rt::PrintRequest request;
        request.document_name = u"modes";
        rt::String error;
        auto job = spooler()->start(request, error);
        ASSERT_NE(job, nullptr) << error.to_utf8();
        ASSERT_NE(job->next_page(), nullptr);
        ASSERT_EQ(job->finish(), 1) << job->error().to_utf8();
        const auto file = folder() / "modes.pdf";
        struct stat info {};
        ASSERT_EQ(stat(file.c_str(), &info), 0);
        // The file is expected with mode 0666 less the mask: 022 gives 0644, 077 gives 0600 and
        // 002 gives 0664.
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
        // Without this the next round would find the name taken and write modes-2.pdf, and stat()
        // would look at the old file.
        std::filesystem::remove(file);
    }
    umask(saved);
}

TEST_F(BuiltinPrinterTest, EachJobGetsAFileOfItsOwnAndCopiesRepeatThePages) {
    auto report = testing::grouped_bill(spooler(), "print.orientation=1 print.documentname=\"../账单\" ");
    ASSERT_EQ(report->print(false), 1) << report->print_error().to_utf8();
    // The leading dots are dropped and the slash becomes an underscore, so "../" cannot lead out
    // of the folder.
    const auto first = folder() / "_账单.pdf";
    ASSERT_TRUE(std::filesystem::exists(first)) << "the name stays inside the folder";
    const auto first_size = std::filesystem::file_size(first);
    ASSERT_EQ(report->modify(u"datawindow.print.copies=2"), u"");
    ASSERT_EQ(report->print(false), 1);
    EXPECT_EQ(files_in(folder()), (std::vector<std::string>{"_账单-2.pdf", "_账单.pdf"}));
    EXPECT_EQ(std::filesystem::file_size(first), first_size) << "the first file is not overwritten";
    const auto second = folder() / "_账单-2.pdf";
    // The built-in printer has no queue to repeat sheets, so the copies are painted into the file:
    // 2 pages times 2 copies is 4, and page 3 starts the second copy.
    ASSERT_EQ(testing::pdf_page_count(second), 4) << "two copies of two landscape pages";
    EXPECT_NE(testing::pdf_page_text(second, 3).find("row 1"), std::string::npos);
    EXPECT_NE(testing::command_output("pdfinfo " + testing::quoted(second)).find("842 x 595"), std::string::npos);
}

TEST_F(BuiltinPrinterTest, BuiltinPrinterIsListedLastAndIsTheDefaultWithoutCups) {
    const auto on = spooler();
    const std::vector<PrinterEntry> printers = on->printers();
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].name, u"PDF");
    EXPECT_TRUE(printers[0].is_default && printers[0].builtin);
    EXPECT_EQ(on->default_printer(), u"PDF");

    const auto off = spooler(false);
    EXPECT_TRUE(off->printers().empty());
    EXPECT_EQ(off->default_printer(), u"");
    // With no printer at all the engine's print fails with the spooler's own text, which shows
    // that the reason passes through unchanged.
    auto report = testing::grouped_bill(off);
    EXPECT_EQ(report->print(false), -1);
    EXPECT_EQ(report->print_error(), u"No printer is installed.");
    rt::String error;
    rt::PrintRequest named;
    named.printer = u"PDF";
    // A switched-off built-in printer is not matched by name, so the request goes on to CUPS as an
    // ordinary queue name and is refused there.
    EXPECT_EQ(off->start(named, error), nullptr) << "switched off, the name is unknown too";
    EXPECT_FALSE(error.empty());
    // Neither listing printers nor refusing a job may create the print folder.
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

TEST_F(BuiltinPrinterTest, RefusedJobsLeaveNothingBehind) {
    rt::String error;
    rt::PrintRequest request = testing::sheet_request();

    // A printer nobody knows.
    request.printer = u"Nowhere 3";
    EXPECT_EQ(spooler()->start(request, error), nullptr);
    EXPECT_NE(error.to_utf8().find("Nowhere 3"), std::string::npos) << error.to_utf8();

    // A folder that cannot be made (a file stands in its way), also as the engine reports it.
    std::ofstream(root_ / "blocker") << "x";
    SpoolSettings blocked;
    blocked.builtin_folder = root_ / "blocker" / "print";
    auto report = testing::grouped_bill(std::make_shared<PrintSpooler>(blocked));
    EXPECT_EQ(report->print(false), -1);
    EXPECT_NE(report->print_error().to_utf8().find("blocker"), std::string::npos) << report->print_error().to_utf8();

    // Cancelled, dropped unfinished, or finished without a page: the folder stays empty.
    request.printer = u"pdf";  // the name is found whatever its case
    // Way 0 cancels after a sheet, way 1 drops the job after a sheet, and way 2 finishes with no
    // sheet asked for.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        error = rt::String();
        auto job = spooler()->start(request, error);
        ASSERT_NE(job, nullptr) << error.to_utf8();
        if (way < 2) {
            rt::ReportPainter* painter = job->next_page();
            ASSERT_NE(painter, nullptr);
            painter->draw_text({100, 100, 1000, 80}, u"lost", {}, 0, 0);
        }
        if (way == 0) {
            job->cancel();
            // A cancelled job gives no more sheets, and a later finish() reports failure while the
            // reason stays readable.
            EXPECT_EQ(job->next_page(), nullptr);
            EXPECT_EQ(job->finish(), -1);
            EXPECT_FALSE(job->error().empty());
        }
        if (way == 2) {
            EXPECT_EQ(job->finish(), -1);
        }
        // Destroys the job before the folder is looked at. For way 1 this is the only thing that
        // removes the partial file.
        job.reset();
        EXPECT_TRUE(files_in(folder()).empty());
    }
}

TEST_F(BuiltinPrinterTest, TheNextJobRemovesWhatAKilledOneLeft) {
    // The child exits at once and is waited for, which yields a process number that no longer
    // belongs to a running process, as a killed print job would leave behind.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    std::filesystem::create_directories(folder());
    // The number at the end of the name tells which process was writing the file. Here it is the
    // dead child's.
    const std::string stale = ".print-abc.pdf.part-" + std::to_string(child);
    std::ofstream(folder() / stale) << "%PDF-1.4 half";
    const rt::PrintRequest request = testing::sheet_request(u"PDF", u"bill");
    rt::String error;
    auto job = spooler()->start(request, error);
    ASSERT_NE(job, nullptr) << error.to_utf8();
    const auto open = files_in(folder());
    // Checked while the job is still open, so the one file present must be its temporary, and the
    // stale one went at start, not at finish.
    ASSERT_EQ(open.size(), 1u);  // the stale file went, the job's own is marked with this process
    EXPECT_NE(open[0].find(".pdf.part-" + std::to_string(::getpid())), std::string::npos) << open[0];
    job->next_page()->draw_text({100, 100, 1000, 80}, u"kept", {}, 0, 0);
    ASSERT_EQ(job->finish(), 1) << job->error().to_utf8();
    EXPECT_EQ(files_in(folder()), std::vector<std::string>{"bill.pdf"});
}

// Separators, reserved characters and control characters become one underscore each, while dots
// and spaces at either end are dropped. So "../../etc/passwd" loses its first two dots and becomes
// "_.._etc_passwd". A name with nothing left, such as "...", becomes "document".
TEST(FileStem, DocumentNamesBecomeNamesInsideTheFolder) {
    struct Case {
        const char* name;
        const char* stem;
    };
    const Case cases[] = {
        {"", "document"},
        {"月结账单 2024-05", "月结账单 2024-05"},
        {"a/b\\c:d*e?", "a_b_c_d_e_"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"...", "document"},
        {" .hidden. ", "hidden"},
        {"tab\there", "tab_here"},
    };
    for (const Case& c : cases) EXPECT_EQ(file_stem(rt::u8s(c.name)), c.stem) << c.name;
}

}  // namespace
}  // namespace spool
