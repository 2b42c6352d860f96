// Layouts of the host's base DataWindow objects, authored in the layout syntax and kept in normal form.
#include "host/base_objects.h"

#include <stdexcept>
#include <string_view>

#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/serialise.h"

namespace host {

namespace {

// Builds two sales bill layouts as text and turns them into the form the engine writes itself.
// Both start from bill_start, which supplies the bands and the table, and both share the headings
// and columns of kColumns; the second adds a group with its own heading and subtotal. Each text is
// then parsed and serialised by normal_form, and register_base_objects enters the results in the
// registry by name. The column ids 1 to 8 in kColumns follow the order of the table's columns, so
// the two must change together.
constexpr std::u16string_view kSalesTable =
    u"table(column=(type=char(20) name=bill_no dbname=\"bill_no\") column=(type=char(10) name=sale_date "
    u"dbname=\"sale_date\") column=(type=char(50) name=customer dbname=\"customer\") column=(type=char(30) "
    u"name=dept dbname=\"dept\") column=(type=char(50) name=item dbname=\"item\") column=(type=long name=qty "
    u"dbname=\"qty\") column=(type=decimal(2) name=price dbname=\"price\") column=(type=decimal(2) name=amount "
    u"dbname=\"amount\") ";

// Headings and detail columns at the same x positions in both bills.
constexpr std::u16string_view kColumns =
    u"text(band=header text=\"单号\" x=10 y=110 width=360 height=60 name=bill_no_t alignment=\"2\" border=\"2\")\n"
    u"text(band=header text=\"日期\" x=380 y=110 width=320 height=60 name=sale_date_t alignment=\"2\" border=\"2\")\n"
    u"text(band=header text=\"客户\" x=710 y=110 width=300 height=60 name=customer_t alignment=\"2\" border=\"2\")\n"
    u"text(band=header text=\"部门\" x=1020 y=110 width=200 height=60 name=dept_t alignment=\"2\" border=\"2\")\n"
    u"text(band=header text=\"品名\" x=1230 y=110 width=260 height=60 name=item_t alignment=\"2\" border=\"2\")\n"
    u"text(band=header text=\"数量\" x=1500 y=110 width=130 height=60 name=qty_t alignment=\"2\" border=\"2\")\n"
    u"text(band=header text=\"单价\" x=1640 y=110 width=270 height=60 name=price_t alignment=\"2\" border=\"2\")\n"
    u"text(band=header text=\"金额\" x=1920 y=110 width=300 height=60 name=amount_t alignment=\"2\" border=\"2\")\n"
    u"column(band=detail id=1 x=10 y=8 width=360 height=60 name=bill_no)\n"
    u"column(band=detail id=2 x=380 y=8 width=320 height=60 name=sale_date)\n"
    u"column(band=detail id=3 x=710 y=8 width=300 height=60 name=customer)\n"
    u"column(band=detail id=4 x=1020 y=8 width=200 height=60 name=dept)\n"
    u"column(band=detail id=5 x=1230 y=8 width=260 height=60 name=item)\n"
    u"column(band=detail id=6 x=1500 y=8 width=130 height=60 name=qty alignment=\"1\")\n"
    u"column(band=detail id=7 x=1640 y=8 width=270 height=60 name=price alignment=\"1\" format=\"#,##0.00\")\n"
    u"column(band=detail id=8 x=1920 y=8 width=300 height=60 name=amount alignment=\"1\" format=\"#,##0.00\")\n";

// The bands and the sales table of both bills, retrieving in the given order.
std::u16string bill_start(std::u16string_view order_by) {
    std::u16string s =
        u"datawindow(units=0 color=16777215)\n"
        u"header(height=180 color=536870912)\n"
        u"detail(height=80 color=536870912)\n"
        u"summary(height=90 color=536870912)\n"
        u"footer(height=0)\n";
    // kSalesTable ends with its parenthesis still open: the retrieve clause belongs inside
    // table(...), and the last piece below closes both the quote and the table. The selected
    // fields stand in the same order as the table's columns.
    s += kSalesTable;
    s += u"retrieve=\"SELECT bill_no, sale_date, customer, dept, item, qty, price, amount FROM T_Sales ORDER BY ";
    // The order goes into the SQL as it stands; both callers pass fixed column lists.
    s += order_by;
    s += u"\")\n";
    return s;
}

std::u16string sales_bill() {
    std::u16string s = bill_start(u"bill_no, item");
    // The title runs from x = 10 over a width of 2210 to 2220, which is also the right edge of the
    // amount column (1920 + 300).
    s += u"text(band=header text=\"销售清单\" x=10 y=10 width=2210 height=80 name=title alignment=\"2\" "
         u"font.height=\"-14\" font.weight=\"700\")\n";
    s += kColumns;
    // The label ends at 1500 + 410 = 1910, the right edge of the price column, and the total has
    // the x and width of the amount column, so it stands right under the figures it adds up.
    s += u"text(band=summary text=\"合计\" x=1500 y=16 width=410 height=60 name=s_price alignment=\"1\")\n"
         u"compute(band=summary expression=\"sum(amount for all)\" x=1920 y=16 width=300 height=60 "
         u"name=s_amount alignment=\"1\" format=\"#,##0.00\")\n";
    return s;
}

std::u16string sales_bill_by_dept() {
    // The department leads the order because a group ends where its value changes between
    // neighbouring rows; in another order one department could appear as several groups.
    std::u16string s = bill_start(u"dept, bill_no, item");
    // Level 1 is what the names header.1 and trailer.1 and the expression "for group 1" below
    // refer to; a changed level must be changed there too.
    s += u"group(level=1 header.height=80 trailer.height=80 by=(\"dept\" ) header.color=\"536870912\" "
         u"trailer.color=\"536870912\" sort=\"dept A,\" )\n";
    s += u"text(band=header text=\"部门销售汇总\" x=10 y=10 width=2210 height=80 name=title alignment=\"2\" "
         u"font.height=\"-14\" font.weight=\"700\")\n";
    s += kColumns;
    // The heading joins a fixed label and the department of the group. In the trailer the sum
    // covers one group, while the summary's sum covers all rows.
    s += u"compute(band=header.1 expression=\"'部门: ' + dept\" x=10 y=10 width=1100 height=60 name=dept_head "
         u"font.weight=\"700\")\n"
         u"text(band=trailer.1 text=\"小计\" x=1500 y=10 width=410 height=60 name=dept_total_label alignment=\"1\")\n"
         u"compute(band=trailer.1 expression=\"sum(amount for group 1)\" x=1920 y=10 width=300 height=60 "
         u"name=dept_total alignment=\"1\" format=\"#,##0.00\")\n"
         u"text(band=summary text=\"合计\" x=1500 y=16 width=410 height=60 name=s_price alignment=\"1\")\n"
         u"compute(band=summary expression=\"sum(amount for all)\" x=1920 y=16 width=300 height=60 "
         u"name=s_amount alignment=\"1\" format=\"#,##0.00\")\n";
    return s;
}

rt::String normal_form(const std::u16string& text) {
    // The parse result carries either a layout or an error with its position, so the layout must
    // be tested before it is used.
    const dw::ParseResult parsed = dw::parse_layout(text);
    if (!parsed.layout)  // the texts are compiled in: a refusal is a fault of this file
        throw std::logic_error("base object does not read: " + dw::position_message(text, parsed.error).to_utf8());
    // Writing the parsed layout back out gives the engine's own spelling, whatever spacing or
    // attribute order the texts above use.
    return dw::serialise(*parsed.layout);
}

}  // namespace

std::vector<BaseObject> base_objects() {
    return {
        {u"d_sales_bill", u"sales_bill", normal_form(sales_bill())},
        {u"d_sales_bill_dept", u"sales_bill_by_dept", normal_form(sales_bill_by_dept())},
    };
}

void register_base_objects(rt::Registry& registry) {
    // Only the name and the layout are registered; the report name is for those who store the
    // objects.
    for (const auto& o : base_objects()) registry.add_dataobject(o.name, o.syntax);
}

}  // namespace host
