// The preview's classes by their own names.
#include "shared/preview/registration.h"

#include "platform/runtime/object/class_def.h"
#include "shared/preview/uo_button.h"
#include "shared/preview/w_pagesetup.h"
#include "shared/preview/w_printview.h"

namespace preview {

// Adds the flat button, the preview window and the page-setup dialog, with the dialog's tab pages
// and controls, to the caller's registry. The runtime can then create them by name, as the tests
// do when they open w_pagesetup, so this has to run before the first such open on a runtime using
// that registry.
void register_preview(rt::Registry& registry) {
    registry.add_class(rt::class_info<uo_button>());
    registry.add_class(rt::class_info<w_toolbar_button>());
    registry.add_class(rt::class_info<w_printview_zoomlist>());
    registry.add_class(rt::class_info<w_printview>());
    registry.add_class(rt::class_info<w_pagesetup_button>());
    registry.add_class(rt::class_info<w_pagesetup_radio>());
    registry.add_class(rt::class_info<w_pagesetup_ddlb>());
    registry.add_class(rt::class_info<w_pagesetup_lb>());
    registry.add_class(rt::class_info<w_pagesetup_margin>());
    registry.add_class(rt::class_info<w_pagesetup_tabpage_1>());
    registry.add_class(rt::class_info<w_pagesetup_tabpage_2>());
    registry.add_class(rt::class_info<w_pagesetup_tabpage_4>());
    registry.add_class(rt::class_info<w_pagesetup_tab>());
    registry.add_class(rt::class_info<w_pagesetup>());
}

}  // namespace preview
