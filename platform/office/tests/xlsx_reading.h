// Reading a written workbook back for tests: the parts of the xlsx file as XML texts.
#pragma once

#include <string>

namespace office::testing {

/// One part of the xlsx file ("xl/worksheets/sheet1.xml", "xl/styles.xml"), through unzip; "" when missing.
std::string xlsx_part(const std::string& file, const std::string& part);

/// The attributes of the <c> element of one cell ("A1") and its inner XML, "" when the sheet has none.
std::string cell_xml(const std::string& sheet_xml, const std::string& reference);

/// The shared string at an index of xl/sharedStrings.xml.
std::string shared_string(const std::string& strings_xml, int index);

}  // namespace office::testing
