// The data state of a report: made on first use, kept across a new layout for its host functions.
#include "platform/engine/datawindow/data_state.h"

namespace dw {

int group_of_band(std::u16string_view band) {
    for (std::u16string_view prefix : {u"header.", u"trailer."}) {
        if (band.starts_with(prefix)) {
            int level = 0;
            for (char16_t c : band.substr(prefix.size())) {
                // The cap is tested before each digit is taken in, so a long number cannot
                // overflow the int. A character that is no digit, as in "header.1a", gives 0, the
                // range of all rows.
                if (c < u'0' || c > u'9' || level > 10000) return 0;
                level = level * 10 + (c - u'0');
            }
            return level;
        }
    }
    return 0;
}

DataWindow::DataState& DataWindow::data() const {
    if (!data_) {
        data_ = std::make_shared<DataState>();
        data_->rows = std::make_shared<RowSet>(layout_ ? columns_of(layout_->table) : std::vector<ColumnDef>{});
        data_->registry = environment_.registry;
        // A borrowed pointer: whoever replaces layout_ must call reset_data() afterwards, as
        // install() and set_dataobject() do.
        data_->layout = layout_.get();
    }
    return *data_;
}

void DataWindow::reset_data() {
    // Taken out before the reset, because the fresh state made by data() starts without host
    // functions.
    std::shared_ptr<const expr::HostFunctions> host = data_ ? data_->host : nullptr;
    data_.reset();
    data().host = std::move(host);
}

void DataWindow::forget_evaluations() {
    if (data_) data_->forget_evaluations();
}

void DataWindow::set_host_functions(std::shared_ptr<const expr::HostFunctions> functions) {
    data().host = std::move(functions);
    data().forget_evaluations();
}

}  // namespace dw
