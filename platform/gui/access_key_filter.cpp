// Alt+letter from the screen to the model's access keys.
#include "platform/gui/access_key_filter.h"

#include <QKeyEvent>
#include <QWidget>

#include "platform/gui/widgets/input_dispatch.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/access_keys.h"
#include "platform/runtime/window/window.h"

namespace gui {
namespace {

// The character of an Alt+letter or Alt+digit key, 0 for any other key.
char16_t access_character(const QKeyEvent& key) {
    const auto modifiers = key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    if (modifiers != Qt::AltModifier) return 0;
    const int k = key.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<char16_t>(u'a' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<char16_t>(u'0' + (k - Qt::Key_0));
    return 0;
}

}  // namespace

bool AccessKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const char16_t key = access_character(*static_cast<QKeyEvent*>(event));
    if (key == 0) return false;
    auto* window = dynamic_cast<rt::Window*>(input_.model_of(static_cast<QWidget*>(watched)->window()));
    if (!window || rt::access_key_target(*window, key).is_null()) return false;
    const rt::Ref<rt::Window> w = rt::ref_of(window);
    auto& keys = rt::Ui::current().keys();
    keys.set(rt::vk::kMenu, true);  // as the test driver has it: Alt counts as down while the key is handled
    input_.dispatch([w, key] {
        if (rt::is_valid(w) && w.get()->is_open()) rt::press_access_key(*w.get(), key);
    });
    keys.set(rt::vk::kMenu, false);
    return true;
}

}  // namespace gui
