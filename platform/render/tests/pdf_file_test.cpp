// The object layer of the own PDF writer: numbers as PDF writes them, and a file qpdf reads as valid, with
// an object reserved and never written left as null.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <iterator>
#include <string>

#include "platform/render/pdf_file.h"
#include "platform/render/testing/pdf_fidelity.h"
#include "platform/render/tests/render_test_support.h"

namespace render {
namespace {

TEST(PdfFileTest, NumbersAreShortFixedPointWithoutExponents) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    for (const Case& c : {Case{0, 3, "0"}, Case{-0.0001, 3, "0"}, Case{1.5, 3, "1.5"}, Case{-2.25, 2, "-2.25"},
                          Case{12.3456, 2, "12.35"}, Case{0.05, 2, "0.05"}, Case{100, 2, "100"},
                          Case{1e30, 2, "90000000000000"}, Case{-1e30, 0, "-9000000000000000"}, Case{0.999, 2, "1"},
                          Case{7.0001, 3, "7"}, Case{std::numeric_limits<double>::quiet_NaN(), 3, "0"}}) {
        std::string out;
        append_number(out, c.value, c.decimals);
        EXPECT_EQ(out, c.text) << c.value << " at " << c.decimals;
    }
    EXPECT_EQ(pdf_text_string(u"Aé"), "<FEFF004100E9>");
}

// Deflated streams are packed beside the writer and written later: objects written meanwhile, a raw stream
// and the file's end each find them whole at their own offsets.
TEST(PdfFileTest, ObjectsStreamsAndAnUnwrittenObjectMakeAValidFile) {
    const auto path = testing::output_dir() / "objects.pdf";
    {
        PdfFile file(path.string());
        ASSERT_TRUE(file.ok());
        const std::uint32_t catalog = file.reserve(), pages = file.reserve(), page = file.reserve();
        const std::uint32_t content = file.reserve(), unused = file.reserve();
        EXPECT_EQ(unused, 5U);
        const std::uint32_t second = file.reserve(), second_content = file.reserve(), third = file.reserve();
        const std::uint32_t third_content = file.reserve();
        file.stream(content, "", "0 0 1 rg 10 10 100 50 re f\n");
        file.object(page, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>");
        file.stream(second_content, "", "1 0 0 rg 20 20 50 50 re f\n");
        file.stream(third_content, "", "0 1 0 rg 30 30 20 20 re f\n", true);
        file.object(second, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 7 0 R >>");
        file.object(third, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 9 0 R >>");
        file.stream(file.reserve(), "", std::string(100000, ' '));  // packed until the end
        file.object(pages, "<< /Type /Pages /Count 3 /Kids [3 0 R 6 0 R 8 0 R] >>");
        file.object(catalog, "<< /Type /Catalog /Pages 2 0 R >>");
        file.object(99, "ignored");  // never reserved
        ASSERT_TRUE(file.finish(catalog, 0));
    }
    EXPECT_EQ(testing::qpdf_problems(path), "");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("5 0 obj\nnull"), std::string::npos);
    EXPECT_EQ(bytes.find("ignored"), std::string::npos);
    EXPECT_FALSE(PdfFile("/nonexistent-folder/x.pdf").ok());
}

}  // namespace
}  // namespace render
