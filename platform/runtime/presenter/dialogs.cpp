// Button sets, icons and pointer names of the runtime's dialogs.
#include "platform/runtime/presenter/dialogs.h"

#include <array>

#include "platform/runtime/value/ascii.h"

namespace rt {

int button_count(Buttons b) {
    switch (b) {
        case Buttons::ok: return 1;
        case Buttons::ok_cancel:
        case Buttons::yes_no:
        case Buttons::retry_cancel: return 2;
        case Buttons::yes_no_cancel: return 3;
    }
    // Reached only by a value outside the enumeration; every listed set returns above.
    return 1;
}

const char* button_caption(Buttons b, int n) {
    // The rows must keep the order of Buttons, whose value is the row index. Shorter sets are
    // padded with "".
    static constexpr std::array<std::array<const char*, 3>, 5> kCaptions{{
        {"OK", "", ""},
        {"OK", "Cancel", ""},
        {"Yes", "No", ""},
        {"Yes", "No", "Cancel"},
        {"Retry", "Cancel", ""},
    }};
    // Checked before indexing, since n counts from 1: retry_cancel with n = 2 reads row 4, column
    // 1, "Cancel", while n = 3 gives "".
    if (n < 1 || n > button_count(b)) return "";
    return kCaptions[static_cast<std::size_t>(b)][static_cast<std::size_t>(n - 1)];
}

const char* icon_name(Icon i) {
    switch (i) {
        case Icon::none: return "none";
        case Icon::information: return "information";
        case Icon::question: return "question";
        case Icon::warning: return "warning";
        case Icon::error: return "error";
    }
    return "none";
}

PointerShape pointer_shape_of(const String& name) {
    // Folding first lets "HourGlass!" match the lower-case literal. "Arrow!" needs no test, as it
    // falls through to the default.
    const std::u16string n = ascii_folded(name.str());
    if (n == u"hourglass!") return PointerShape::busy;
    if (n == u"sizens!") return PointerShape::size_ns;
    if (n == u"cross!") return PointerShape::cross;
    return PointerShape::arrow;
}

}  // namespace rt
