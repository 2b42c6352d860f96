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

// The function list of the expression builder, with its rows stored in the object.
constexpr const char16_t* kFunction =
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
    u"data(\r\n"
    u"\"绝对值()\" \"ABS(x)\"\r\n"
    u"\"ASCII码()\" \"ASC(x)\"\r\n"
    u"\"字符()\" \"CHAR(x)\"\r\n"
    u"\"余弦()\" \"COS(x)\"\r\n"
    u"\"计数()\" \"COUNT(#x)\"\r\n"
    u"\"当前行()\" \"CURRENTROW()\"\r\n"
    u"\"转换成日期()\" \"DATE()\"\r\n"
    u"\"转换成日期时间()\" \"DATETIME()\"\r\n"
    u"\"月的第几天()\" \"DAY()\"\r\n"
    u"\"e^()\" \"EXP()\"\r\n"
    u"\"字符串填充()\" \"FILL()\"\r\n"
    u"\"行号()\" \"GETROW()\"\r\n"
    u"\"如果()\" \"IF()\"\r\n"
    u"\"转换成整数()\" \"INTEGER()\"\r\n"
    u"\"左边截取()\" \"LEFT()\"\r\n"
    u"\"删左边空格()\" \"LEFTTRIM()\"\r\n"
    u"\"长度()\" \"LEN()\"\r\n"
    u"\"自然对数()\" \"LOG()\"\r\n"
    u"\"10为底的对数()\" \"LOGTEN()\"\r\n"
    u"\"转换成长整数()\" \"LONG()\"\r\n"
    u"\"小写形式()\" \"LOWER()\"\r\n"
    u"\"最大值()\" \"MAX()\"\r\n"
    u"\"最小值()\" \"MIN()\"\r\n"
    u"\"月()\" \"MONTH()\"\r\n"
    u"\"系统时间()\" \"NOW()\"\r\n"
    u"\"第几页()\" \"PAGE()\"\r\n"
    u"\"总页数()\" \"PAGECOUNT()\"\r\n"
    u"\"右边截取()\" \"RIGHT()\"\r\n"
    u"\"删右边空格()\" \"RIGHTTRIM()\"\r\n"
    u"\"取小数位()\" \"ROUND()\"\r\n"
    u"\"正弦()\" \"SIN()\"\r\n"
    u"\"空格数()\" \"SPACE()\"\r\n"
    u"\"平方根()\" \"SQRT()\"\r\n"
    u"\"转换成字符串()\" \"STRING()\"\r\n"
    u"\"求和()\" \"SUM()\"\r\n"
    u"\"正切()\" \"TAN()\"\r\n"
    u"\"系统日期()\" \"TODAY()\"\r\n"
    u"\"删两边空格()\" \"TRIM()\"\r\n"
    u"\"大写形式()\" \"UPPER()\"\r\n"
    u"\"年()\" \"YEAR()\"\r\n"
    u"\"大小写转换()\" \"f_sys_chineseamount()\"\r\n"
    u")\r\n";

// The name form of save as: a note, the new report name, the grid check box and the button.
constexpr const char16_t* kSaveAs =
    u"datawindow(units=0 color=79741120 processing=0 )\r\n"
    u"header(height=0 )\r\n"
    u"summary(height=0 )\r\n"
    u"footer(height=0 )\r\n"
    u"detail(height=420 )\r\n"
    u"table(column=(type=char(100) name=reportdw dbname=\"reportdw\" initial=\"\" ) "
    u"column=(type=char(1) name=grid dbname=\"grid\" initial=\"N\" values=\"保存为网格表格式	Y/保存为网格表格式	N\" ) )\r\n"
    u"text(name=t_1 band=detail x=23 y=16 width=1390 height=60 text=\"将当前编辑的数据窗口的上一次保存格式另存为另一报表。\" )\r\n"
    u"text(name=reportdw_t band=detail x=23 y=100 width=500 height=60 text=\"另存为报表名称：\" )\r\n"
    u"column(name=reportdw band=detail id=1 x=23 y=172 width=1100 height=68 tabsequence=10 border=5 edit.limit=100 )\r\n"
    u"column(name=grid band=detail id=2 x=23 y=264 width=700 height=68 tabsequence=20 checkbox.text=\"保存为网格表格式\" checkbox.on=\"Y\" checkbox.off=\"N\" )\r\n"
    u"button(name=cb_1 band=detail x=1170 y=172 width=220 height=88 text=\"确定\" action=\"0\" )\r\n";

}  // namespace

const char16_t* d_process() { return kProcess; }
const char16_t* d_selectcolumns() { return kSelectColumns; }
const char16_t* d_function() { return kFunction; }
const char16_t* d_saveas() { return kSaveAs; }

void register_dataobjects(rt::Registry& registry) {
    registry.add_dataobject(u"d_process", kProcess);
    registry.add_dataobject(u"d_selectcolumns", kSelectColumns);
    registry.add_dataobject(u"d_function", kFunction);
    registry.add_dataobject(u"d_saveas", kSaveAs);
}

}  // namespace window
