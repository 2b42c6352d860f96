// The spooler functions over a private cupsd: the queues with the driver's papers, bins and resolutions in
// its order, the user's own default, the job count and the settings the user confirms.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include <cups/cups.h>

#include "platform/spool/win/ansi.h"
#include "platform/spool/cups_backend.h"
#include "platform/spool/win/system.h"
#include "platform/spool/win/testing/private_cupsd.h"

namespace spool::win {
namespace {

// Runs the Windows-style calls against real CUPS queues on one private server shared by the whole
// suite. The server starts once with the queues Bills, the default, and Plain; a failed start is
// kept as text, and each test then skips or fails on it. Each test makes its own System, but the
// server and the user's lpoptions file outlive it. A test that changes the default, the queue
// state or the stored settings therefore puts them back at its end.
class CupsBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        failure_ = cupsd_.start({{"Bills", SPOOL_TEST_BILL_PPD}, {"Plain", SPOOL_TEST_PPD}}, "Bills");
    }
    static void TearDownTestSuite() { cupsd_.stop(); }
    void SetUp() override {
        // Has to come before the assertion: a missing tool also leaves a text in failure_, but
        // should skip the test rather than fail it.
        if (failure_.find("not installed") != std::string::npos) GTEST_SKIP() << failure_;
        ASSERT_TRUE(failure_.empty()) << failure_;
    }
    // Keeps the built-in printer's folder inside the private root, so it goes away with it. Call
    // it only after the server's start, since root() is empty before.
    static SpoolSettings settings() {
        SpoolSettings s;
        s.builtin_folder = cupsd_.root() / "builtin";
        return s;
    }
    // Asks twice: the call without a buffer leaves the needed length in pcch, 6 for "Bills" with
    // its zero, and the second fills a buffer of that size. The minimum of 1 avoids an empty
    // buffer when there is no default; a failed second call gives "".
    static std::string default_name(System& sys) {
        std::int32_t pcch = 0;
        sys.GetDefaultPrinterA(nullptr, pcch);
        Buffer name(static_cast<std::size_t>(std::max(pcch, 1)));
        if (!sys.GetDefaultPrinterA(&name, pcch)) return {};
        return reinterpret_cast<const char*>(name.data());
    }
    // The server's own default, whatever the user chose.
    static std::string server_default() {
        // Goes to the server over IPP and so passes by the user's lpoptions, where a personal
        // default is kept. cupsDoRequest frees the request itself; only the response is left to
        // delete, after the name has been copied out.
        ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
        ipp_attribute_t* a = response ? ippFindAttribute(response, "printer-name", IPP_TAG_NAME) : nullptr;
        std::string name = a ? ippGetString(a, 0, nullptr) : "";
        ippDelete(response);
        return name;
    }

    static inline testing::PrivateCupsd cupsd_;
    static inline std::string failure_;
};

