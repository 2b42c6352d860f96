// The benchmarks' large layouts: texts and lines (every tenth object a line) spread over the bands.
#pragma once

#include <string>

#include "platform/runtime/value/string.h"

namespace bench {

struct SpreadLayout {
    int objects = 2000;
    bool grouped = false;  // one group level: six bands instead of four
    int x0 = 0;            // left of the first object
    int y0 = 0;            // top of each band's first row
    int rows = 300;        // the tops repeat after this many rows
};

/// A report whose objects, named o_0, o_1, ..., go round the bands in turn.
inline rt::String spread_layout(const SpreadLayout& shape) {
    std::string s =
        "datawindow(units=0 color=16777215 )\r\nheader(height=400 )\r\nsummary(height=400 )\r\nfooter(height=400 )\r\n"
        "detail(height=400 )\r\ntable(column=(type=char(20) name=a dbname=\"a\" ) retrieve=\"SELECT a FROM t\" )\r\n";
    if (shape.grouped) s += "group(level=1 header.height=400 trailer.height=400 by=(\"a\" ) sort=\"a A \" )\r\n";
    static const char* const grouped_bands[] = {"header", "header.1", "detail", "trailer.1", "summary", "footer"};
    static const char* const plain_bands[] = {"header", "detail", "summary", "footer"};
    const char* const* bands = shape.grouped ? grouped_bands : plain_bands;
    const int band_count = shape.grouped ? 6 : 4;
    for (int i = 0; i < shape.objects; ++i) {
        const std::string name = "o_" + std::to_string(i);
        const std::string band = bands[i % band_count];
        const std::string y = std::to_string(shape.y0 + (i / band_count) % shape.rows);
        if (i % 10 == 9)
            s += "line(name=" + name + " band=" + band + " x1=" + std::to_string(shape.x0) + " y1=" + y +
                 " x2=" + std::to_string(shape.x0 + 100) + " y2=" + y + " )\r\n";
        else
            s += "text(name=" + name + " band=" + band + " x=" + std::to_string(shape.x0 + i % 500) + " y=" + y +
                 " width=40 height=20 text=\"t\" )\r\n";
    }
    return rt::String::from_utf8(s);
}

}  // namespace bench
