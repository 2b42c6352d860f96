// The printer service object over the fake print system: lists, default printer by Windows version,
// capability lists, jobs, document settings, and the print entry functions' paper search.
#include <gtest/gtest.h>

#include "platform/runtime/object/object.h"
#include "platform/runtime/headless/driver.h"
#include "platform/spool/win/options_dialog.h"
#include "platform/spool/win/system.h"
#include "platform/spool/win/testing/fake_backend.h"
#include "shared/printer/uo_printer.h"

namespace {

using spool::win::OsFamily;
using spool::win::OsVersion;
using spool::win::PrinterModel;
namespace fake = spool::win::testing;

// Exercises the printer object end to end against an in-memory spooler, with no real printer
// involved. The fixture fills a fake backend with three models, "Office", "Odd" and "Wide", marks
// "Odd" as the default, and installs that backend as the system the object calls. Tests then
// change the models, inject faults through quirks or set the Windows version, and compare return
// codes and output arguments. Output variables are often filled with old values first, so that a
// failing call which touches them shows up. Several tests end by checking that no printer handle
// stays open. Member order matters, because the scope is built from the backend declared before
// it.
class UoPrinter : public ::testing::Test {
protected:
    // The body runs after the members are built, so the models are filled in once the scope and
    // the printer object already exist. Both share the same backend object, which is why later
    // changes through `backend` are seen by the next call.
    UoPrinter() {
        backend->models() = {fake::office_printer(), fake::odd_printer(u"Odd"), fake::wide_printer()};
        backend->models()[1].is_default = true;
    }
    spool::win::System& sys() { return scope.get(); }