TEST_F(CupsBackendTest, QueuesComeWithTheDriversPapersBinsAndResolutionsInItsOrder) {
    System sys(std::make_shared<CupsBackend>(settings()));
    std::int32_t needed = 0, returned = 0;
    // Without a buffer the call fails but leaves the byte count in `needed`, which sizes the
    // buffer for the second call.
    ASSERT_FALSE(sys.EnumPrintersA(6, nullptr, 2, nullptr, 0, needed, returned));
    Buffer list(static_cast<std::size_t>(needed));
    ASSERT_TRUE(sys.EnumPrintersA(6, nullptr, 2, &list, needed, needed, returned));
    // The two queues and the built-in printer, which is listed last as "PDF".
    ASSERT_EQ(returned, 3);
    std::array<std::string, 3> names;
    for (std::size_t k = 0; k < 3; ++k) {
        PrinterInfo2 r;
        // The fixed records lie one after another, 84 bytes each, so the third starts at byte 168.
        std::memcpy(r.data(), list.data() + k * 84, 84);
        names[k] = text_at(r.field(PrinterInfo2::printername));
        if (k == 0) {
            EXPECT_EQ(text_at(r.field(PrinterInfo2::portname)), "CUPS:Bills");
            EXPECT_EQ(text_at(r.field(PrinterInfo2::drivername)), "plandesk Bill Printer");
            EXPECT_EQ(r.field(PrinterInfo2::attributes) & 4, 4);
        }
    }
    EXPECT_EQ(names, (std::array<std::string, 3>{"Bills", "Plain", "PDF"}));
    // Searches the whole buffer, records and strings alike, because the queues' device addresses
    // begin with "file:" and must not turn up in any field.
    const std::string bytes(reinterpret_cast<const char*>(list.data()), list.size());
    EXPECT_EQ(bytes.find("file:"), std::string::npos) << "no device address is shown";

    // Null output only counts. The names then need 5 slots of 64 bytes, 320 in all, and slot k
    // starts at byte 64 * k.
    const std::int32_t papers = sys.DeviceCapabilitiesA("Bills", "CUPS:Bills", kDcPaperNames, nullptr);
    ASSERT_EQ(papers, 5);
    Buffer slots(64 * 5);
    ASSERT_EQ(sys.DeviceCapabilitiesA("Bills", "CUPS:Bills", kDcPaperNames, &slots), 5);
    std::vector<std::string> paper_names;
    for (std::size_t k = 0; k < 5; ++k) paper_names.emplace_back(reinterpret_cast<const char*>(slots.data() + 64 * k));
    EXPECT_EQ(paper_names, (std::vector<std::string>{"A4", "Bill 241 x 280", "B5 (JIS)", "Letter", "Bill 241 x 140"}));
    std::array<std::int16_t, 200> codes{};
    ASSERT_EQ(sys.DeviceCapabilitiesA("Bills", "CUPS:Bills", kDcPapers, std::span<std::int16_t>(codes)), 5);
    // The standard papers keep their usual codes, 9 for A4 and 1 for Letter. The two bill forms
    // are numbered from 256 in the driver's order, so moving papers in the PPD changes these
    // codes.
    EXPECT_EQ((std::array<std::int16_t, 5>{codes[0], codes[1], codes[2], codes[3], codes[4]}),
              (std::array<std::int16_t, 5>{9, 256, 13, 1, 257}));
    std::array<Point, 200> sizes{};
    ASSERT_EQ(sys.DeviceCapabilitiesA("Bills", "CUPS:Bills", kDcPaperSize, std::span<Point>(sizes)), 5);
    // PPD sizes are in points of 1/72 inch, so tenths of a millimetre rarely come out whole: 794
    // points are 2801.06. Hence the tolerance of 2.
    EXPECT_NEAR(sizes[1].x(), 2410, 2);
    EXPECT_NEAR(sizes[1].y(), 2801, 2);

    Buffer bins(24 * 3);
    ASSERT_EQ(sys.DeviceCapabilitiesA("Bills", "CUPS:Bills", kDcBinNames, &bins), 3);
    // Bin names have slots of 24 bytes, so the third begins at 48.
    EXPECT_STREQ(reinterpret_cast<const char*>(bins.data() + 48), "Manual Feed");
    ASSERT_EQ(sys.DeviceCapabilitiesA("Bills", "CUPS:Bills", kDcBins, std::span<std::int16_t>(codes)), 3);
    EXPECT_EQ((std::array<std::int16_t, 3>{codes[0], codes[1], codes[2]}), (std::array<std::int16_t, 3>{1, 2, 4}));
    std::array<std::int32_t, 200> res{};
    ASSERT_EQ(sys.DeviceCapabilitiesA("Bills", "CUPS:Bills", kDcEnumResolutions, std::span<std::int32_t>(res)), 2);
    // The answer 2 counts pairs, not numbers, so four values are filled.
    EXPECT_EQ((std::array<std::int32_t, 4>{res[0], res[1], res[2], res[3]}),
              (std::array<std::int32_t, 4>{600, 600, 300, 300}));
    // Device and port must belong together: a real printer with another queue's port is refused
    // just like an unknown printer.
    EXPECT_EQ(sys.DeviceCapabilitiesA("Bills", "CUPS:Plain", kDcPapers, std::span<std::int16_t>(codes)), -1);
    EXPECT_EQ(sys.DeviceCapabilitiesA("Nowhere", "CUPS:Nowhere", kDcPapers, std::span<std::int16_t>(codes)), -1);
}

