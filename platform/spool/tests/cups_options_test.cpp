// The options a print request gives a CUPS job: the PWG media of the laid-out paper, the bin, the
// orientation and the copies, each only when the report asks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/spool/cups_printers.h"

namespace spool {
namespace {

std::string joined(const std::vector<std::pair<std::string, std::string>>& options) {
    std::string out;
    for (const auto& [key, value] : options) out += key + "=" + value + " ";
    return out;
}

TEST(CupsJobOptions, RequestBecomesMediaSourceOrientationAndCopies) {
    struct Case {
        std::int32_t code, width, height, source, orientation, copies;
        const char* options;
    };
    const Case cases[] = {
        {9, 2100, 2970, 0, 0, 1, "media=iso_a4_210x297mm "},
        {1, 2159, 2794, 0, 2, 1, "media=na_letter_8.5x11in orientation-requested=3 "},
        {8, 2970, 4200, 4, 1, 2, "media=iso_a3_297x420mm media-source=manual orientation-requested=4 copies=2 "},
        {256, 2410, 2800, 7, 0, 1, "media=custom_241x280mm_241x280mm media-source=auto "},
        {0, 2100, 2970, 0, 0, 1, ""},  // the printer's own paper
        {9, 0, 0, 300, 0, 0, ""},      // no size, a printer's own bin, no copies
    };
    for (const Case& c : cases) {
        rt::PrintRequest r;
        r.paper_code = c.code;
        r.paper_width_tenth_mm = c.width;
        r.paper_height_tenth_mm = c.height;
        r.paper_source = c.source;
        r.orientation = c.orientation;
        r.copies = c.copies;
        EXPECT_EQ(joined(cups_job_options(r)), c.options) << "paper " << c.code;
    }
}

}  // namespace
}  // namespace spool
