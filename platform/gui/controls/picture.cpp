// A picture control: the named picture, scaled to the control unless it keeps its original size.
#include <QLabel>

#include "platform/gui/controls/bindings.h"
#include "platform/gui/widgets/pictures.h"
#include "platform/render/font.h"
#include "platform/runtime/window/control.h"

namespace gui {
namespace {

// Shows a named picture in a QLabel, aligned to the top left. The label's "picturename" property
// remembers the name last loaded, so repeated applies neither load the file again nor repeat the
// warning for a missing one.
class PictureBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control&, ControlHost&) const override {
        auto* l = new QLabel;
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost& host) const override {
        auto& l = static_cast<QLabel&>(widget);
        auto& p = static_cast<rt::Picture&>(c);
        // Set before the early return, so a change of originalsize takes effect even when the name
        // stays the same.
        l.setScaledContents(!p.originalsize());
        const QString name = render::to_qstring(p.picturename());
        // An unset property also reads as an empty string; isValid tells a first apply with an
        // empty name from a repeated one.
        if (l.property("picturename").toString() == name && l.property("picturename").isValid()) return;
        l.setProperty("picturename", name);
        bool missing = false;
        const QImage img = load_picture(p.picturename(), &missing);
        if (missing) host.warn("picture not found: " + p.picturename().to_utf8());
        l.setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
    }
    bool passes_mouse_when_disabled() const override { return true; }
};

}  // namespace

std::unique_ptr<ControlBinding> picture_binding() { return std::make_unique<PictureBinding>(); }

}  // namespace gui
