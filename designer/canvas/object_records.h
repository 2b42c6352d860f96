// The canvas's records of the report's objects and bands, with the steps that add, find, rename and forget
// an object's record.
#pragma once

#include <cstddef>
#include <vector>

#include "designer/records/s_dwdyn_bands.h"
#include "designer/records/s_dwdyn_objs.h"
#include "platform/runtime/value/string.h"

namespace canvas {

/// A base of uo_report, so that its members keep their names. A record whose `obj` is empty stands for a
/// removed object.
struct ObjectRecords {
    std::vector<s_dwdyn_objs> istr_objs;
    std::vector<s_dwdyn_bands> istr_band;

    /// A new record of an object made on the canvas: empty texts but the visibility, position 0.
    void record_object(const rt::String& name, const rt::String& visible = u"") {
        istr_objs.push_back(s_dwdyn_objs{name, u"", u"", u"", visible, 0});
    }
    /// The first record of a name; nullptr when none.
    s_dwdyn_objs* object_record(const rt::String& name) {
        for (s_dwdyn_objs& r : istr_objs)
            if (r.obj == name) return &r;
        return nullptr;
    }
    /// The first record of `name` renamed; false when none.
    bool rename_record(const rt::String& name, const rt::String& new_name) {
        s_dwdyn_objs* r = object_record(name);
        if (r) r->obj = new_name;
        return r != nullptr;
    }
};

}  // namespace canvas
