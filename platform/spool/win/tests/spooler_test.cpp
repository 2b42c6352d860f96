// The spooler functions over the fake print system: grow loops, records and their addresses, capability
// buffers that are never overrun, the driver's record, the job cap and WIN.INI.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/spool/win/ansi.h"
#include "platform/spool/win/system.h"
#include "platform/spool/win/testing/fake_backend.h"

namespace spool::win {
namespace {

using testing::FakeBackend;

// Drives the ANSI spooler, driver-record and profile calls of System against a fake print system.
// The helper builds a fake with Office first and Odd second, Odd being the default. Tests that
// need special behaviour hold on to the fake beside the System, so that they can set quirks on it
// before a call or look at its stored state afterwards. Answers come back as Win32 callers get
// them: a return code, a needed size and raw bytes in a buffer.
std::shared_ptr<FakeBackend> two_printers() {
    auto fake =
        std::make_shared<FakeBackend>(std::vector<PrinterModel>{testing::office_printer(), testing::odd_printer()});
    fake->models()[1].is_default = true;
    return fake;
}

// Grows the buffer as often as the call asks; the number of calls made, -1 when it failed.
template <class Call>
int grow(Call call, std::unique_ptr<Buffer>& buffer) {
    // The first buffer has no bytes, so a call that has data to return fails and reports its size
    // in needed. Each retry allocates exactly that size, and the loop gives up after 19 calls in
    // case the need keeps rising.
    std::int32_t size = 0, needed = 0;
    for (int calls = 1; calls < 20; ++calls) {
        // The buffer belongs to the caller's pointer and outlives this function, because the
        // records in it hold addresses of texts in the same buffer.
        buffer = std::make_unique<Buffer>(static_cast<std::size_t>(size));
        if (call(*buffer, size, needed)) return calls;
        // A failed call that asks for no more than it was given cannot be cured by a larger
        // buffer, so this is a real failure.
        if (needed <= size) return -1;
        size = needed;
    }
    return -1;
}

TEST(Spooler, EnumerationGrowsItsBufferAndRecordsPointAtTheirTexts) {
    for (const int grows : {0, 2}) {
        SCOPED_TRACE(grows);
        auto fake = two_printers();
        fake->set_quirks(rt::String(), {.grows = grows});
        System sys(fake);
        std::unique_ptr<Buffer> buffer;
        std::int32_t returned = 0;
        const int calls =
            grow([&](Buffer& b, std::int32_t s,
                     std::int32_t& needed) { return sys.EnumPrintersA(6, nullptr, 2, &b, s, needed, returned); },
                 buffer);
        // One call learns the size and one fetches the data, plus one for each extra growth: 2
        // calls for grows 0, 4 for grows 2.
        EXPECT_EQ(calls, 2 + grows);
        ASSERT_EQ(returned, 2);
        PrinterInfo2 second;
        // Records lie back to back, 84 bytes each, and RtlMoveMemory is given a buffer to read
        // from its start, so the second record is first copied into a buffer of its own. Its text
        // addresses still lead into the original buffer, which has to stay alive while text_at
        // follows them.
        Buffer tail(PrinterInfo2::size());
        std::memcpy(tail.data(), buffer->data() + 84, 84);
        System::RtlMoveMemory(second, tail, 84);
        EXPECT_EQ(text_at(second.field(PrinterInfo2::printername)), "Odd");
        EXPECT_EQ(text_at(second.field(PrinterInfo2::portname)), "CUPS:Odd");
        // Bit 4 of the attributes marks the default printer: set for Odd here, clear for Office
        // below.
        EXPECT_EQ(second.field(PrinterInfo2::attributes) & 4, 4);
        PrinterInfo2 first;
        System::RtlMoveMemory(first, *buffer, 84);
        EXPECT_EQ(text_of_ansi(text_at(first.field(PrinterInfo2::comment))), u"二楼办公室");
        EXPECT_EQ(first.field(PrinterInfo2::attributes) & 4, 0);
    }
    // Only the default, and an address outside every live buffer reads as "".
    System sys(two_printers());
    std::int32_t needed = 0, returned = 0;
    Buffer big(4096);
    ASSERT_TRUE(sys.EnumPrintersA(1, nullptr, 2, &big, 4096, needed, returned));
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(text_at(0), "");
    EXPECT_EQ(text_at(0x7FFFFFF0), "");
}

TEST(Spooler, OpenInformationAndDefaultFailAsThePrintSystemDoes) {
    auto fake = two_printers();
    fake->set_quirks(u"Odd", {.info_fails = true});
    System sys(fake);
    std::int32_t h = 0, needed = 0;
    EXPECT_FALSE(sys.OpenPrinterA("", h, nullptr));
    EXPECT_FALSE(sys.OpenPrinterA("Nowhere", h, nullptr));
    EXPECT_FALSE(sys.OpenPrinterA("office", h, nullptr)) << "names are exact";
    ASSERT_TRUE(sys.OpenPrinterA("Odd", h, nullptr));
    Buffer none(0);
    // Opening Odd succeeds even with info_fails set; only the information call fails. With needed
    // at 0, a grow loop stops at once instead of retrying.
    EXPECT_FALSE(sys.GetPrinterA(h, 2, &none, 0, needed));
    EXPECT_EQ(needed, 0) << "a failure that asks for nothing";
    EXPECT_TRUE(sys.ClosePrinter(h));
    // The first close used up the handle, so closing it again fails and the count of open printers
    // stays at 0.
    EXPECT_FALSE(sys.ClosePrinter(h));
    EXPECT_EQ(sys.open_printers(), 0u);

    std::int32_t pcch = 0;
    // A null buffer makes the call fail but still report the size: three bytes of "Odd" and the
    // terminator make 4.
    EXPECT_FALSE(sys.GetDefaultPrinterA(nullptr, pcch));
    EXPECT_EQ(pcch, 4);
    Buffer name(4);
    EXPECT_TRUE(sys.GetDefaultPrinterA(&name, pcch));
    EXPECT_STREQ(reinterpret_cast<const char*>(name.data()), "Odd");
    EXPECT_TRUE(sys.SetDefaultPrinterA("Office"));
    EXPECT_EQ(fake->default_printer(), u"Office");
    EXPECT_FALSE(sys.SetDefaultPrinterA("Nowhere"));
    fake->hide_default(true);
    // The 99 is there to be overwritten: finding 0 afterwards shows that the failing call did set
    // the size.
    pcch = 99;
    EXPECT_FALSE(sys.GetDefaultPrinterA(nullptr, pcch));
    EXPECT_EQ(pcch, 0);
}

TEST(Spooler, CapabilitiesFillOnlyTheCallersBuffer) {
    System sys(std::make_shared<FakeBackend>(
        std::vector<PrinterModel>{testing::office_printer(), testing::odd_printer(), testing::wide_printer()}));
    std::array<Point, 200> sizes{};
    ASSERT_EQ(sys.DeviceCapabilitiesA("Office", "CUPS:Office", kDcPaperSize, std::span<Point>(sizes)), 5);
    // Paper sizes are in tenths of a millimetre: 2159 by 2794 is 8.5 by 11 inches.
    EXPECT_EQ(sizes[1].x(), 2159);
    EXPECT_EQ(sizes[1].y(), 2794);
    // The port has to be the printer's own. A wrong port for a known printer answers -1, just like
    // an unknown printer.
    EXPECT_EQ(sys.DeviceCapabilitiesA("Office", "LPT1:", kDcPaperSize, std::span<Point>(sizes)), -1);
    EXPECT_EQ(sys.DeviceCapabilitiesA("Nowhere", "CUPS:Nowhere", kDcPaperSize, std::span<Point>(sizes)), -1);

    std::array<std::int16_t, 200> codes{};
    codes.fill(-7);
    EXPECT_EQ(sys.DeviceCapabilitiesA("Wide", "CUPS:Wide", kDcPapers, std::span<std::int16_t>(codes)), 200);
    // The span has exactly as many places as Wide has papers, so the last one is filled too: 256 +
    // 199 = 455.
    EXPECT_EQ(codes[199], 256 + 199);
    // A printer without bins to list answers 0; -1 is kept for failures.
    EXPECT_EQ(sys.DeviceCapabilitiesA("Wide", "CUPS:Wide", kDcBins, std::span<std::int16_t>(codes)), 0);

    std::array<std::int32_t, 200> res{};
    ASSERT_EQ(sys.DeviceCapabilitiesA("Odd", "CUPS:Odd", kDcEnumResolutions, std::span<std::int32_t>(res)), 2);
    // The count is of pairs, horizontal then vertical, so an answer of 2 fills four integers and
    // the array needs two places per resolution.
    EXPECT_EQ((std::array<std::int32_t, 4>{res[0], res[1], res[2], res[3]}),
              (std::array<std::int32_t, 4>{600, 600, 600, 1200}));

    // Names: a 64-byte name fills its slot whole; a name is never cut inside a double-byte character.
    const std::int32_t count = sys.DeviceCapabilitiesA("Odd", "CUPS:Odd", kDcPaperNames, nullptr);
    ASSERT_EQ(count, 4);
    // Four slots of 64 bytes and 10 spare ones. The first spare byte, at offset 256, carries a
    // marker that has to survive the call.
    Buffer names(64 * 4 + 10);
    names.data()[64 * 4] = 0xAB;
    ASSERT_EQ(sys.DeviceCapabilitiesA("Odd", "CUPS:Odd", kDcPaperNames, &names), 4);
    // The third slot starts at 2 * 64 = 128. Its name takes all 64 bytes and leaves no room for a
    // terminator, so it is read by length and not as a C string.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(names.data() + 128), 64), std::string(64, 'X'));
    EXPECT_EQ(names.data()[64 * 4], 0xAB) << "nothing written past the slots";
    Buffer short_names(64 * 2);
    EXPECT_EQ(sys.DeviceCapabilitiesA("Odd", "CUPS:Odd", kDcPaperNames, &short_names), 2) << "no more than fit";
    // A bin name has a slot of 24 bytes, so this buffer holds exactly one.
    Buffer bins(24);
    ASSERT_EQ(sys.DeviceCapabilitiesA("Odd", "CUPS:Odd", kDcBinNames, &bins), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(bins.data()), "Only  ");
    // Each of these characters takes two bytes. Five bytes hold two of them and half of the third,
    // so the cut falls back to 4 bytes.
    EXPECT_EQ(ansi_cut(u"长纸张名称", 5), ansi_of(u"长纸"));
}

TEST(Spooler, DriverRecordIsReadMergedInPlaceAndShownByTheDialog) {
    auto fake = two_printers();
    System sys(fake);
    std::int32_t h = 0;
    ASSERT_TRUE(sys.OpenPrinterA("Office", h, nullptr));
    // Without buffers and with mode 0 the call answers the size of the whole record: the 148
    // public bytes and the driver's private part after them.
    const std::int32_t size = sys.DocumentPropertiesA(0, h, "Office Laser 5000", nullptr, nullptr, 0);
    ASSERT_EQ(size, System::kDevModeSize);
    Buffer record(static_cast<std::size_t>(size));
    ASSERT_EQ(sys.DocumentPropertiesA(0, h, "Office Laser 5000", &record, nullptr, kDmOutBuffer), 1);
    DevMode d;
    System::RtlMoveMemory(d, record, 148);
    EXPECT_EQ(d.get<std::int16_t>(DevMode::dmpapersize), 9);
    EXPECT_EQ(d.get<std::int16_t>(DevMode::dmprintquality), 600);
    EXPECT_EQ(d.get<std::uint32_t>(DevMode::dmreserved3), 0u);
    // Kept to show that no merge, accepted or refused, touches the bytes after the public part.
    const std::vector<std::uint8_t> private_part(record.data() + 148, record.data() + size);

    struct Case {
        std::uint32_t field;
        std::size_t offset;
        std::int16_t value;
        std::int32_t answer;
    };
    // The merge looks only at the field named in dmfields. Paper 77 is refused when the paper size
    // is named, yet the last case, which names no field, is accepted with the same 77 in the
    // record.
    for (const Case& c :
         {Case{kDmPaperSize, DevMode::dmpapersize, 13, 1}, Case{kDmPaperSize, DevMode::dmpapersize, 77, -1},
          Case{kDmOrientation, DevMode::dmorientation, 2, 1}, Case{kDmOrientation, DevMode::dmorientation, 3, -1},
          Case{kDmPrintQuality, DevMode::dmprintquality, 300, 1},
          Case{kDmPrintQuality, DevMode::dmprintquality, 1200, -1},
          Case{kDmDefaultSource, DevMode::dmdefaultsource, 4, 1}, Case{0, DevMode::dmpapersize, 77, 1}}) {
        SCOPED_TRACE(c.value);
        // Each case starts from the settings first read, so a value merged by one case cannot
        // carry over into the next.
        DevMode changed = d;
        changed.set<std::uint32_t>(DevMode::dmfields, c.field);
        changed.set<std::int16_t>(c.offset, c.value);
        System::RtlMoveMemory(record, changed, 148);
        // The same buffer is input and output, so the changes have to be read before the result is
        // written over them.
        ASSERT_EQ(sys.DocumentPropertiesA(0, h, "Office Laser 5000", &record, &record, kDmInBuffer | kDmOutBuffer),
                  c.answer);
        DevMode merged;
        System::RtlMoveMemory(merged, record, 148);
        if (c.answer == 1 && c.field) {
            EXPECT_EQ(merged.get<std::int16_t>(c.offset), c.value);
        }
        EXPECT_EQ(std::vector<std::uint8_t>(record.data() + 148, record.data() + size), private_part);
    }
    EXPECT_EQ(fake->printer(u"Office")->defaults.paper, 9) << "a merge stores nothing";
    // 100 bytes cannot hold the record, and the call answers -1.
    Buffer small(100);
    EXPECT_EQ(sys.DocumentPropertiesA(0, h, "Office Laser 5000", &small, nullptr, kDmOutBuffer), -1);

    // The dialog: cancelled without a window to show it; confirmed settings become the printer's defaults.
    DevMode zero;
    EXPECT_EQ(sys.DocumentPropertiesA(0, h, "Office Laser 5000", zero, 13), 2);
    // The callback gets the settings by value and returns the changed copy. Unlike the merges
    // above, this result is stored, so the printer's orientation becomes 2.
    sys.set_property_dialog([](std::int32_t, const PrinterModel&, DeviceSettings s) {
        s.orientation = 2;
        return std::optional<DeviceSettings>(s);
    });
    EXPECT_EQ(sys.DocumentPropertiesA(77, h, "Office Laser 5000", zero, 13), 1);
    EXPECT_EQ(fake->printer(u"Office")->defaults.orientation, 2);
    EXPECT_TRUE(sys.ClosePrinter(h));
}

TEST(Spooler, JobsAreCountedUpToTheAskedNumber) {
    auto fake = two_printers();
    // More jobs than the 99 asked for below, so that the cap and not the queue decides the count.
    fake->models()[0].jobs = 120;
    fake->set_quirks(u"Odd", {.jobs_fail = true});
    System sys(fake);
    std::int32_t h = 0, needed = 0, returned = 0;
    ASSERT_TRUE(sys.OpenPrinterA("Office", h, nullptr));
    EXPECT_FALSE(sys.EnumJobsA(h, 0, 99, 1, nullptr, 0, needed, returned));
    // The size follows the capped count: 99 records of 64 bytes are 6336, where all 120 would need
    // 7680.
    EXPECT_EQ(needed, 99 * 64);
    Buffer jobs(static_cast<std::size_t>(needed));
    EXPECT_TRUE(sys.EnumJobsA(h, 0, 99, 1, &jobs, needed, needed, returned));
    EXPECT_EQ(returned, 99);
    std::int32_t odd = 0;
    ASSERT_TRUE(sys.OpenPrinterA("Odd", odd, nullptr));
    // This failure does not come from a short buffer, and needed is set to 0 to tell the caller
    // so.
    EXPECT_FALSE(sys.EnumJobsA(odd, 0, 99, 1, &jobs, needed, needed, returned));
    EXPECT_EQ(needed, 0);
    sys.ClosePrinter(h);
    sys.ClosePrinter(odd);
}

TEST(Kernel, ProfileMulDivAndBroadcastKeepWindowsAnswers) {
    System sys(two_printers());
    std::string buffer(256, '\0');
    // An entry not yet written gives the default text, and the answer is its length without the
    // terminator.
    EXPECT_EQ(sys.GetProfileStringA("windows", "device", ",,,", buffer, 256), 3);
    EXPECT_STREQ(buffer.c_str(), ",,,");
    EXPECT_EQ(sys.WriteProfileStringA("Windows", "device", "P1,D1,LPT1:"), 1);
    // Section and key are found whatever their case: written under "Windows" and "device", read as
    // "windows" and "DEVICE". The 11 is the length of the stored text.
    EXPECT_EQ(sys.GetProfileStringA("windows", "DEVICE", ",,,", buffer, 256), 11);
    EXPECT_STREQ(buffer.c_str(), "P1,D1,LPT1:");
    // The string has 5 bytes although the call is told 256, so 4 characters and the terminator are
    // all that fit.
    std::string small(5, '\0');
    EXPECT_EQ(sys.GetProfileStringA("windows", "device", "", small, 256), 4) << "the buffer bounds the copy";
    EXPECT_STREQ(small.c_str(), "P1,D");

    struct Case {
        std::int16_t a, b, c, want;
    };
    // Results round to the nearest integer, halves away from zero: 10 * 96 / 72 = 13.33 gives 13,
    // 3 / 2 gives 2 and -3 / 2 gives -2. A zero divisor answers -1, and so does a result beyond 16
    // bits, such as 32767 * 2 = 65534.
    for (const Case& c : {Case{10, 96, 72, 13}, Case{9, 96, 72, 12}, Case{-9, 96, 72, -12}, Case{3, 1, 2, 2},
                          Case{-3, 1, 2, -2}, Case{5, 5, 0, -1}, Case{32767, 2, 1, -1}}) {
        EXPECT_EQ(System::MulDiv(c.a, c.b, c.c), c.want) << c.a << "*" << c.b << "/" << c.c;
    }
    // A message sent to window 65535 is counted as a broadcast.
    EXPECT_EQ(sys.SendMessageTimeoutA(65535, 26, 0, 0, 0, 1000, 0), 1);
    EXPECT_EQ(sys.broadcasts(), 1);
}

}  // namespace
}  // namespace spool::win
