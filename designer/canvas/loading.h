// Loading a stored layout from T_Bill_Style onto the design canvas, or seeding canvas and table from a base
// DataWindow object.
#pragma once

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"

namespace db {
class Transaction;
}
class uo_report;

/// Puts the layout stored for `as_reportdw` onto `adw`, or seeds it from `as_basedw` and stores that syntax;
/// "" on success, "处理对象在表中重复。" for two or more rows, "创建动态数据窗口失败。" when the canvas can't be
/// created. The statements run on `atrans_sql`, the host's sqlca, to which the canvas is bound at the end.
rt::String f_getdataobject(const rt::String& as_dbtype, rt::Ref<uo_report>& adw, const rt::String& as_basedw,
                           const rt::String& as_reportdw, rt::Ref<db::Transaction> atrans_sql, bool ab_design);
