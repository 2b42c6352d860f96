// The fake print system and its fixture models.
#include "platform/spool/win/testing/fake_backend.h"

#include <algorithm>
#include <string>

namespace spool::win::testing {

// Answers the print system's questions from a vector of models in memory, so a new default or
// stored settings show in the next query. Lookups go through the vector in order and hand out
// copies of the first model whose name matches. Quirks sit in a map of their own and are only
// reported here; they change none of the other answers. The builders at the end make the models
// that fill the vector.
std::vector<PrinterModel> FakeBackend::printers() { return printers_; }

std::optional<PrinterModel> FakeBackend::printer(const rt::String& name) {
    for (const PrinterModel& p : printers_)
        if (p.name == name) return p;
    return std::nullopt;
}

rt::String FakeBackend::default_printer() {
    // Tested before the marks, so hiding leaves them alone and set_default still succeeds
    // meanwhile.
    if (hide_default_) return {};
    for (const PrinterModel& p : printers_)
        if (p.is_default) return p.name;
    return {};
}

bool FakeBackend::set_default(const rt::String& name) {
    // An unknown name must be refused before the loop, which would otherwise clear the mark of
    // every printer.
    if (!printer(name)) return false;
    for (PrinterModel& p : printers_) p.is_default = p.name == name;
    return true;
}

std::optional<std::int32_t> FakeBackend::queued_jobs(const rt::String& name, std::int32_t most) {
    const std::optional<PrinterModel> p = printer(name);
    if (!p) return std::nullopt;
    // With 5 jobs and a `most` of 2 the answer is 2; an unknown printer gives nothing rather than
    // 0.
    return std::min(p->jobs, most);
}

bool FakeBackend::store_defaults(const rt::String& name, const DeviceSettings& settings) {
    for (PrinterModel& p : printers_)
        if (p.name == name) {
            p.defaults = settings;
            return true;
        }
    return false;
}

PrinterBackend::Quirks FakeBackend::quirks(const rt::String& name) {
    // find, not operator[], so asking about a printer without quirks adds no entry.
    const auto it = quirks_.find(std::u16string(name.view()));
    return it == quirks_.end() ? Quirks{} : it->second;
}

PrinterModel office_printer(const rt::String& name) {
    PrinterModel p;
    p.name = name;
    p.port = rt::String(u"CUPS:") + name;
    p.driver = u"Office Laser 5000";
    p.comment = u"二楼办公室";
    p.location = u"Room 2";
    p.papers = {{u"A4", 9, 2100, 2970, "A4"},
                {u"Letter", 1, 2159, 2794, "Letter"},
                {u"B5 (JIS)", 13, 1820, 2570, "B5"},
                {u"241 x 280 mm", 256, 2410, 2800, "Bill241x280"},
                {u"tiny", 257, 1, 1, "Tiny"}};
    p.bins = {{u"A", 1, "Upper"}, {u"B", 2, "Lower"}, {u"C", 4, "Manual"}};
    p.resolutions = {{600, 600}, {300, 300}};
    p.defaults = {9, 1, 1, 600, 100, 1};
    return p;
}

PrinterModel odd_printer(const rt::String& name) {
    PrinterModel p;
    p.name = name;
    p.port = rt::String(u"CUPS:") + name;
    p.driver = u"Odd Driver";
    // Two papers share a name but not a code (9 and 256). The name of 64 X fills a 64-byte name
    // slot and leaves no room for a closing zero.
    p.papers = {{u"A4", 9, 2100, 2970, "A4"},
                {u"A4", 256, 2100, 2970, "A4.Fullbleed"},
                {rt::String(std::u16string(64, u'X')), 257, 2000, 3000, "Long"},
                {u"长纸张名称", 258, 2410, 1400, "Half"}};
    p.bins = {{u"Only  ", 7, "Auto"}};
    p.resolutions = {{600, 600}, {600, 1200}};
    p.defaults = {9, 7, 2, -4, 0, 1};
    return p;
}

PrinterModel wide_printer(const rt::String& name) {
    PrinterModel p;
    p.name = name;
    p.port = rt::String(u"CUPS:") + name;
    p.driver = u"Wide";
    // k = 0 gives "Form 1", code 256, 1000 x 2000; k = 229 gives "Form 230", code 485, 1229 x
    // 2229, so each entry can be told from its neighbours.
    for (int k = 0; k < 230; ++k) {
        const std::string n = "Form " + std::to_string(k + 1);
        p.papers.push_back({rt::String::from_utf8(n), static_cast<std::int16_t>(256 + k), 1000 + k, 2000 + k, n});
    }
    p.resolutions = {{300, 300}};
    return p;
}

}  // namespace spool::win::testing
