// Printer models read from CUPS: one connection per question, the destination's capabilities from
// cupsCopyDestInfo, the user's own choices from lpoptions. The device URI is never read: it may hold
// credentials.
#include "platform/spool/cups_backend.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include <cups/cups.h>
#include <cups/pwg.h>
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>
#pragma GCC diagnostic pop
#include <unistd.h>
#include <sys/socket.h>

#include "platform/spool/builtin_printer.h"
#include "platform/spool/user_default.h"

namespace spool::win {
namespace {

// Builds printer models from CUPS queues and answers the spooler's questions about them, adding
// the built-in printer where the settings ask for it. A listing goes through snapshot(), which
// runs model_of on the queues; model_of takes papers, bins and resolutions from a PPD when
// apply_driver_file gets one, and from the destination's capabilities otherwise. The listing is
// reused for kFreshFor, so methods that change options on the server call forget(). Paper and bin
// codes assigned here are turned back into option keywords by store_defaults, so both directions
// have to agree.
struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Info = std::unique_ptr<cups_dinfo_t, InfoFree>;

// The destinations of one cupsGetDests2 call, freed together.
struct Dests {
    cups_dest_t* list = nullptr;
    int count = 0;
    Dests() = default;
    // The destructor frees the list, so a copy would free the same memory twice.
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;
    ~Dests() { cupsFreeDests(count, list); }
};

// Gives an empty pointer when no server answers within the timeout; callers test for that before
// any request.
Http connect(int timeout_ms) {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeout_ms, nullptr);
    // libcups wants seconds here but milliseconds above; dividing by 1000.0 keeps the fraction, so
    // 2500 becomes 2.5.
    if (http) httpSetTimeout(http, timeout_ms / 1000.0, nullptr, nullptr);
    return Http(http);
}

// A missing option reads as "", so callers can compare the result directly and treat absent and
// empty alike.
std::string option(const cups_dest_t& d, const char* name) {
    const char* v = cupsGetOption(name, d.num_options, d.options);
    return v ? v : "";
}

// Only A to Z are folded; other letters have to match exactly. The length check comes first and
// keeps b[i] in range.
bool same_name_ascii_fold(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Turns a negative quality into the IPP print-quality value: 3 draft, 4 normal, 5 high. A positive
// quality is a resolution in dpi and has no such value, so it gives nullptr.
const char* quality_keyword(std::int16_t quality) {
    switch (quality) {
        case -1:
        case -2: return "3";
        case -3: return "4";
        case -4: return "5";
        default: return nullptr;
    }
}

// Declared ahead because model_of tries it first. False leaves the model's lists untouched, so the
// capabilities can still fill them.
bool apply_driver_file(http_t* http, const cups_dest_t& d, PrinterModel& p);

// The model of one destination; the capabilities need one more request to the server.
PrinterModel model_of(http_t* http, cups_dest_t& d) {
    PrinterModel p;
    // d.name must not be null, since the next line appends it to a string; snapshot() drops
    // nameless destinations before calling.
    p.name = rt::u8s(d.name);
    p.port = rt::u8s(std::string("CUPS:") + d.name);
    p.driver = rt::u8s(option(d, "printer-make-and-model"));
    p.comment = rt::u8s(option(d, "printer-info"));
    p.location = rt::u8s(option(d, "printer-location"));
    p.is_default = d.is_default != 0;
    p.status = option(d, "printer-state") == "5" ? 1 : 0;  // stopped: paused
    // A PPD settles papers, bins, resolutions and defaults, so the capabilities are not requested
    // at all after a success.
    if (apply_driver_file(http, d, p)) return p;
    const Info info(cupsCopyDestInfo(http, &d));
    // Without capabilities the printer is still reported, with its name and state but with empty
    // lists.
    if (!info) return p;

    const int media = cupsGetDestMediaCount(http, &d, info.get(), CUPS_MEDIA_FLAGS_DEFAULT);
    // Codes for papers without a free standard code count up from 256.
    std::int16_t own = 256;
    for (int i = 0; i < media; ++i) {
        cups_size_t size{};
        // An entry that cannot be read is skipped, so the list may be shorter than the media
        // count.
        if (!cupsGetDestMediaByIndex(http, &d, info.get(), i, CUPS_MEDIA_FLAGS_DEFAULT, &size)) continue;
        PaperModel paper;
        // The plain PWG name of the size (a variant's name such as a borderless one is not a paper name).
        const pwg_media_t* sized = pwgMediaForSize(size.width, size.length);
        // pwgMediaForSize can make up a "custom_" name for dimensions it has no entry for; the
        // queue's own media keyword is kept then.
        paper.media = sized && sized->pwg && std::strncmp(sized->pwg, "custom_", 7) != 0 ? sized->pwg : size.media;
        // Adding 5 rounds to the nearest tenth: 10795 hundredths become 1080, not 1079.
        paper.width_tenth_mm = (size.width + 5) / 10;  // hundredths to tenths
        paper.length_tenth_mm = (size.length + 5) / 10;
        const char* label = cupsLocalizeDestMedia(http, &d, info.get(), CUPS_MEDIA_FLAGS_DEFAULT, &size);
        paper.name = rt::u8s(label && *label ? label : size.media);
        paper.code = standard_paper_code(paper.width_tenth_mm, paper.length_tenth_mm);
        // Two media of the same size, such as a plain and a borderless one, yield the same
        // standard code.
        const bool taken =
            std::any_of(p.papers.begin(), p.papers.end(), [&](const PaperModel& q) { return q.code == paper.code; });
        // The first paper keeps the standard code and a later one gets the next own code, 256,
        // then 257, so that a code can lead back to one paper.
        if (paper.code == 0 || taken) paper.code = own++;
        p.papers.push_back(std::move(paper));
    }
    if (ipp_attribute_t* sources = cupsFindDestSupported(http, &d, info.get(), "media-source")) {
        for (int i = 0; i < ippGetCount(sources); ++i) {
            const char* keyword = ippGetString(sources, i, nullptr);
            if (!keyword) continue;
            const char* label = cupsLocalizeDestValue(http, &d, info.get(), "media-source", keyword);
            // The position is the number of bins already stored, read before this one is added: an
            // unlisted keyword arriving third gets 256 + 2 = 258. The raw keyword is kept as the
            // source so store_defaults can send it back.
            p.bins.push_back({rt::u8s(label && *label ? label : keyword), bin_code(keyword, p.bins.size()), keyword});
        }
    }
    if (ipp_attribute_t* res = cupsFindDestSupported(http, &d, info.get(), "printer-resolution")) {
        for (int i = 0; i < ippGetCount(res); ++i) {
            int y = 0;
            ipp_res_t units{};
            int x = ippGetResolution(res, i, &y, &units);
            if (units == IPP_RES_PER_CM) {
                // Dots per centimetre become dots per inch, rounded: 118 * 2.54 is 299.72, which
                // gives 300.
                x = static_cast<int>(x * 2.54 + 0.5);
                y = static_cast<int>(y * 2.54 + 0.5);
            }
            p.resolutions.push_back({x, y});
        }
    }

    // Defaults: the user's lpoptions over the server's.
    auto chosen = [&](const char* name) {
        // The server's default is looked up only when the destination's options say nothing about
        // this name.
        std::string v = option(d, name);
        if (v.empty())
            if (ipp_attribute_t* a = cupsFindDestDefault(http, &d, info.get(), name)) {
                char text[256];
                // Enum values are written as words, such as "landscape" or "high", while lpoptions
                // may hold the number. That is why the comparisons below accept both forms.
                ippAttributeString(a, text, sizeof text);
                v = text;
            }
        return v;
    };
    const std::string media_default = chosen("media");
    for (const PaperModel& paper : p.papers)
        if (paper.media == media_default) p.defaults.paper = paper.code;
    // A code of 0 is treated as unset, and the first listed paper stands in. The source below
    // follows the same rule.
    if (p.defaults.paper == 0 && !p.papers.empty()) p.defaults.paper = p.papers.front().code;
    const std::string source = chosen("media-source");
    for (const BinModel& bin : p.bins)
        if (bin.source == source) p.defaults.source = bin.code;
    if (p.defaults.source == 0 && !p.bins.empty()) p.defaults.source = p.bins.front().code;
    const std::string orientation = chosen("orientation-requested");
    // 2 is landscape here and 1 covers everything else, including an empty answer.
    p.defaults.orientation = orientation == "4" || orientation == "landscape" ? 2 : 1;
    const std::string quality = chosen("print-quality");
    // Draft and high map to negative qualities. Anything else takes the first resolution's
    // horizontal dpi, so "4" on a queue that lists 600 dpi first gives 600; -3 is left for queues
    // without resolutions.
    p.defaults.quality = quality == "3" || quality == "draft"  ? -1
                         : quality == "5" || quality == "high" ? -4
                         : !p.resolutions.empty()              ? static_cast<std::int16_t>(p.resolutions.front().x_dpi)
                                                               : -3;
    return p;
}

// The bin code of a driver's input slot by its keyword; 256 + `position` for one the table lacks.
std::int16_t slot_code(std::string key, std::size_t position) {
    // The table holds lower-case keys, so "LargeCapacity" finds 11. The cast to unsigned char is
    // needed because tolower is undefined for negative values other than EOF.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::pair<const char*, std::int16_t> kCodes[] = {
        {"upper", 1},       {"top", 1},        {"only", 1},     {"lower", 2}, {"bottom", 2},     {"middle", 3},
        {"manual", 4},      {"manualfeed", 4}, {"envelope", 5}, {"auto", 7},  {"autoselect", 7}, {"largecapacity", 11},
        {"formsource", 15},
    };
    for (const auto& [name, code] : kCodes)
        if (key == name) return code;
    return static_cast<std::int16_t>(256 + position);
}

// The driver's own papers, bins and resolutions where the queue has a PPD: its order, its names and its
// own forms, with the driver's defaults under the user's lpoptions. False when the queue has none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
bool apply_driver_file(http_t* http, const cups_dest_t& d, PrinterModel& p) {
    // An empty name and a time of 0 ask for the PPD unconditionally; libcups writes the path of
    // the temporary file into this buffer.
    char file[1024] = "";
    time_t modified = 0;
    if (cupsGetPPD3(http, d.name, &modified, file, sizeof file) != HTTP_STATUS_OK) return false;
    ppd_file_t* ppd = ppdOpenFile(file);
    // ppdOpenFile has read the whole file into memory by now. Removing it before the null check
    // also cleans up after a PPD that cannot be parsed.
    unlink(file);
    if (!ppd) return false;
    // The order matters: the driver's defaults are marked first, then the user's options replace
    // them. Swapped, the defaults would overwrite the user's choices.
    ppdMarkDefaults(ppd);
    cupsMarkOptions(ppd, d.num_options, d.options);  // the user's lpoptions

    const std::string chosen_media = option(d, "media");
    if (ppd_option_t* sizes = ppdFindOption(ppd, "PageSize")) {
        std::int16_t own = 256;
        for (int i = 0; i < sizes->num_choices; ++i) {
            const ppd_choice_t& c = sizes->choices[i];
            const ppd_size_t* size = ppdPageSize(ppd, c.choice);
            // A choice without usable dimensions, such as a custom size placeholder, cannot become
            // a paper.
            if (!size || size->width <= 0 || size->length <= 0) continue;
            PaperModel paper;
            paper.name = rt::u8s(c.text[0] ? c.text : c.choice);
            // PPD sizes are in points, 72 to the inch, and an inch is 254 tenths of a millimetre:
            // 612 points give 612 * 254 / 72 = 2159.
            paper.width_tenth_mm = static_cast<std::int32_t>(std::lround(size->width * 254.0 / 72.0));
            paper.length_tenth_mm = static_cast<std::int32_t>(std::lround(size->length * 254.0 / 72.0));
            // A standard size goes by its PWG name, the driver's own forms by their own keyword.
            const pwg_media_t* pwg = pwgMediaForSize(paper.width_tenth_mm * 10, paper.length_tenth_mm * 10);
            paper.media = pwg && pwg->pwg && std::strncmp(pwg->pwg, "custom_", 7) != 0 ? pwg->pwg : c.choice;
            paper.code = standard_paper_code(paper.width_tenth_mm, paper.length_tenth_mm);
            const bool taken = std::any_of(p.papers.begin(), p.papers.end(),
                                           [&](const PaperModel& q) { return q.code == paper.code; });
            // Same rule as in model_of: a missing or already used standard code is replaced by an
            // own one, so codes stay distinct within the list.
            if (paper.code == 0 || taken) paper.code = own++;
            // Besides the PPD's mark, the user's "media" option counts, written either as the PWG
            // name or as the driver's keyword. store_defaults saves paper.media under that option,
            // so the saved name has to be recognised here.
            if (c.marked || paper.media == chosen_media || chosen_media == c.choice) p.defaults.paper = paper.code;
            p.papers.push_back(std::move(paper));
        }
    }
    if (ppd_option_t* slots = ppdFindOption(ppd, "InputSlot")) {
        for (int i = 0; i < slots->num_choices; ++i) {
            const ppd_choice_t& c = slots->choices[i];
            const std::size_t k = static_cast<std::size_t>(i);
            // The source is stored as OPTION=VALUE, for example "InputSlot=Tray2", so
            // store_defaults can tell a driver option from an IPP media-source keyword.
            p.bins.push_back(
                {rt::u8s(c.text[0] ? c.text : c.choice), slot_code(c.choice, k), std::string("InputSlot=") + c.choice});
            if (c.marked) p.defaults.source = p.bins.back().code;
        }
    }
    if (ppd_option_t* res = ppdFindOption(ppd, "Resolution")) {
        for (int i = 0; i < res->num_choices; ++i) {
            int x = 0, y = 0;
            // "600x1200dpi" fills both numbers and "600dpi" only the first; in the second case y
            // takes the value of x.
            const int n = std::sscanf(res->choices[i].choice, "%dx%d", &x, &y);
            // Choices that do not start with a positive number are left out, since no dpi can be
            // read from them.
            if (n < 1 || x <= 0) continue;
            p.resolutions.push_back({x, n == 2 && y > 0 ? y : x});
            // A marked resolution becomes the default quality as a plain dpi number; the negative
            // values are kept for draft, normal and high.
            if (res->choices[i].marked) p.defaults.quality = static_cast<std::int16_t>(x);
        }
    }
    if (p.defaults.paper == 0 && !p.papers.empty()) p.defaults.paper = p.papers.front().code;
    if (p.defaults.source == 0 && !p.bins.empty()) p.defaults.source = p.bins.front().code;
    // No marked resolution: use the first one's dpi, or -3 when the driver lists none.
    if (p.defaults.quality == 0)
        p.defaults.quality =
            p.resolutions.empty() ? std::int16_t{-3} : static_cast<std::int16_t>(p.resolutions.front().x_dpi);
    const std::string orientation = option(d, "orientation-requested");
    p.defaults.orientation = orientation == "4" || orientation == "landscape" ? 2 : 1;
    const std::string quality = option(d, "print-quality");
    // An explicit draft or high from the user replaces the dpi chosen above; other values, "4"
    // among them, leave it in place.
    if (quality == "3") p.defaults.quality = -1;
    if (quality == "5") p.defaults.quality = -4;
    // Closing frees the options and choices the pointers above lead to, so nothing may read them
    // after this.
    ppdClose(ppd);
    return true;
}
#pragma GCC diagnostic pop

}  // namespace

