// MessageBox on screen: a Qt message box with the runtime's icon, buttons and default.
#include <algorithm>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QPushButton>

#include "platform/gui/dialogs/dialogs.h"
#include "platform/render/font.h"

namespace gui {
namespace {

// Runs a modal message box and answers with the 1-based number of the button pressed. Buttons are
// created in the request's order and kept in a vector, because Qt may arrange them differently on
// screen by role. The position in that vector gives the answer.
QMessageBox::Icon qt_icon(rt::Icon i) {
    switch (i) {
        case rt::Icon::information: return QMessageBox::Information;
        case rt::Icon::question: return QMessageBox::Question;
        case rt::Icon::warning: return QMessageBox::Warning;
        case rt::Icon::error: return QMessageBox::Critical;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int run_message_box(const rt::MessageBoxRequest& request, QWidget* owner) {
    QMessageBox box(qt_icon(request.icon), render::to_qstring(request.title), render::to_qstring(request.text),
                    QMessageBox::NoButton, owner);
    std::vector<QPushButton*> buttons;
    const int count = rt::button_count(request.buttons);
    QPushButton* escape = nullptr;
    for (int i = 1; i <= count; ++i) {
        const std::string caption = rt::button_caption(request.buttons, i);
        const auto role = caption == "Cancel" || caption == "No" ? QMessageBox::RejectRole
                          : caption == "Yes"                     ? QMessageBox::YesRole
                                                                 : QMessageBox::AcceptRole;
        QPushButton* b = box.addButton(QString::fromStdString(caption), role);
        // Cancel wins over No wherever it stands: with Yes, No, Cancel, No is taken first and then
        // replaced. A lone button answers Escape whatever its caption.
        if (caption == "Cancel" || (caption == "No" && !escape) || count == 1) escape = b;
        buttons.push_back(b);
    }
    // With three buttons, a default of 0 becomes 1 and 5 becomes 3.
    const int def = std::clamp(request.default_button, 1, count);
    box.setDefaultButton(buttons[static_cast<std::size_t>(def - 1)]);
    if (escape) box.setEscapeButton(escape);
    // A widget still holding the mouse grab would receive the clicks meant for the box.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    box.exec();
    const auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (pressed != buttons.end()) return static_cast<int>(pressed - buttons.begin()) + 1;
    // Without a known clicked button the answer is the escape button, or else the default.
    const auto esc = std::find(buttons.begin(), buttons.end(), escape);
    return esc != buttons.end() ? static_cast<int>(esc - buttons.begin()) + 1 : def;
}

}  // namespace gui
