// The host's globals: created, published by name and withdrawn again.
#include "host/globals.h"

namespace host {

RT_CLASS_TABLE(application) {
    return table.function(u"of_gettoolbarusercontrol", &application::of_gettoolbarusercontrol)
        .function(u"of_settoolbarusercontrol", &application::of_settoolbarusercontrol);
}

const char16_t* const HostGlobals::kNames[8] = {u"sqlca",       u"gs_paper", u"gs_username", u"gs_userid",
                                                u"gs_msgtitle", u"gv_lang",  u"application", nullptr};

HostGlobals::HostGlobals(rt::Runtime& runtime)
    : runtime_(runtime),
      transaction_(rt::create<db::Transaction>()),
      application_object_(rt::create<application>()),
      sqlca_(std::static_pointer_cast<rt::Object>(transaction_.shared())),
      gs_paper_(rt::String()),
      gs_username_(rt::String()),
      gs_userid_(rt::String()),
      gs_msgtitle_(rt::String(u"系统提示")),
      gv_lang_(rt::String(u"1")),
      application_(std::static_pointer_cast<rt::Object>(application_object_.shared())) {
    rt::Value* slots[] = {&sqlca_, &gs_paper_, &gs_username_, &gs_userid_, &gs_msgtitle_, &gv_lang_, &application_};
    for (std::size_t i = 0; kNames[i]; ++i) runtime_.publish_global(kNames[i], slots[i]);
}

HostGlobals::~HostGlobals() {
    for (std::size_t i = 0; kNames[i]; ++i) runtime_.publish_global(kNames[i], nullptr);
    if (transaction_->connected()) transaction_->disconnect();
    rt::destroy(transaction_);
    rt::destroy(application_object_);
}

db::Transaction& HostGlobals::sqlca() { return *transaction_; }

rt::Value HostGlobals::sqlca_value() const {
    return rt::Value(std::static_pointer_cast<rt::Object>(transaction_.shared()));
}

application& HostGlobals::app() { return *application_object_; }

}  // namespace host