// The match is exact and case-sensitive, unlike slot_code, because IPP keywords are lower case.
// "top" and "main" share code 1; an unlisted keyword at position 2 gets 258.
std::int16_t bin_code(const std::string& source, std::size_t position) {
    static constexpr std::pair<const char*, std::int16_t> kCodes[] = {
        {"top", 1},      {"main", 1}, {"bottom", 2},          {"middle", 3},        {"manual", 4},
        {"envelope", 5}, {"auto", 7}, {"large-capacity", 11}, {"by-pass-tray", 15},
    };
    for (const auto& [name, code] : kCodes)
        if (source == name) return code;
    return static_cast<std::int16_t>(256 + position);
}

PrinterModel builtin_model() {
    PrinterModel p;
    p.name = kBuiltinPrinterName;
    p.port = u"FILE:";
    p.driver = u"plandesk PDF";
    p.comment = u"PDF files";
    // The last field stays empty for papers and bins alike: the built-in printer has no CUPS
    // keyword to send.
    for (const BuiltinPaper& paper : builtin_papers())
        p.papers.push_back(
            {paper.name, static_cast<std::int16_t>(paper.code), paper.width_tenth_mm, paper.height_tenth_mm, {}});
    for (const BuiltinBin& bin : builtin_bins()) p.bins.push_back({bin.name, static_cast<std::int16_t>(bin.code), {}});
    for (const BuiltinResolution& r : builtin_resolutions()) p.resolutions.push_back({r.x_dpi, r.y_dpi});
    // The values go to the fields in their declaration order, so reordering the struct would
    // silently change their meaning.
    p.defaults = {9, 7, 1, 300, 100, 1};
    return p;
}

