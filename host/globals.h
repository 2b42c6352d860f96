// The host's globals (`sqlca`, the user and paper strings, the application object), published to the
// runtime by name for the libraries.
#pragma once

#include "platform/db/transaction.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/nonvisualobject.h"
#include "platform/runtime/object/runtime.h"

namespace host {

/// The host's application object. `ToolbarUserControl` lets the user rearrange toolbars; the designer
/// window switches it off while it is open.
class application : public rt::NonVisualObject {
    RT_CLASS(application, rt::NonVisualObject)

public:
    bool ToolbarUserControl = true;

    bool of_gettoolbarusercontrol() { return ToolbarUserControl; }
    void of_settoolbarusercontrol(bool ab_on) { ToolbarUserControl = ab_on; }
};

/// The globals the host declares. They are published to one runtime for the lifetime of this object; the
/// transaction is disconnected (its pending work committed) and destroyed at the end.
class HostGlobals {
public:
    explicit HostGlobals(rt::Runtime& runtime);
    ~HostGlobals();
    HostGlobals(const HostGlobals&) = delete;
    HostGlobals& operator=(const HostGlobals&) = delete;

    db::Transaction& sqlca();
    /// The transaction as a value, as calls by name take it.
    rt::Value sqlca_value() const;
    application& app();

    /// The names published, in publication order.
    static const char16_t* const kNames[8];

private:
    rt::Runtime& runtime_;
    rt::Ref<db::Transaction> transaction_;  // the host's own hold, whatever a script puts into the globals
    rt::Ref<application> application_object_;
    rt::Value sqlca_;        // the transaction object
    rt::Value gs_paper_;     // paper chosen for printing
    rt::Value gs_username_;  // user name written to the log
    rt::Value gs_userid_;    // login id whose rights are looked up
    rt::Value gs_msgtitle_;  // title of the log's error message
    rt::Value gv_lang_;      // "1": simplified characters for amounts in words
    rt::Value application_;
};

}  // namespace host
