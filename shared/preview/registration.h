// Registration of the preview window, the page-setup dialog and the flat button.
#pragma once

#include "platform/runtime/object/registry.h"

namespace preview {

void register_preview(rt::Registry& registry);

}  // namespace preview