// The built-in printer's defaults start from its model and are then held in this object, where
// store_defaults replaces them.
CupsBackend::CupsBackend(SpoolSettings settings)
    : settings_(std::move(settings)), builtin_defaults_(builtin_model().defaults) {}

// The reference holds until the next refresh or forget(), so a caller that keeps the printers has
// to copy them.
const CupsBackend::Snapshot& CupsBackend::snapshot() {
    const auto now = std::chrono::steady_clock::now();
    if (snapshot_ && now - snapshot_->taken < kFreshFor) return *snapshot_;
    Snapshot fresh;
    // The time is taken before the requests, so a slow answer uses up part of its own two seconds.
    fresh.taken = now;
    if (const Http http = connect(settings_.timeout_ms)) {
        // An unreachable server is remembered too: follow-up questions to the listing then get an
        // empty list at once instead of waiting for another timeout.
        fresh.reachable = true;
        Dests dests;
        dests.count = cupsGetDests2(http.get(), &dests.list);
        for (int i = 0; i < dests.count; ++i) {
            cups_dest_t& d = dests.list[i];
            // An instance is a saved set of options for a queue that is already listed under its
            // plain name, so it is not a printer of its own.
            if (!d.instance && d.name) fresh.printers.push_back(model_of(http.get(), d));
        }
    }
    snapshot_ = std::move(fresh);
    return *snapshot_;
}