TEST_F(CupsBackendTest, DefaultIsTheUsersOwnChoiceAndTheServersStays) {
    System sys(std::make_shared<CupsBackend>(settings()));
    EXPECT_EQ(default_name(sys), "Bills");
    ASSERT_TRUE(sys.SetDefaultPrinterA("Plain"));
    EXPECT_EQ(default_name(sys), "Plain");
    // The choice goes into lpoptions under the private HOME, so the server still names Bills.
    EXPECT_EQ(server_default(), "Bills");
    EXPECT_NE(testing::file_text(cupsd_.root() / "home" / ".cups" / "lpoptions").find("Default Plain"),
              std::string::npos);
    EXPECT_FALSE(sys.SetDefaultPrinterA("Nowhere"));
    // Puts the default back for the tests that follow, which share the same lpoptions.
    ASSERT_TRUE(sys.SetDefaultPrinterA("Bills"));
    EXPECT_EQ(default_name(sys), "Bills");
}

TEST_F(CupsBackendTest, HeldJobsAreCounted) {
    // A disabled queue still accepts jobs but does not print them, so all three are there to be
    // counted.
    ASSERT_EQ(cupsd_.admin({"/usr/sbin/cupsdisable", "-h", cupsd_.server(), "Plain"}), 0);
    const auto document = cupsd_.root() / "note.pdf";
    // The temporary stream closes at the end of the statement, so lp finds a complete file.
    std::ofstream(document) << "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                               "2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(cupsd_.admin({"/usr/bin/lp", "-h", cupsd_.server(), "-d", "Plain", document.string()}), 0)
            << testing::file_text(cupsd_.root() / "log" / "admin");
    System sys(std::make_shared<CupsBackend>(settings()));
    std::int32_t h = 0, needed = 0, returned = 0;
    ASSERT_TRUE(sys.OpenPrinterA("Plain", h, nullptr));
    EXPECT_FALSE(sys.EnumJobsA(h, 0, 99, 1, nullptr, 0, needed, returned));
    Buffer jobs(static_cast<std::size_t>(needed));
    EXPECT_TRUE(sys.EnumJobsA(h, 0, 99, 1, &jobs, needed, needed, returned));
    EXPECT_EQ(returned, 3);
    // The limit of 2 cuts the list although three jobs wait. The buffer sized for three is large
    // enough to use again.
    EXPECT_TRUE(sys.EnumJobsA(h, 0, 2, 1, &jobs, needed, needed, returned));
    EXPECT_EQ(returned, 2);
    sys.ClosePrinter(h);
    // The jobs are cancelled before the queue is enabled, or they would start printing.
    EXPECT_EQ(cupsd_.admin({"/usr/bin/cancel", "-h", cupsd_.server(), "-a", "Plain"}), 0);
    EXPECT_EQ(cupsd_.admin({"/usr/sbin/cupsenable", "-h", cupsd_.server(), "Plain"}), 0);
}

TEST_F(CupsBackendTest, ConfirmedSettingsBecomeTheUsersDefaults) {
    System sys(std::make_shared<CupsBackend>(settings()));
    // Plays the user confirming the dialog: it changes three values in its own copy of the
    // settings and returns the copy. Returning nothing would mean cancelled.
    sys.set_property_dialog([](std::int32_t, const PrinterModel& printer, DeviceSettings s) {
        EXPECT_EQ(printer.name, u"Bills");
        s.paper = 13;
        s.orientation = 2;
        s.source = 4;
        return std::optional(s);
    });
    std::int32_t h = 0;
    ASSERT_TRUE(sys.OpenPrinterA("Bills", h, nullptr));
    // Mode 13 contains 8, which merges the input record, and 4, which shows the dialog.
    EXPECT_EQ(sys.DocumentPropertiesA(0, h, "plandesk Bill Printer", DevMode{}, 13), 1);
    Buffer record(static_cast<std::size_t>(System::kDevModeSize));
    // Reads without an input record, so the values checked below can only come from what the
    // dialog call stored.
    ASSERT_EQ(sys.DocumentPropertiesA(0, h, "plandesk Bill Printer", &record, nullptr, kDmOutBuffer), 1);
    DevMode d;
    // Copies only the 148 public bytes; the record in the buffer has 164, the last 16 being the
    // driver's private part.
    System::RtlMoveMemory(d, record, 148);
    EXPECT_EQ(d.get<std::int16_t>(DevMode::dmpapersize), 13);
    EXPECT_EQ(d.get<std::int16_t>(DevMode::dmorientation), 2);
    EXPECT_EQ(d.get<std::int16_t>(DevMode::dmdefaultsource), 4);
    sys.ClosePrinter(h);
    // Removes the stored settings, so a test that runs later starts from the driver's own
    // defaults.
    std::filesystem::remove(cupsd_.root() / "home" / ".cups" / "lpoptions");
}

}  // namespace
}  // namespace spool::win
