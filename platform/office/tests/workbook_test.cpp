// The sheet model: A1 ranges, column letters, what deleting a column does to cells and merges, and the
// cell limit of the writer.
#include "platform/office/workbook.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using office::CellRange;

// Checks the sheet model without the automation object: A1 texts to ranges and numbers to column
// letters, then the effect of column deletion on cells, widths and merges, and last the refusal of
// write_xlsx to write a text that is too long. Expected ranges list first row, first column, last
// row, last column, so "A3:AB104" is 3, 1, 104, 28.
TEST(Workbook, RangesInEitherCaseAndColumnLetters) {
    EXPECT_EQ(office::parse_range(u"a1:z1"), (CellRange{1, 1, 1, 26}));
    EXPECT_EQ(office::parse_range(u"A3:AB104"), (CellRange{3, 1, 104, 28}));
    EXPECT_EQ(office::parse_range(u"b2"), (CellRange{2, 2, 2, 2}));
    // XFE is column 16385, one past the last column XFD, and 1048577 is one past the last row; the
    // others lack a part, use row 0 or have a wrong separator.
    for (const char16_t* bad : {u"", u"a", u"1", u"a0", u"a1:", u"a1:b", u"a1-b2", u"XFE1", u"a1048577"})
        EXPECT_FALSE(office::parse_range(bad)) << rt::String(bad).to_utf8();
    // The values sit where the number of letters or the leading letter changes: 26 to 27, 52 to 53
    // and 702 to 703.
    EXPECT_EQ(office::column_letters(1), "A");
    EXPECT_EQ(office::column_letters(26), "Z");
    EXPECT_EQ(office::column_letters(27), "AA");
    EXPECT_EQ(office::column_letters(52), "AZ");
    EXPECT_EQ(office::column_letters(53), "BA");
    EXPECT_EQ(office::column_letters(702), "ZZ");
    EXPECT_EQ(office::column_letters(703), "AAA");
}

TEST(Workbook, DeletingAColumnMovesCellsAndNarrowsMerges) {
    office::Sheet sheet;
    sheet.cell(1, 1)->value = rt::String(u"title");
    sheet.merge({1, 1, 1, 3});
    sheet.merge({2, 2, 2, 3});
    sheet.cell(3, 2)->value = 2.0;
    sheet.cell(3, 3)->value = 3.0;
    sheet.column(3)->width = 10;
    // A1:C1 narrows to A1:B1, B2:C2 shrinks to the single cell B2 and is dropped, and column 3
    // moves to place 2 with its value and width.
    sheet.delete_column(2);
    EXPECT_EQ(sheet.merges(), (std::vector<CellRange>{{1, 1, 1, 2}}));  // the second became one cell
    EXPECT_EQ(std::get<double>(sheet.find(3, 2)->value), 3.0);
    EXPECT_EQ(sheet.columns()[1].width, 10);
    sheet.delete_column(1);  // the title goes with its column
    EXPECT_TRUE(sheet.merges().empty());
    // find answers null past the rows a column has grown to and an empty cell within them; both
    // mean that nothing is there.
    EXPECT_TRUE(!sheet.find(1, 1) || std::holds_alternative<std::monostate>(sheet.find(1, 1)->value));
    EXPECT_EQ(sheet.cell(0, 1), nullptr);
    EXPECT_EQ(sheet.cell(1, office::Sheet::kMaxColumns + 1), nullptr);
}

TEST(Workbook, AnOversizedTextWritesNothing) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("workbook_limit_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so the emptiness checks below
    // count only this run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    office::Sheet sheet;
    sheet.cell(1, 1)->value = rt::String(u"ok");
    sheet.cell(2, 3)->value = rt::String(std::u16string(office::Sheet::kMaxCellText + 1, u'x'));
    const std::string why = office::write_xlsx(sheet, (dir / "book.xlsx").string());
    EXPECT_NE(why.find("cell C2 (row 2, column 3)"), std::string::npos) << why;
    // The text lengths are checked before the temporary file is made, so not even that is left.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_NE(office::write_xlsx(sheet, (dir / "missing" / "book.xlsx").string()), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

}  // namespace