std::vector<PrinterModel> CupsBackend::printers() {
    // A copy, because the default marks are changed and the built-in printer is appended below;
    // the snapshot has to keep the CUPS queues only.
    std::vector<PrinterModel> out = snapshot().printers;
    bool has_default = false, shadowed = false;
    for (const PrinterModel& p : out) {
        has_default = has_default || p.is_default;
        shadowed = shadowed || same_name_ascii_fold(p.name.view(), kBuiltinPrinterName);
    }
    if (settings_.builtin_printer && !shadowed) {
        const bool chosen = builtin_is_user_default();
        // If the user picked the built-in printer, the queues lose their mark so that the list
        // does not show two defaults.
        if (chosen)
            for (PrinterModel& p : out) p.is_default = false;
        out.push_back(builtin_model());
        out.back().defaults = builtin_defaults_;
        // The built-in printer also becomes the default when no queue is marked as one.
        out.back().is_default = chosen || !has_default;
    }
    return out;
}

std::optional<PrinterModel> CupsBackend::printer(const rt::String& name) {
    if (name.empty()) return std::nullopt;
    const bool builtin = settings_.builtin_printer && name == kBuiltinPrinterName;
    // Looks at the stored snapshot directly rather than through snapshot(), so asking for one
    // printer does not trigger a full listing.
    const bool fresh = snapshot_ && std::chrono::steady_clock::now() - snapshot_->taken < kFreshFor;
    if (fresh) {
        for (const PrinterModel& p : snapshot_->printers)
            if (p.name == name) return p;
    }
    // Not listed a moment ago: ask the server for it alone, unless the listing showed it has no such queue.
    if (const Http http = builtin && fresh && snapshot_->reachable ? Http() : connect(settings_.timeout_ms)) {
        const std::string utf8 = name.to_utf8();
        if (cups_dest_t* d = cupsGetNamedDest(http.get(), utf8.c_str(), nullptr)) {
            // The model is built before the destination is freed, since model_of reads its name
            // and options.
            PrinterModel p = model_of(http.get(), *d);
            cupsFreeDests(1, d);
            return p;
        }
    }
    // Reached only when no queue of this name was found, so a CUPS queue takes precedence over the
    // built-in printer.
    if (builtin) {
        PrinterModel p = builtin_model();
        p.defaults = builtin_defaults_;
        p.is_default = default_printer() == name;
        return p;
    }
    return std::nullopt;
}

