// A list box: a list of the model's entries; a click on one picks it.
#include <QListWidget>

#include "platform/gui/controls/bindings.h"
#include "platform/gui/controls/list_items.h"
#include "platform/runtime/window/list_controls.h"

namespace gui {
namespace {

// Mirrors a list control in a QListWidget. A click sends the row, counted from 0, through
// select_item, which adds 1 for the model; apply brings entries and selection back. Setting the
// row there does not emit itemClicked, so apply cannot cause another pick.
class ListBoxBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override {
        auto* box = new QListWidget;
        const rt::Ref<rt::ListControl> list = rt::ref_cast<rt::ListControl>(rt::ref_of(&c));
        QObject::connect(box, &QListWidget::itemClicked, &host.receiver(),
                         [&host, box, list](QListWidgetItem* item) { select_item(host, list, box->row(item)); });
        return box;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        auto& list = static_cast<rt::ListControl&>(c);
        const QStringList items = items_of(list);
        if (auto* lw = dynamic_cast<QListWidget*>(&widget)) {
            QStringList shown;
            for (int i = 0; i < lw->count(); ++i) shown << lw->item(i)->text();
            // Refilling only on a difference keeps the scroll position when nothing but the
            // selection changed.
            if (shown != items) {
                lw->clear();
                lw->addItems(items);
            }
            // The model counts from 1, so 0 becomes row -1, which selects nothing.
            lw->setCurrentRow(list.selected_index() - 1);
        }
    }
};

}  // namespace

std::unique_ptr<ControlBinding> list_box_binding() { return std::make_unique<ListBoxBinding>(); }

}  // namespace gui
