// What the expression window is asked to edit: an object's property and its value, or the report's filter.
#pragma once

#include "platform/runtime/value/string.h"

namespace canvas {

/// A base of uo_report, so that its members keep their names. is_action "F" asks for the filter.
struct ExpressionAsk {
    rt::String is_property;
    rt::String is_value;
    rt::String is_action;

    void ask_expression(const rt::String& property, const rt::String& value) {
        is_property = property;
        is_value = value;
    }
    void ask_filter(const rt::String& filter) {
        is_action = u"F";
        is_value = filter;
    }
    void end_filter_ask() { is_action = u""; }
};

}  // namespace canvas
