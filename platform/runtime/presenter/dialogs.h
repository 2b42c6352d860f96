// The requests and answers of message boxes and file dialogs, as the runtime hands them to its presenter.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value/string.h"

namespace rt {

enum class Icon : std::uint8_t { none, information, question, warning, error };
enum class Buttons : std::uint8_t { ok, ok_cancel, yes_no, yes_no_cancel, retry_cancel };

/// The number of buttons of a set (ok 1, yes_no_cancel 3, ...).
int button_count(Buttons b);
/// The caption of button `n` (1-based) of a set: "OK", "Cancel", "Yes", "No", "Retry"; "" outside.
const char* button_caption(Buttons b, int n);
const char* icon_name(Icon i);

/// One message box: what the user sees. `default_button` is 1-based and always within the set.
struct MessageBoxRequest {
    String title;
    String text;
    Icon icon = Icon::information;
    Buttons buttons = Buttons::ok;
    int default_button = 1;
};

enum class FileDialogKind : std::uint8_t { open, save };

/// One file dialog. `filter` holds description,pattern pairs ("Text (*.txt),*.txt"); `path` is the proposed name.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::open;
    String title;
    String path;
    String default_ext;
    String filter;
};

/// The user's answer: 1 chosen (with the full path), 0 cancelled, -1 error.
struct FileDialogAnswer {
    int result = 0;
    String path;
};

/// The pointer shapes scripts set; `busy` reverts when the outermost dispatched event returns.
enum class PointerShape : std::uint8_t { arrow, busy, size_ns, cross };

/// Maps a script's pointer name ("HourGlass!", "SizeNS!", "Cross!", "Arrow!", "") to a shape; unknown gives arrow.
PointerShape pointer_shape_of(const String& name);

/// The screen the presenter shows on, in pixels.
struct ScreenSize {
    std::int32_t width = 1920;
    std::int32_t height = 1080;
};

}  // namespace rt
