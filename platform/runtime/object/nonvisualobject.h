// The runtime base class of non-visual user objects.
#pragma once

#include "platform/runtime/object/object.h"

namespace rt {

class NonVisualObject : public Object {
    RT_CLASS(NonVisualObject, Object)
};

}  // namespace rt
