// Alt+letter on screen: the key goes to the model, which moves the focus to the control that answers to it.
#pragma once

#include <QObject>

namespace gui {

class InputDispatch;

/// Installed on the application: an Alt+letter or Alt+digit pressed in one of the presenter's windows that a
/// control of the window answers to is taken (the model moves the focus); any other key passes on.
class AccessKeyFilter final : public QObject {
public:
    explicit AccessKeyFilter(InputDispatch& input) : input_(input) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputDispatch& input_;
};

}  // namespace gui
