// The preview's export button: the report's own save dialog, a file in the format picked read back, cancel
// and a declined replacement changing nothing, and a file that cannot be written told in a message box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/engine.h"
#include "platform/office/tests/xlsx_reading.h"
#include "platform/render/testing/offscreen.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/headless/driver.h"
#include "platform/spool/pdf_file.h"
#include "platform/spool/win/system.h"
#include "platform/spool/win/testing/fake_backend.h"
#include "shared/preview/registration.h"
#include "shared/preview/w_printview.h"
#include "shared/printer/registration.h"

namespace {

namespace fake = spool::win::testing;

// Exports a report of three rows through the preview's export button and reads the files back. A
// test first sets the answers for the save dialog and any message box, then calls export_once,
// which opens the modal preview, presses export and exit, and tells whether the window outlived
// the export. SetUp makes a directory for each test, and TearDown removes it and checks the
// failures gathered on the way. The layout has a text in the header besides its two columns, which
// tells the PDF of the page from the plain data formats.
const char* kLayout =
    "datawindow(processing=0 units=0 color=16777215 print.paper.size=0 print.orientation=2 zoom=100 "
    "print.documentname=\"bill\" )\r\n"
    "header(height=80 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=100 )\r\n"
    "table(column=(type=char(20) name=item dbname=\"item\" ) column=(type=decimal(2) name=amount dbname=\"amount\" ) )\r\n"
    "text(name=title_t band=header x=10 y=4 width=1000 height=60 text=\"Sales bill\" )\r\n"
    "column(name=item band=detail id=1 x=10 y=4 width=600 height=60 )\r\n"
    "column(name=amount band=detail id=2 x=620 y=4 width=300 height=60 format=\"0.00\" )\r\n";

std::string read(const std::filesystem::path& p) {
    // Binary mode keeps the leading mark and the line ends as they are in the file. A file that
    // does not exist reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class PreviewExport : public ::testing::Test {
protected:
    static void SetUpTestSuite() { render::testing::start_offscreen(); }
    void SetUp() override {
        dw::EngineServices services;
        services.pdf_file = spool::start_pdf_file;
        dw::register_engine(services);
        backend->models() = {fake::office_printer()};
        backend->models()[0].is_default = true;
        ui.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        printer::register_printing(registry);
        preview::register_preview(registry);
        ui.runtime().set_registry(&registry);
        ui.runtime().publish_global(u"gs_paper", &gs_paper);
        // Process id and test name together give each test its own directory, even when several
        // run at once.
        dir =
            std::filesystem::temp_directory_path() / ("plandesk_export_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        source = rt::create<rt::DataStore>();
        ASSERT_EQ(source->create(rt::String::from_utf8(kLayout)), 1);
        for (const char* item : {"tea", "rice", "salt"}) {
            const std::int32_t r = source->insert_row(0);
            source->set_item(r, u"item", rt::String::from_utf8(item));
            // Row 2 gets no amount, so each format also has to show a missing value: tea has 10,
            // rice none and salt 30.
            if (r != 2) source->set_item(r, u"amount", rt::Value(rt::Decimal(r * 10)));
        }
    }
    void TearDown() override {
        // The runtime holds the address of this member, so it is taken back before the fixture
        // goes.
        ui.runtime().publish_global(u"gs_paper", nullptr);
        std::filesystem::remove_all(dir);
        EXPECT_TRUE(failures.empty()) << failures.front();
    }
    // Opens the preview, presses 导出 and leaves; true when the window was still open after the export.
    bool export_once() {
        bool open_after = false;
        ui.on_modal_open(u"w_printview", [&](rt::Window& w) {
            auto& window = dynamic_cast<w_printview&>(w);
            press(window.uo_export);
            open_after = !window.is_closed();
            // Exit is pressed only if the export left the window open; it is what lets open_window
            // below return.
            if (!window.is_closed()) press(window.uo_exit);
        });
        // Each call makes a new preview over the same source, so one test can export several times
        // in a row.
        rt::open_window(rt::create<w_printview>(),
                        rt::Ref<rt::Object>(std::static_pointer_cast<rt::Object>(source.shared())));
        return open_after;
    }
    void press(const rt::Ref<w_toolbar_button>& b) {
        ui.move(b, 20, 20);
        ui.press(b, 20, 20);
        ui.release(b, 20, 20);
    }
    rt::String path(const std::string& name) const { return rt::String::from_utf8((dir / name).string()); }

    std::shared_ptr<fake::FakeBackend> backend = std::make_shared<fake::FakeBackend>();
    spool::win::ScopedSystem scope{backend};
    rt::testing::Driver ui;
    rt::Registry registry;
    rt::Value gs_paper = rt::String();
    std::vector<std::string> failures;
    std::filesystem::path dir;
    rt::Ref<rt::DataStore> source;
};

TEST_F(PreviewExport, EachFormatReadsBack) {
    ui.answer_save_dialog(path("bill.txt"));
    ASSERT_TRUE(export_once());
    // The three bytes in front are the UTF-8 byte order mark. The first line holds the column
    // names, lines end in CR LF, and the missing amount leaves nothing after its tab.
    EXPECT_EQ(read(dir / "bill.txt"), "\xEF\xBB\xBFitem\tamount\r\ntea\t10.00\r\nrice\t\r\nsalt\t30.00\r\n");

    ui.answer_save_dialog(path("bill.csv"));
    ASSERT_TRUE(export_once());
    EXPECT_EQ(read(dir / "bill.csv"), "\xEF\xBB\xBFitem,amount\r\ntea,10.00\r\nrice,\r\nsalt,30.00\r\n");

    ui.answer_save_dialog(path("bill.xlsx"));
    ASSERT_TRUE(export_once());
    const std::string sheet = office::testing::xlsx_part((dir / "bill.xlsx").string(), "xl/worksheets/sheet1.xml");
    // Row 1 of the sheet holds the headings, so B2 is the amount of tea, stored as the number 10
    // and not as the text 10.00. B3 belongs to rice and must have no value element at all, not a
    // zero.
    EXPECT_NE(office::testing::cell_xml(sheet, "B2").find("<v>10</v>"), std::string::npos) << sheet;
    EXPECT_EQ(office::testing::cell_xml(sheet, "B3").find("<v>"), std::string::npos) << sheet;
    // Texts are kept in the workbook's shared string table, so the item is looked for there and
    // not in the sheet.
    EXPECT_NE(office::testing::xlsx_part((dir / "bill.xlsx").string(), "xl/sharedStrings.xml").find("<t>rice</t>"),
              std::string::npos);

    // The upper-case extension checks that the format is recognised whatever the case, and the
    // file keeps the name as given.
    ui.answer_save_dialog(path("bill.PDF"));
    ASSERT_TRUE(export_once());
    const std::string text = render::testing::pdf_text(dir / "bill.PDF");
    for (const char* shown : {"Sales bill", "tea", "rice", "30.00"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << ": " << text;

    // The first of the four dialogs is looked at, before any earlier choice could have had an
    // influence on what it proposes.
    const auto& dialog = ui.presenter().dialogs().front().request;
    EXPECT_EQ(dialog.path.to_utf8(), "bill");  // proposed from the document name
    EXPECT_EQ(dialog.default_ext.to_utf8(), "txt");
    EXPECT_NE(dialog.filter.to_utf8().find("*.xlsx"), std::string::npos);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 4u);  // no temporary left
}

TEST_F(PreviewExport, CancelAndADeclinedReplacementChangeNothing) {
    // The stream is a temporary that closes at the end of this statement, so the old content is on
    // disk before the export starts.
    std::ofstream(dir / "bill.csv") << "old";
    ui.answer_save_dialog(u"");
    ASSERT_TRUE(export_once());
    ui.answer_save_dialog(path("bill.csv"));
    ui.answer_message_box(u"已存在", 2);  // No
    ASSERT_TRUE(export_once());
    EXPECT_EQ(read(dir / "bill.csv"), "old");
    ui.answer_save_dialog(path("bill.csv"));
    ui.answer_message_box(u"已存在", 1);  // Yes
    ASSERT_TRUE(export_once());
    // Eight bytes are the three of the mark and the five of "item,", enough to show that the old
    // content was replaced.
    EXPECT_EQ(read(dir / "bill.csv").substr(0, 8), "\xEF\xBB\xBFitem,");
}

TEST_F(PreviewExport, AFileThatCannotBeWrittenIsToldAndTheWindowStays) {
    // The directory in these paths is not there, so each of the three formats fails when its file
    // is to be created.
    for (const char* name : {"missing/bill.txt", "missing/bill.xlsx", "missing/bill.pdf"}) {
        SCOPED_TRACE(name);
        // The boxes add up over the rounds, so each round compares with the count it started from.
        const std::size_t before = ui.boxes().size();
        ui.answer_save_dialog(path(name));
        ui.answer_message_box(u"无法写入", 1);
        ASSERT_TRUE(export_once());
        ASSERT_EQ(ui.boxes().size(), before + 1);
        const std::string box = ui.boxes().back().request.text.to_utf8();
        EXPECT_NE(box.find((dir / name).string()), std::string::npos) << box;
        EXPECT_NE(box.find("No such file or directory"), std::string::npos) << box;
    }
    // The failed exports must not have created the directory on their way either.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