rt::String CupsBackend::default_printer() {
    // shadows_builtin() may need a listing from the server, so it is tested last, and only if the
    // user chose the built-in printer.
    if (settings_.builtin_printer && builtin_is_user_default() && !shadows_builtin())
        return rt::String(kBuiltinPrinterName);
    if (const Http http = connect(settings_.timeout_ms)) {
        // A null name asks libcups for the default destination.
        if (cups_dest_t* d = cupsGetNamedDest(http.get(), nullptr, nullptr)) {
            rt::String name = rt::u8s(d->name ? d->name : "");
            cupsFreeDests(1, d);
            if (!name.empty()) return name;
        }
    }
    // With no default from CUPS, or no server at all, the built-in printer is the answer if it is
    // enabled, otherwise an empty name.
    return settings_.builtin_printer ? rt::String(kBuiltinPrinterName) : rt::String();
}

bool CupsBackend::set_default(const rt::String& name) {
    const bool builtin = settings_.builtin_printer && same_name_ascii_fold(name.view(), kBuiltinPrinterName);
    const Http http = connect(settings_.timeout_ms);
    Dests dests;
    if (http) dests.count = cupsGetDests2(http.get(), &dests.list);
    const std::string utf8 = name.to_utf8();
    // The result points into dests.list and is not freed separately; marking it changes the list
    // that is written below.
    cups_dest_t* chosen = http ? cupsGetDest(utf8.c_str(), nullptr, dests.count, dests.list) : nullptr;
    // Done before the first return, so no later listing can show the old default from the
    // snapshot.
    forget();
    if (!chosen) return builtin && set_builtin_user_default(true);  // a queue of that name wins
    // The whole list is saved, so every other mark is cleared first to leave one default.
    for (int i = 0; i < dests.count; ++i) dests.list[i].is_default = 0;
    chosen->is_default = 1;
    // The user's own lpoptions; the server-wide default stays as the administrator set it.
    if (cupsSetDests2(http.get(), dests.count, dests.list) != 0) return false;
    // The built-in choice is dropped only after the queue was saved; a failed save returns earlier
    // and leaves it as it was.
    return set_builtin_user_default(false);
}

