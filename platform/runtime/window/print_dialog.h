// The cancel dialog of an interactive Print: a small window with the document's name, the page being sent
// and a Cancel button, and the print watcher that shows it while the sheets go out.
#pragma once

#include <cstdint>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/report/print_service.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/window.h"

namespace rt {

/// The dialog's Cancel button: a press asks the print to stop.
class PrintCancelButton : public CommandButton {
    RT_CLASS(PrintCancelButton, CommandButton)

public:
    bool pressed() const { return pressed_; }

protected:
    void click_action() override { pressed_ = true; }

private:
    bool pressed_ = false;
};

/// A modeless window, centred, titled "Printing".
class PrintCancelDialog : public Window {
    RT_CLASS(PrintCancelDialog, Window)

public:
    PrintCancelDialog() : Window(WindowType::main) {}
    Ref<StaticText> st_document;
    Ref<StaticText> st_page;
    Ref<PrintCancelButton> cb_cancel;
    void constructor();
};

/// Opens the dialog when the printer took the document, shows each page as it goes, lets the user act
/// between pages, and stops the job once Cancel was pressed. The dialog closes when the watcher goes.
class PrintCancelProgress final : public PrintProgress {
public:
    PrintCancelProgress() = default;
    PrintCancelProgress(const PrintCancelProgress&) = delete;
    PrintCancelProgress& operator=(const PrintCancelProgress&) = delete;
    ~PrintCancelProgress() override;

    void started(const String& document_name) override;
    bool go_on(std::int32_t sheet) override;

private:
    Ref<PrintCancelDialog> dialog_;
};

}  // namespace rt
