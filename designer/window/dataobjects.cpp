// The DataWindow objects of the designer window and its dialogs, as layout texts registered by name.
#include "designer/window/dataobjects.h"

namespace window {
namespace {

// The progress bar of the meter: the bar text widened to the percentage and the percentage text.
constexpr const char16_t* kProcess =
    u"datawindow(units=0 color=16777215 processing=0 )\r\n"
    u"header(height=0 )\r\n"
    u"summary(height=0 )\r\n"
    u"footer(height=0 )\r\n"
    u"detail(height=0 )\r\n"
    u"table(column=(type=char(10) name=dummy dbname=\"dummy\" ) )\r\n"
    u"text(name=process_t band=header x=0 y=0 width=5 height=76 text=\"\" alignment=2 border=6 color=8388608 "
    u"font.face=\"Arial\" font.height=-12 font.weight=400 font.family=2 font.pitch=2 font.charset=0 "
    u"background.mode=2 background.color=8388608 )\r\n"
    u"text(name=percent_t band=header x=649 y=4 width=87 height=56 text=\"0%\" alignment=2 border=0 "
    u"color=\"0~tIF(integer(describe(~\"process_t.width~\"))>=integer(describe(~\"percent_t.x~\")),3248341240,0)\" "
    u"font.face=\"宋体\" font.height=-9 font.weight=700 font.family=0 font.pitch=2 font.charset=134 "
    u"background.mode=1 background.color=536870912 )\r\n";

// The column list: one row per column of the report being designed.
constexpr const char16_t* kSelectColumns =
    u"datawindow(units=0 color=16777215 processing=0 )\r\n"
    u"header(height=72 )\r\n"
    u"summary(height=0 )\r\n"
    u"footer(height=0 )\r\n"
    u"detail(height=72 )\r\n"
    u"table(column=(type=number name=id dbname=\"id\" ) "
    u"column=(type=char(40) name=col_cname dbname=\"col_cname\" ) "
    u"column=(type=char(40) name=column_name dbname=\"column_name\" ) "
    u"column=(type=number name=select_flag dbname=\"select_flag\" initial=\"0\" ) "
    u"column=(type=number name=indw_flag dbname=\"indw_flag\" initial=\"1\" ) )\r\n"
    u"text(name=id_t band=header x=9 y=4 width=160 height=60 text=\"标识\" alignment=2 )\r\n"
    u"text(name=column_name_t band=header x=178 y=4 width=320 height=60 text=\"列名\" alignment=2 )\r\n"
    u"text(name=t_1 band=header x=507 y=4 width=320 height=60 text=\"中文列名\" alignment=2 )\r\n"
    u"text(name=indw_flag_t band=header x=836 y=4 width=160 height=60 text=\"已选\" alignment=2 )\r\n"
    u"column(name=id band=detail id=1 x=9 y=4 width=160 height=60 alignment=1 "
    u"background.mode=2 background.color=\"16777215~tif (select_flag=1 ,rgb(255,126,0), IF (indw_flag = 1, rgb( 179,189,189), rgb(255,255,255)))\" )\r\n"
    u"column(name=column_name band=detail id=3 x=178 y=4 width=320 height=60 "
    u"background.mode=2 background.color=\"16777215~tif (select_flag=1 ,rgb(255,126,0), IF (indw_flag = 1, rgb( 179,189,189), rgb(255,255,255)))\" )\r\n"
    u"column(name=col_cname band=detail id=2 x=507 y=4 width=320 height=60 "
    u"background.mode=2 background.color=\"16777215~tif (select_flag=1 ,rgb(255,126,0), IF (indw_flag = 1, rgb( 179,189,189), rgb(255,255,255)))\" )\r\n"
    u"column(name=indw_flag band=detail id=5 x=836 y=4 width=160 height=60 checkbox.on=\"1\" checkbox.off=\"0\" "
    u"background.mode=2 background.color=\"16777215~tif (select_flag=1 ,rgb(255,126,0), IF (indw_flag = 1, rgb( 179,189,189), rgb(255,255,255)))\" )\r\n";

// The function list of the expression builder: caption and template of each row, in list order.
constexpr FunctionTemplate kFunctionRows[] = {
    {u"绝对值()", u"ABS(x)"},
    {u"ASCII码()", u"ASC(x)"},
    {u"字符()", u"CHAR(x)"},
    {u"余弦()", u"COS(x)"},
    {u"计数()", u"COUNT(#x)"},
    {u"当前行()", u"CURRENTROW()"},
    {u"转换成日期()", u"DATE()"},
    {u"转换成日期时间()", u"DATETIME()"},
    {u"月的第几天()", u"DAY()"},
    {u"e^()", u"EXP()"},
    {u"字符串填充()", u"FILL()"},
    {u"行号()", u"GETROW()"},
    {u"如果()", u"IF()"},
    {u"转换成整数()", u"INTEGER()"},
    {u"左边截取()", u"LEFT()"},
    {u"删左边空格()", u"LEFTTRIM()"},
    {u"长度()", u"LEN()"},
    {u"自然对数()", u"LOG()"},
    {u"10为底的对数()", u"LOGTEN()"},
    {u"转换成长整数()", u"LONG()"},
    {u"小写形式()", u"LOWER()"},
    {u"最大值()", u"MAX()"},
    {u"最小值()", u"MIN()"},
    {u"月()", u"MONTH()"},
    {u"系统时间()", u"NOW()"},
    {u"第几页()", u"PAGE()"},
    {u"总页数()", u"PAGECOUNT()"},
    {u"右边截取()", u"RIGHT()"},
    {u"删右边空格()", u"RIGHTTRIM()"},
    {u"取小数位()", u"ROUND()"},
    {u"正弦()", u"SIN()"},
    {u"空格数()", u"SPACE()"},
    {u"平方根()", u"SQRT()"},
    {u"转换成字符串()", u"STRING()"},
    {u"求和()", u"SUM()"},
    {u"正切()", u"TAN()"},
    {u"系统日期()", u"TODAY()"},
    {u"删两边空格()", u"TRIM()"},
    {u"大写形式()", u"UPPER()"},
    {u"年()", u"YEAR()"},
    {u"大小写转换()", u"f_sys_chineseamount()"},
};

// Its layout, with the rows stored in the object.
rt::String function_layout() {
    // The fixed part ends with an open "data(" that the loop below fills. The table declares
    // f_cname before f_name, and the stored rows must give their values in that order. Only
    // f_cname carries the background expression, so on the current row the caption cell turns
    // rgb(255,126,0) while the template cell keeps its look.
    rt::String text =
        u"datawindow(units=0 color=16777215 processing=0 )\r\n"
        u"header(height=72 )\r\n"
        u"summary(height=0 )\r\n"
        u"footer(height=0 )\r\n"
        u"detail(height=72 )\r\n"
        u"table(column=(type=char(40) name=f_cname dbname=\"f_cname\" ) "
        u"column=(type=char(40) name=f_name dbname=\"f_name\" ) )\r\n"
        u"text(name=f_cname_t band=header x=9 y=4 width=480 height=60 text=\"函数中文\" alignment=2 )\r\n"
        u"text(name=f_name_t band=header x=498 y=4 width=480 height=60 text=\"函数英文\" alignment=2 )\r\n"
        u"column(name=f_cname band=detail id=1 x=9 y=4 width=480 height=60 background.mode=2 "
        u"background.color=\"536870912~tif (getrow()=currentrow(),rgb(255,126,0),rgb(255,255,255))\" )\r\n"
        u"column(name=f_name band=detail id=2 x=498 y=4 width=480 height=60 )\r\n"
        u"data(\r\n";
    // Each row adds two quoted values and a line end; the first one is "绝对值()" "ABS(x)". The
    // values are written without escaping, which works because no caption or template holds a
    // double quote; a new row has to keep to that. The rt::String conversions are needed because
    // two character pointers cannot be added.
    for (const FunctionTemplate& row : kFunctionRows)
        text += u"\"" + rt::String(row.caption) + u"\" \"" + rt::String(row.name) + u"\"\r\n";
    // Closes the "data(" opened at the end of the fixed part, so it has to come after the last
    // row.
    text += u")\r\n";
    return text;
}

// The name form of save as: a note, the new report name, the grid check box and the button.
constexpr const char16_t* kSaveAs =
    u"datawindow(units=0 color=79741120 processing=0 )\r\n"
    u"header(height=0 )\r\n"
    u"summary(height=0 )\r\n"
    u"footer(height=0 )\r\n"
    u"detail(height=420 )\r\n"
    u"table(column=(type=char(100) name=reportdw dbname=\"reportdw\" initial=\"\" ) "
    u"column=(type=char(1) name=grid dbname=\"grid\" initial=\"N\" values=\"保存为网格表格式	Y/保存为网格表格式	N\" ) )\r\n"
    u"text(name=t_1 band=detail x=10 y=16 width=1440 height=60 text=\"将当前编辑的数据窗口的上一次保存格式另存为另一报表。\" )\r\n"
    u"text(name=reportdw_t band=detail x=23 y=100 width=500 height=60 text=\"另存为报表名称：\" )\r\n"
    u"column(name=reportdw band=detail id=1 x=23 y=172 width=1100 height=68 tabsequence=10 border=5 edit.limit=100 )\r\n"
    u"column(name=grid band=detail id=2 x=23 y=264 width=700 height=68 tabsequence=20 checkbox.text=\"保存为网格表格式\" checkbox.on=\"Y\" checkbox.off=\"N\" )\r\n"
    u"button(name=cb_1 band=detail x=1170 y=172 width=220 height=88 text=\"确定\" action=\"0\" )\r\n";

}  // namespace

// The percentage's colour depends on the bar through the names process_t and percent_t, so
// renaming either text means changing the expression too. With percent_t at x=649, a bar width of
// 648 still gives colour 0 and a width of 649 gives the other colour. The pointer refers to a
// string literal, so it stays valid for the whole run and nobody frees it.
const char16_t* d_process() { return kProcess; }
// The id of each visible column is its position in the table, not on the screen: column_name is
// shown second but is id 3, and col_cname is shown third but is id 2. Reordering the table
// therefore means renumbering the columns. select_flag has no visible column and only drives the
// background, where it is tested first: select_flag=1 gives rgb(255,126,0) whatever indw_flag is,
// the initial values 0 and 1 give rgb(179,189,189), and 0 and 0 give white.
const char16_t* d_selectcolumns() { return kSelectColumns; }
const rt::String& d_function() {
    // Composed on the first call and kept from then on, so later calls return a reference to the
    // same string and the rows are joined just once.
    static const rt::String text = function_layout();
    return text;
}

// A view of the same array that function_layout writes into the object, so a row added there
// appears in both. The span counts from 0 and DataWindow rows count from 1: element 0, ABS(x), is
// the first stored row.
std::span<const FunctionTemplate> function_templates() { return kFunctionRows; }
// The grid column starts as "N", the value of the unchecked box, so a form left untouched reads as
// not chosen. The entry limit of 100 on reportdw equals its char(100) type; change the two
// together. The tab sequence goes from the name (10) to the check box (20).
const char16_t* d_saveas() { return kSaveAs; }

void register_dataobjects(rt::Registry& registry) {
    registry.add_dataobject(u"d_process", kProcess);
    registry.add_dataobject(u"d_selectcolumns", kSelectColumns);
    // The one text that is not a constant; unless d_function was called earlier, this call is what
    // composes it.
    registry.add_dataobject(u"d_function", d_function());
    registry.add_dataobject(u"d_saveas", kSaveAs);
}

}  // namespace window