bool CupsBackend::shadows_builtin() {
    for (const PrinterModel& p : snapshot().printers)
        if (same_name_ascii_fold(p.name.view(), kBuiltinPrinterName)) return true;
    return false;
}

std::optional<std::int32_t> CupsBackend::queued_jobs(const rt::String& name, std::int32_t most) {
    if (settings_.builtin_printer && name == kBuiltinPrinterName) return 0;
    const Http http = connect(settings_.timeout_ms);
    // No value means the count is unknown, which callers can tell apart from an empty queue's 0.
    if (!http) return std::nullopt;
    const std::string utf8 = name.to_utf8();
    cups_job_t* jobs = nullptr;
    // The 0 asks for the jobs of all users, not just the caller's; active leaves out completed
    // ones.
    const int n = cupsGetJobs2(http.get(), &jobs, utf8.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(n, jobs);
    if (n < 0) return std::nullopt;
    // The count is capped: 12 jobs with `most` at 5 give 5.
    return std::min(n, most);
}

bool CupsBackend::store_defaults(const rt::String& name, const DeviceSettings& s) {
    if (settings_.builtin_printer && name == kBuiltinPrinterName) {
        builtin_defaults_ = s;
        return true;
    }
    // The codes in `s` mean something only together with this printer's model, which maps them
    // back to keywords.
    const std::optional<PrinterModel> model = printer(name);
    if (!model) return false;
    const Http http = connect(settings_.timeout_ms);
    if (!http) return false;
    Dests dests;
    dests.count = cupsGetDests2(http.get(), &dests.list);
    const std::string utf8 = name.to_utf8();
    cups_dest_t* d = cupsGetDest(utf8.c_str(), nullptr, dests.count, dests.list);
    if (!d) return false;
    // A code the model does not have leaves the stored option as it is. cupsAddOption may move the
    // array and returns the new count, so both fields of the destination have to be updated.
    if (const PaperModel* paper = model->paper(s.paper))
        d->num_options = cupsAddOption("media", paper->media.c_str(), d->num_options, &d->options);
    if (const BinModel* bin = model->bin(s.source)) {
        // Undoes the form stored by apply_driver_file: "InputSlot=Tray2" becomes option InputSlot
        // with value Tray2, while a plain "main" goes out as media-source.
        const auto eq = bin->source.find('=');
        const std::string option_name = eq == std::string::npos ? "media-source" : bin->source.substr(0, eq);
        const std::string value = eq == std::string::npos ? bin->source : bin->source.substr(eq + 1);
        d->num_options = cupsAddOption(option_name.c_str(), value.c_str(), d->num_options, &d->options);
    }
    // IPP counts 3 as portrait and 4 as landscape; anything other than 2 is saved as portrait.
    d->num_options =
        cupsAddOption("orientation-requested", s.orientation == 2 ? "4" : "3", d->num_options, &d->options);
    if (const char* q = quality_keyword(s.quality))
        d->num_options = cupsAddOption("print-quality", q, d->num_options, &d->options);
    // Dropped before the write, so the next listing reads the options again whether or not saving
    // succeeds.
    forget();
    return cupsSetDests2(http.get(), dests.count, dests.list) == 0;
}

}  // namespace spool::win
