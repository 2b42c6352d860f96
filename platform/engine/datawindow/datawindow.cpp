// The engine's report: create, DataObject, Describe and Modify entry points, SetPosition, typed properties.
#include "platform/engine/datawindow/datawindow.h"

#include "platform/runtime/object/registry.h"

namespace dw {

struct DataWindow::Display {};

DataWindow::DataWindow(const rt::ReportEnvironment& environment)
    : environment_(environment), display_(std::make_unique<Display>()) {}

DataWindow::~DataWindow() = default;

std::int32_t DataWindow::create(const rt::String& /*syntax*/, rt::String* error) {
    if (error) *error = u"Line 1 Column 1: 语法错误";
    return -1;
}

std::int32_t DataWindow::set_dataobject(const rt::String& name) {
    dataobject_ = name;
    layout_.reset();
    return -1;
}

rt::String DataWindow::describe(const rt::String& /*path*/) { return u"!"; }

rt::String DataWindow::modify(const rt::String& /*text*/) { return u"Line 1 Column 1: 对象不存在"; }

void DataWindow::set_transient_object_prefixes(std::vector<rt::String> prefixes) {
    transient_prefixes_ = std::move(prefixes);
}

std::int32_t DataWindow::set_position(const rt::String&, const rt::String&, bool) { return -1; }

rt::PropertyResult DataWindow::get_property(const rt::String&) { return {}; }

rt::PropertyResult DataWindow::set_property(const rt::String&, const rt::Value&) { return {}; }

std::int32_t DataWindow::set_trans_object(std::shared_ptr<rt::Object> transaction) {
    transaction_ = std::move(transaction);
    return 1;
}

rt::DateTime DataWindow::get_item_datetime(std::int32_t, const rt::String&) {
    rt::DateTime d;
    d.null = true;
    return d;
}

std::int32_t DataWindow::set_redraw(bool on) {
    redraw_ = on;
    return 1;
}

}  // namespace dw
