// The printer service object: printers, the default printer, papers, bins, resolutions, jobs and document
// settings through the Windows-style spooler functions, and the fitting of a report to the paper.
#pragma once

#include <cstdint>

#include "platform/runtime/object/nonvisualobject.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/array.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/spool/win/records.h"
#include "shared/printer/uo_numericbitoperation.h"

// The records of the Windows structures, byte for byte.
using str_printer_info_2 = spool::win::PrinterInfo2;
using str_printer_defaults = spool::win::PrinterDefaults;
using str_devmode = spool::win::DevMode;
using str_point = spool::win::Point;
using s_xypositions = spool::win::Size;
using st_api_logfont = spool::win::LogFont;

// Offers scripts a flat interface to the Windows-style spooler: callers pass a printer name, in
// some cases with its port, and get results through reference arguments and a small return code.
// The constants are the numeric flags and indexes those spooler calls expect, kept as members
// under their Windows names in lower case. The only data the object holds is its bit helper, so
// printer and port are named anew in each call and not remembered.
class uo_printer : public rt::NonVisualObject {
    RT_CLASS(uo_printer, rt::NonVisualObject)

public:
    // The enumeration values are single bits and can be joined: local and connections together are
    // 6.
    static constexpr std::int32_t printer_enum_default = 1;
    static constexpr std::int32_t printer_enum_local = 2;
    static constexpr std::uint32_t printer_enum_connections = 4;
    static constexpr std::int32_t printer_attribute_default = 4;
    // The size of the 32-bit layout, 21 members of 4 bytes each. It must not be taken from a
    // 64-bit build, where the pointers are wider.
    static constexpr std::int32_t printer_info_2_len = 84;
    // Covers only the public part of the settings record. A driver may append private data, so a
    // buffer for the full record has to use the size the driver reports.
    static constexpr std::int32_t devmode_len = 148;
    static constexpr std::int32_t hwnd_broadcast = 65535;
    static constexpr std::int32_t wm_wininichange = 26;
    static constexpr std::int32_t smto_normal = 0;
    // The `dc_` values are indexes that select one capability per query. Unlike the `dm_` flags
    // below, they can't be joined.
    static constexpr std::int32_t dc_papers = 2;
    static constexpr std::int32_t dc_papersize = 3;
    static constexpr std::int32_t dc_bins = 6;
    static constexpr std::int32_t dc_binnames = 12;
    static constexpr std::int32_t dc_enumresolutions = 13;
    static constexpr std::int32_t dc_papernames = 16;
    // These bits mark which members of a settings record are valid: a record carrying orientation
    // and paper size has 1 + 2 = 3. A value written without its bit may be ignored by the driver.
    static constexpr std::int32_t dm_orientation = 1;
    static constexpr std::int32_t dm_papersize = 2;
    static constexpr std::int32_t dm_scale = 16;
    static constexpr std::int32_t dm_defaultsource = 512;
    static constexpr std::int32_t dm_printquality = 1024;
    // Mode flags for the document settings call, which can be joined: passing a record in and
    // getting the merged one back is 8 + 2 = 10, and adding 4 shows the dialog.
    static constexpr std::int32_t dm_out_default = 1;
    static constexpr std::int32_t dm_out_buffer = 2;
    static constexpr std::int32_t dm_in_prompt = 4;
    static constexpr std::int32_t dm_in_buffer = 8;
    static constexpr std::int32_t dmorient_portrait = 1;
    static constexpr std::int32_t dmorient_landscape = 2;
    // Negative qualities are named levels, while positive ones are dots per inch, so the sign has
    // to be tested before the number is used as a resolution.
    static constexpr std::int32_t dmres_draft = -1;
    static constexpr std::int32_t dmres_low = -2;
    static constexpr std::int32_t dmres_medium = -3;
    static constexpr std::int32_t dmres_high = -4;

    // Owned by this object: set in the constructor event and destroyed in the destructor event.
    rt::Ref<uo_numericbitoperation> uo_numbitoper;

    void constructor();
    void destructor();

    // `ai_dmfields` isn't a set of `dm_` bits. Here 1 selects the paper and 2 the orientation, the
    // reverse of `dm_orientation` and `dm_papersize`.
    std::int16_t of_setprintersettings(const rt::String& as_printername, std::int16_t ai_dmfields,
                                       const rt::String& as_printerparameter);
    rt::String of_getwindowsversion();
    std::int16_t of_setprintertodefault(const rt::String& as_printername);
    std::int16_t of_getpapernamelist(const rt::String& as_printername, const rt::String& as_portname,
                                     rt::Array<rt::String>& as_papernameslist);
    std::int16_t of_getpapercodelist(const rt::String& as_printername, const rt::String& as_portname,
                                     rt::Array<std::int16_t>& ai_papercodelist);
    std::int16_t of_getpapersizelist(const rt::String& as_printername, const rt::String& as_portname,
                                     rt::Array<std::int32_t>& ai_paperlength, rt::Array<std::int32_t>& ai_paperwidth);
    std::int16_t of_getpaperbinnameslist(const rt::String& as_printername, const rt::String& as_portname,
                                         rt::Array<rt::String>& as_paperbinnameslist);
    std::int16_t of_getpaperbincodelist(const rt::String& as_printername, const rt::String& as_portname,
                                        rt::Array<std::int16_t>& ai_paperbincodelist);
    std::int16_t of_getresolutionslist(const rt::String& as_printername, const rt::String& as_portname,
                                       rt::Array<std::int32_t>& al_resolutionslist_x,
                                       rt::Array<std::int32_t>& al_resolutionslist_y);
    std::int16_t of_getprinterjobs(const rt::String& as_printername);
    std::int16_t of_getprinterproperty(std::int32_t al_parentwinhandle, const rt::String& as_printername);
    // The arguments come out as name, port, driver and comment, whereas the WIN.INI device entry
    // puts the driver before the port.
    std::int16_t of_getdefaultprinter(rt::String& as_defaultprintername, rt::String& as_portname,
                                      rt::String& as_drivername, rt::String& as_comment);
    std::int16_t of_getprintersettings(const rt::String& printername, rt::String& as_papersize,
                                       rt::String& as_orientation, rt::String& as_printquality, rt::String& as_scale,
                                       rt::String& as_defaultsource);
    bool of_getbetterscale(rt::Ref<rt::DataWindow> adw_print, std::int16_t ai_minscale);
    std::int32_t of_gettextwidth(rt::Ref<rt::DataWindow> adw_requestor, const rt::String& as_colname,
                                 const rt::String& as_text);
    bool of_isprinterinstalled();
    std::int16_t of_getprinterlist(rt::Array<rt::String>& as_printernamelist, rt::Array<rt::String>& as_portnamelist,
                                   rt::Array<rt::String>& as_drivernamelist, rt::Array<rt::String>& as_commentlist);
    bool of_getbettercolwidth(rt::Ref<rt::DataWindow> adw_print);
};
