// A drop-down list box: a combo box of the model's entries, one line high when closed.
#include <algorithm>

#include <QComboBox>

#include "platform/gui/controls/bindings.h"
#include "platform/gui/controls/list_items.h"
#include "platform/runtime/window/list_controls.h"

namespace gui {
namespace {

class DropDownListBoxBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override {
        auto* box = new QComboBox;
        const rt::Ref<rt::ListControl> list = rt::ref_cast<rt::ListControl>(rt::ref_of(&c));
        QObject::connect(box, &QComboBox::activated, &host.receiver(),
                         [&host, list](int index) { select_item(host, list, index); });
        return box;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        auto& list = static_cast<rt::ListControl&>(c);
        const QStringList items = items_of(list);
        if (auto* box = dynamic_cast<QComboBox*>(&widget)) {
            QStringList shown;
            for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
            if (shown != items) {
                box->clear();
                box->addItems(items);
            }
            box->setCurrentIndex(list.selected_index() - 1);
        }
    }
    // The control's height counts its dropped list; the closed box is one line high.
    std::optional<QRect> geometry(const rt::Control& c, const QWidget& widget, bool on_tab_page) const override {
        std::optional<QRect> box = ControlBinding::geometry(c, widget, on_tab_page);
        if (box) box->setHeight(std::min(box->height(), widget.sizeHint().height()));
        return box;
    }
};

}  // namespace

std::unique_ptr<ControlBinding> drop_down_list_box_binding() { return std::make_unique<DropDownListBoxBinding>(); }

}  // namespace gui
