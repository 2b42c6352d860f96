// Look-ups in a printer's model and the standard paper codes.
#include "platform/spool/win/printer_model.h"

#include <cstdlib>

namespace spool::win {

const PaperModel* PrinterModel::paper(std::int16_t code) const {
    for (const PaperModel& p : papers)
        if (p.code == code) return &p;
    return nullptr;
}

const BinModel* PrinterModel::bin(std::int16_t code) const {
    for (const BinModel& b : bins)
        if (b.code == code) return &b;
    return nullptr;
}

std::int16_t standard_paper_code(std::int32_t width, std::int32_t length) {
    struct Entry {
        std::int16_t code;
        std::int32_t w, l;
    };
    static constexpr Entry kCodes[] = {
        {1, 2159, 2794},  {3, 2794, 4318},  {4, 4318, 2794},  {5, 2159, 3556},  {7, 1842, 2667},  {8, 2970, 4200},
        {9, 2100, 2970},  {11, 1480, 2100}, {12, 2570, 3640}, {13, 1820, 2570}, {20, 1048, 2413}, {27, 1100, 2200},
        {28, 1620, 2290}, {70, 1050, 1480}, {93, 1460, 2150}, {94, 970, 1510},  {95, 1020, 1650},
    };
    // Sizes from points or hundredths of a millimetre may be off by a tenth or two.
    for (const Entry& e : kCodes)
        if (std::abs(e.w - width) <= 2 && std::abs(e.l - length) <= 2) return e.code;
    return 0;
}

}  // namespace spool::win
