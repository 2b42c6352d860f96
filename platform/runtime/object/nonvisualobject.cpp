// The table of the non-visual base class: it adds nothing to the root's.
#include "platform/runtime/object/nonvisualobject.h"

#include "platform/runtime/object/class_def.h"

namespace rt {

RT_CLASS_TABLE_NAMED(NonVisualObject, u"nonvisualobject") { return table; }

}  // namespace rt