    rt::testing::Driver ui_driver;
    std::shared_ptr<fake::FakeBackend> backend = std::make_shared<fake::FakeBackend>();
    spool::win::ScopedSystem scope{backend};
    // Declared last, so this reference is released first, while the scope holding the fake system
    // is still in place.
    rt::Ref<uo_printer> printer = rt::create<uo_printer>();
};

TEST_F(UoPrinter, EachInstanceHasItsOwnHelperFromTheStart) {
    const rt::Ref<uo_printer> other = rt::create<uo_printer>();
    ASSERT_TRUE(rt::is_valid(printer->uo_numbitoper));
    ASSERT_TRUE(rt::is_valid(other->uo_numbitoper));
    EXPECT_NE(printer->uo_numbitoper.get(), other->uo_numbitoper.get());
    // A second reference to the helper outlives its owner here. It allows asking, after the owner
    // is destroyed, whether the helper itself was destroyed or merely lost one reference.
    const rt::Ref<uo_numericbitoperation> helper = other->uo_numbitoper;
    rt::destroy(other);
    EXPECT_FALSE(rt::is_valid(helper));
    EXPECT_TRUE(rt::is_valid(printer->uo_numbitoper));
}

TEST_F(UoPrinter, PrinterListKeepsLaterEntriesAndFailsWithoutPrinters) {
    rt::Array<rt::String> names, ports, drivers, comments;
    // Five old entries against three printers: the call overwrites positions 1 to 3 and leaves 4
    // and 5 as they were. The returned count, not the array's upper bound, therefore tells a
    // caller how many entries are current.
    for (int k = 1; k <= 5; ++k) names.set(k, u"old");
    ASSERT_EQ(printer->of_getprinterlist(names, ports, drivers, comments), 3);
    EXPECT_EQ(names, (rt::Array<rt::String>{u"Office", u"Odd", u"Wide", u"old", u"old"}));
    EXPECT_EQ(ports[2], u"CUPS:Odd");
    EXPECT_EQ(drivers[1], u"Office Laser 5000");
    EXPECT_EQ(comments[1], u"二楼办公室");
    EXPECT_TRUE(printer->of_isprinterinstalled());

    // The list has to be fetched with a buffer whose needed size rises again after it was asked
    // for, so a single ask-then-fetch would not be enough to return the three printers.
    backend->set_quirks(rt::String(), {.grows = 2});
    EXPECT_EQ(printer->of_getprinterlist(names, ports, drivers, comments), 3) << "a needed size that grows twice";

    // An empty system answers -1 rather than 0, and the arrays keep their five entries from the
    // earlier calls.
    backend->models().clear();
    EXPECT_EQ(printer->of_getprinterlist(names, ports, drivers, comments), -1);
    EXPECT_EQ(names.upper_bound(), 5);
    EXPECT_FALSE(printer->of_isprinterinstalled());
    EXPECT_EQ(sys().open_printers(), 0u);
}

TEST_F(UoPrinter, WindowsVersionChoosesTheDefaultPrinterMethod) {
    struct Case {
        OsVersion os;
        const char16_t* text;
    };
    // The rows cover both sides of the version limits. On the 9x family, minor 0 and 10 have names
    // while 90 gives an empty text; on NT, 3.51 and 4.0 are told apart, 6.1 falls under the common
    // later name and 2.0 has none.
    for (const Case& c :
         {Case{{true, OsFamily::Windows9x, 4, 0}, u"Windows 95"},
          Case{{true, OsFamily::Windows9x, 4, 10}, u"Windows 98"}, Case{{true, OsFamily::Windows9x, 4, 90}, u""},
          Case{{true, OsFamily::WindowsNT, 3, 51}, u"Windows NT 3.51"},
          Case{{true, OsFamily::WindowsNT, 4, 0}, u"Windows NT 4.0"},
          Case{{true, OsFamily::WindowsNT, 6, 1}, u"Windows 2000 Or Later"},
          Case{{true, OsFamily::WindowsNT, 2, 0}, u""},
          Case{{false, OsFamily::WindowsNT, 10, 0}, u"无法确定Windows版本"},
          Case{{true, OsFamily::Other, 1, 0}, u"无法确定Windows版本"}}) {
        sys().set_os_version(c.os);
        EXPECT_EQ(printer->of_getwindowsversion(), c.text);
        rt::String name = u"keep", port = u"keep", driver = u"keep", comment = u"keep";
        const std::int16_t r = printer->of_getdefaultprinter(name, port, driver, comment);
        // Two kinds of row count as unknown: those with an empty text, such as 4.90, and those
        // whose text says that the version can't be determined. The second text isn't empty, so
        // the version record has to be tested as well.
        const bool known = !rt::String(c.text).empty() && c.os.known && c.os.family != OsFamily::Other;
        if (!known) {
            EXPECT_EQ(r, -1) << rt::String(c.text).to_utf8();
            EXPECT_EQ(name, u"keep");
        } else if (c.os.family == OsFamily::WindowsNT && c.os.major < 5) {
            EXPECT_EQ(r, 1);
            // The entry is cut at its first two commas into name, driver and port, and the port
            // takes the whole rest. From ",,," the name and driver come out empty and the port is
            // the one comma left over.
            EXPECT_EQ(name, u"") << "no device entry: the default ,,,";
            EXPECT_EQ(port, u",");
        } else {
            EXPECT_EQ(r, 1);
            EXPECT_EQ(name, u"Odd");
            EXPECT_EQ(port, u"CUPS:Odd");
            EXPECT_EQ(driver, u"Odd Driver");
        }
    }

    // NT 4.0: the printer as the spooler names it goes into WIN.INI, with one broadcast.
    sys().set_os_version({true, OsFamily::WindowsNT, 4, 0});
    EXPECT_EQ(printer->of_setprintertodefault(u"Office"), 1);
    EXPECT_EQ(sys().broadcasts(), 1);
    // Replaces the entry that the call above has just written, so the next read tests only the
    // splitting: "P1" is the name, "D1" the driver, and "LPT1:,X" stays whole as the port.
    sys().WriteProfileStringA("windows", "device", "P1,D1,LPT1:,X");
    rt::String name, port, driver, comment = u"x";
    EXPECT_EQ(printer->of_getdefaultprinter(name, port, driver, comment), 1);
    EXPECT_EQ(name, u"P1");
    EXPECT_EQ(driver, u"D1");
    EXPECT_EQ(port, u"LPT1:,X");
    // The old "x" has to be gone: this way of finding the default printer yields no comment, and
    // it clears the argument instead of leaving it.
    EXPECT_EQ(comment, u"");
    // 95: the default attribute; later versions: the spooler's default; an unknown printer fails.
    sys().set_os_version({true, OsFamily::Windows9x, 4, 0});
    EXPECT_EQ(printer->of_setprintertodefault(u"Wide"), 1);
    EXPECT_EQ(backend->default_printer(), u"Wide");
    sys().set_os_version({});
    EXPECT_EQ(printer->of_setprintertodefault(u"Office"), 1);
    EXPECT_EQ(backend->default_printer(), u"Office");
    EXPECT_EQ(printer->of_setprintertodefault(u"Nowhere"), -1);

    // No default printer: the name is empty and the open of "" fails.
    backend->hide_default(true);
    name = u"old";
    // Unlike the unknown versions above, which leave "keep" in place, this failure has already
    // overwritten the name. Callers must go by the return code and not by whether the name
    // changed.
    EXPECT_EQ(printer->of_getdefaultprinter(name, port, driver, comment), -1);
    EXPECT_EQ(name, u"");
    EXPECT_EQ(sys().open_printers(), 0u);
}

TEST_F(UoPrinter, CapabilityListsInTheDriversOrder) {
    rt::Array<rt::String> names;
    rt::Array<std::int16_t> codes;
    rt::Array<std::int32_t> lengths, widths, xs, ys;
    ASSERT_EQ(printer->of_getpapernamelist(u"Office", u"CUPS:Office", names), 5);
    EXPECT_EQ(names[4], u"241 x 280 mm");
    ASSERT_EQ(printer->of_getpapersizelist(u"Office", u"CUPS:Office", lengths, widths), 5);
    // Widths and lengths come back in two arrays paired by index, in whole millimetres: paper 1 is
    // 210 by 297. The fifth paper is tiny but still reports 1 by 1, not 0.
    EXPECT_EQ((std::array{widths[1], lengths[1], widths[2], lengths[2], widths[5], lengths[5]}),
              (std::array{210, 297, 216, 280, 1, 1}));
    ASSERT_EQ(printer->of_getpapercodelist(u"Office", u"CUPS:Office", codes), 5);
    // Position 4 is the same paper as "241 x 280 mm" in the name list, since names, sizes and
    // codes share the driver's order. Sorting one list alone would break that pairing.
    EXPECT_EQ(codes[4], 256);
    // The count is of resolutions, each one an x and a y value, so two resolutions fill two
    // entries in each array.
    ASSERT_EQ(printer->of_getresolutionslist(u"Office", u"CUPS:Office", xs, ys), 2);
    EXPECT_EQ((std::array{xs[1], ys[1], xs[2], ys[2]}), (std::array{600, 600, 300, 300}));
    ASSERT_EQ(printer->of_getpaperbinnameslist(u"Odd", u"CUPS:Odd", names), 1);
    EXPECT_EQ(names[1], u"Only  ") << "blanks stay";
    ASSERT_EQ(printer->of_getpapernamelist(u"Odd", u"CUPS:Odd", names), 4);
    // This name is 64 characters long and must come back whole, without running into the name that
    // follows it, which is checked next.
    EXPECT_EQ(names[3], rt::String(std::u16string(64, u'X')));
    EXPECT_EQ(names[4], u"长纸张名称");

    // Unknown printer or port, no bins, and more than 200 papers.
    rt::Array<std::int16_t> kept{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The printer exists but the port isn't its own, and that alone makes the call fail. The ten
    // values in `kept` would reveal a failing call that cleared or shortened the array.
    EXPECT_EQ(printer->of_getpapercodelist(u"Office", u"LPT1:", kept), -1);
    EXPECT_EQ(printer->of_getpaperbincodelist(u"Wide", u"CUPS:Wide", kept), -1);
    EXPECT_EQ(printer->of_getpaperbinnameslist(u"Wide", u"CUPS:Wide", names), -1);
    EXPECT_EQ(kept.upper_bound(), 10);
    ASSERT_EQ(printer->of_getpaperbincodelist(u"Office", u"CUPS:Office", kept), 3);
    // Three bin codes, 1, 2 and 4, replace the first three values; the 4 in fourth place is an old
    // one.
    EXPECT_EQ(kept, (rt::Array<std::int16_t>{1, 2, 4, 4, 5, 6, 7, 8, 9, 10}));
    // For the same printer the code list stops at 200 while the name list returns all 230. Code
    // that pairs names with codes must not run past the smaller count.
    EXPECT_EQ(printer->of_getpapercodelist(u"Wide", u"CUPS:Wide", codes), 200);
    EXPECT_EQ(printer->of_getpapernamelist(u"Wide", u"CUPS:Wide", names), 230);
}

TEST_F(UoPrinter, JobsAreCappedAndAFailedListIsAFailure) {
    backend->models()[0].jobs = 120;
    // 120 queued jobs are reported as 99, so a result of 99 means "99 or more". An empty queue
    // gives 0, which stays distinct from the -1 for an unknown printer or a failed job list.
    EXPECT_EQ(printer->of_getprinterjobs(u"Office"), 99);
    EXPECT_EQ(printer->of_getprinterjobs(u"Odd"), 0);
    EXPECT_EQ(printer->of_getprinterjobs(u"Nowhere"), -1);
    backend->set_quirks(u"Odd", {.jobs_fail = true});
    EXPECT_EQ(printer->of_getprinterjobs(u"Odd"), -1);
    EXPECT_EQ(sys().open_printers(), 0u);
}

TEST_F(UoPrinter, SettingsReadAsTextsAndChangesAreOnlyProbed) {
    rt::String paper, orientation, quality, scale, source;
    ASSERT_EQ(printer->of_getprintersettings(u"Odd", paper, orientation, quality, scale, source), 1);
    EXPECT_EQ((std::array{paper, orientation, quality, scale, source}),
              (std::array<rt::String, 5>{u"9", u"LANDSCAPE", u"HIGH", u"NONE", u"7"}));
    struct Case {
        std::int16_t quality, orientation;
        const char16_t* quality_text;
        const char16_t* orientation_text;
    };
    // Zero and positive qualities come back as their digits, while the negative codes -1, -2 and
    // -3 become words. The row with orientation 0 is expected to read PORTRAIT, because the fake
    // driver replaces the 0 before the settings are returned.
    for (const Case& c :
         {Case{600, 1, u"600", u"PORTRAIT"}, Case{0, 0, u"0", u"UNDEFINED"}, Case{-1, 2, u"DRAFT", u"LANDSCAPE"},
          Case{-2, 1, u"LOW", u"PORTRAIT"}, Case{-3, 1, u"MEDIUM", u"PORTRAIT"}}) {
        backend->models()[0].defaults.quality = c.quality;
        backend->models()[0].defaults.orientation = c.orientation;
        ASSERT_EQ(printer->of_getprintersettings(u"Office", paper, orientation, quality, scale, source), 1);
        EXPECT_EQ(quality, c.quality_text);
        EXPECT_EQ(orientation, c.orientation == 0 ? u"PORTRAIT" : c.orientation_text)
            << "the driver reports a valid orientation";
    }
    EXPECT_EQ(scale, u"100");

    // Field 1 takes a paper code and field 2 an orientation word, accepted here in lower case. A
    // field number such as 7 also answers 1, so a result of 1 doesn't prove that a setting was
    // recognised.
    EXPECT_EQ(printer->of_setprintersettings(u"Office", 1, u"13"), 1);
    EXPECT_EQ(printer->of_setprintersettings(u"Office", 1, u"77"), -1) << "a paper the printer lacks";
    EXPECT_EQ(printer->of_setprintersettings(u"Office", 2, u"landscape"), 1);
    EXPECT_EQ(printer->of_setprintersettings(u"Office", 7, u"x"), 1);
    ASSERT_EQ(printer->of_getprintersettings(u"Office", paper, orientation, quality, scale, source), 1);
    EXPECT_EQ(paper, u"9") << "nothing is stored";

    // Failures leave the texts alone and every opened printer is closed.
    paper = u"keep";
    EXPECT_EQ(printer->of_getprintersettings(u"Nowhere", paper, orientation, quality, scale, source), -1);
    backend->set_quirks(u"Wide", {.info_fails = true});
    EXPECT_EQ(printer->of_getprintersettings(u"Wide", paper, orientation, quality, scale, source), -1);
    EXPECT_EQ(printer->of_setprintersettings(u"Wide", 1, u"9"), -1);
    EXPECT_EQ(printer->of_getprinterproperty(0, u"Wide"), -1);
    EXPECT_EQ(paper, u"keep");
    // A driver record smaller than its public part is never read or handed back.
    backend->set_quirks(u"Odd", {.record_size = 100});
    EXPECT_EQ(printer->of_getprintersettings(u"Odd", paper, orientation, quality, scale, source), -1);
    EXPECT_EQ(printer->of_setprintersettings(u"Odd", 1, u"9"), -1);
    EXPECT_EQ(paper, u"keep");

    // The property dialog answers 1 for OK and for Cancel; only OK stores the user's choice.
    EXPECT_EQ(printer->of_getprinterproperty(0, u"Office"), 1);
    // The handler gets the owner handle and a copy of the settings; returning a filled optional
    // counts as OK. Paper 13 is therefore stored, unlike the 13 that was only probed above.
    sys().set_property_dialog([](std::int32_t owner, const PrinterModel&, spool::win::DeviceSettings s) {
        EXPECT_EQ(owner, 4711);
        s.paper = 13;
        return std::optional(s);
    });
    EXPECT_EQ(printer->of_getprinterproperty(4711, u"Office"), 1);
    ASSERT_EQ(printer->of_getprintersettings(u"Office", paper, orientation, quality, scale, source), 1);
    EXPECT_EQ(paper, u"13");
    EXPECT_EQ(sys().open_printers(), 0u);
}

TEST_F(UoPrinter, OptionsDialogShowsThePrintersChoicesAndStoresWhatIsConfirmed) {
    sys().set_property_dialog(&spool::win::show_options_dialog);
    struct Case {
        bool confirm;
        std::int16_t paper, orientation, source, quality;
    };
    // The cancelling case has to run first: its expected values are the printer's unchanged
    // defaults, and both cases expect the first paper to be selected on opening. After the
    // confirming case the current paper would be code 13, the third item.
    for (const Case& c : {Case{false, 9, 1, 1, 600}, Case{true, 13, 2, 4, -4}}) {
        // The handler is set before the call that opens the dialog, because that call returns only
        // once the modal window is closed. It captures the row by reference, which stays valid as
        // it runs inside that call.
        ui_driver.on_modal_open(u"w_printer_options", [&](rt::Window& w) {
            auto& dialog = static_cast<spool::win::OptionsDialog&>(w);
            EXPECT_EQ(dialog.ddlb_paper->items(),
                      (std::vector<rt::String>{u"A4", u"Letter", u"B5 (JIS)", u"241 x 280 mm", u"tiny"}));
            EXPECT_EQ(dialog.ddlb_paper->selected_index(), 1) << "the current paper";
            EXPECT_EQ(dialog.ddlb_source->items(), (std::vector<rt::String>{u"A", u"B", u"C"}));
            EXPECT_TRUE(dialog.rb_portrait->checked());
            if (!c.confirm) {
                ui_driver.click_button(dialog.cb_cancel);
                return;
            }
            // List positions are not the stored codes: the third paper, "B5 (JIS)", has code 13,
            // the third bin, "C", has code 4, and the sixth quality, high, is -4.
            ui_driver.select_item(dialog.ddlb_paper, 3);
            ui_driver.select_item(dialog.ddlb_source, 3);
            ui_driver.select_item(dialog.ddlb_quality, 6);  // 600, 300, then draft, low, medium, high
            ui_driver.click_button(dialog.rb_landscape);
            ui_driver.click_button(dialog.cb_ok);
        });
        EXPECT_EQ(printer->of_getprinterproperty(4711, u"Office"), 1);
        // Read straight from the fake printer rather than through the object, so the check doesn't
        // depend on how the object turns settings into texts.
        const spool::win::DeviceSettings stored = backend->printer(u"Office")->defaults;
        EXPECT_EQ((std::array{stored.paper, stored.orientation, stored.source, stored.quality}),
                  (std::array{c.paper, c.orientation, c.source, c.quality}));
    }
    EXPECT_EQ(sys().open_printers(), 0u);
}

}  // namespace
