// An open printer outlives a change of the printing settings: the system in use is made anew, and the printer
// is still read and closed on the one it was opened on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/object/runtime.h"
#include "platform/spool/win/system.h"
#include "shared/printer/spooler_calls.h"

namespace {

rt::Settings printing_into(const std::filesystem::path& folder) {
    const std::filesystem::path ini = folder / "settings.ini";
    std::ofstream(ini) << "[printing]\nbuiltin_printer=1\nbuiltin_folder=" << (folder / "out").string() << "\n";
    return rt::Settings::load(rt::String::from_utf8(ini.string()));
}

TEST(OpenedPrinter, KeepsItsSystemWhenThePrintingSettingsChangeWhileItIsOpen) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("opened_printer_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "a");
    std::filesystem::create_directories(root / "b");
    {
        rt::Runtime::Scope scope;
        scope.runtime().configure(printing_into(root / "a"));
        printer::OpenedPrinter p(spool::win::system(), u"PDF", true);
        ASSERT_TRUE(p.open());

        scope.runtime().configure(printing_into(root / "b"));
        spool::win::System& now = spool::win::system();  // made anew for the new settings
        EXPECT_NE(&now, &p.system());
        EXPECT_EQ(now.open_printers(), 0u);

        const auto info = p.info();
        ASSERT_TRUE(info);
        EXPECT_EQ(printer::text_field(info->field(spool::win::PrinterInfo2::printername)).to_utf8(), "PDF");
        EXPECT_EQ(p.system().open_printers(), 1u);
    }  // closed on the system it was opened on
    std::filesystem::remove_all(root);
}

}  // namespace
