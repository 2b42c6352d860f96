// Access keys: the letter a caption marks with "&", and the control that Alt+letter moves the focus to.
#pragma once

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"

namespace rt {

class Control;
class Window;

/// The key a caption marks: the character after the first single "&", lower-cased when it is an ASCII letter;
/// 0 when none ("&&" is a literal "&"; "文件[&F]" marks f, its brackets are part of the text).
char16_t access_key_of(const String& caption);
/// The caption as the screen shows it: each marking "&" removed, "&&" shown as one "&".
String caption_shown(const String& caption);

/// The control that Alt+`key` reaches in the window, or null. A control answers to the key that its
/// `accelerator` names or, for buttons, check boxes and radio buttons, that its caption marks; a static text's
/// marked key reaches the next control in tab order after it that can take the focus. Only what the user can
/// reach counts (a static text may be disabled). When several answer, the one after the focused control comes
/// next, so repeated presses go round them.
Ref<Control> access_key_target(const Window& w, char16_t key);

/// Alt+`key` as the user presses it: the target takes the focus (a radio button, which never takes the focus,
/// is checked instead). Answers false when no control answers to the key.
bool press_access_key(Window& w, char16_t key);

}  // namespace rt
