// A static text on screen: its caption as written, with the key an "&" marks underlined.
#pragma once

#include <QLabel>

namespace gui {

/// Shows its text as plain text; "&X" draws X underlined, "&&" one "&". The keys themselves are the model's
/// (Alt+letter is handled for the whole window), so the label grabs no shortcut of its own.
class CaptionLabel final : public QLabel {
public:
    CaptionLabel();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gui
