// The printer service object's table, its lifecycle and what its functions share.
#include "shared/printer/uo_printer.h"

#include "platform/runtime/object/class_def.h"

// Ties the names by which scripts reach the printer object to its C++ methods, and creates and
// destroys the bit helper it carries. The constructor and destructor are registered as events, the
// rest as functions. A name here is a contract with callers that use the text, so renaming a C++
// method must leave the text alone.
RT_CLASS_TABLE(uo_printer) {
    return table.event(u"constructor", &uo_printer::constructor)
        .event(u"destructor", &uo_printer::destructor)
        .function(u"of_setprintersettings", &uo_printer::of_setprintersettings)
        .function(u"of_getwindowsversion", &uo_printer::of_getwindowsversion)
        .function(u"of_setprintertodefault", &uo_printer::of_setprintertodefault)
        .function(u"of_getpapernamelist", &uo_printer::of_getpapernamelist)
        .function(u"of_getpapercodelist", &uo_printer::of_getpapercodelist)
        .function(u"of_getpapersizelist", &uo_printer::of_getpapersizelist)
        .function(u"of_getpaperbinnameslist", &uo_printer::of_getpaperbinnameslist)
        .function(u"of_getpaperbincodelist", &uo_printer::of_getpaperbincodelist)
        .function(u"of_getresolutionslist", &uo_printer::of_getresolutionslist)
        .function(u"of_getprinterjobs", &uo_printer::of_getprinterjobs)
        .function(u"of_getprinterproperty", &uo_printer::of_getprinterproperty)
        .function(u"of_getdefaultprinter", &uo_printer::of_getdefaultprinter)
        .function(u"of_getprintersettings", &uo_printer::of_getprintersettings)
        .function(u"of_getbetterscale", &uo_printer::of_getbetterscale)
        .function(u"of_gettextwidth", &uo_printer::of_gettextwidth)
        .function(u"of_isprinterinstalled", &uo_printer::of_isprinterinstalled)
        .function(u"of_getprinterlist", &uo_printer::of_getprinterlist)
        .function(u"of_getbettercolwidth", &uo_printer::of_getbettercolwidth);
}

// Each object makes its own helper here, so `uo_numbitoper` can be used as soon as construction is
// over.
void uo_printer::constructor() { uo_numbitoper = rt::create<uo_numericbitoperation>(); }

// Destroys the helper explicitly rather than just dropping the reference, so references held
// elsewhere become invalid together with the owner.
void uo_printer::destructor() { rt::destroy(uo_numbitoper); }
