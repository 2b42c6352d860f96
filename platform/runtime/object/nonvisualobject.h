// The runtime base class of non-visual user objects.
#pragma once

#include "platform/runtime/object/object.h"

namespace rt {

class nonvisualobject : public Object {
    RT_CLASS(nonvisualobject, Object)
};

}  // namespace rt
