// Device contexts and fonts of the GDI functions, and text extents measured as reports measure them.
#include <cmath>

#include "platform/render/gui_start.h"
#include "platform/render/text_measurer.h"
#include "platform/spool/win/ansi.h"
#include "platform/spool/win/system.h"

namespace spool::win {

// Imitates device contexts and font objects with two maps keyed by handle, and measures text with
// the font that a context has selected. A caller gets a context, creates a font, selects it,
// measures, selects the previous font again, and then deletes its own font and releases the
// context. Contexts and created fonts draw their handles from one counter, while the stock font
// has a fixed one.
struct System::Font {
    rt::ReportFont font;
    bool stock = false;
};

namespace {
constexpr std::int32_t kStockFont = 0x0F00;
constexpr std::int16_t kScreenDpi = 96;
constexpr std::int16_t kLogPixelsX = 88;
}  // namespace

// The stock font is made when first needed, and a new context starts with it selected, so
// measuring works before any SelectObject.
std::uint32_t System::GetDC(std::int32_t /*hwnd*/) {
    if (!fonts_.contains(kStockFont)) {
        auto stock = std::make_unique<Font>();
        stock->font.face = u"Arial";
        // 16 pixels at four units each, the same height that CreateFontIndirectA uses for a zero
        // height.
        stock->font.height = 4 * 16;
        stock->stock = true;
        fonts_.emplace(kStockFont, std::move(stock));
    }
    const auto dc = static_cast<std::uint32_t>(next_handle_++);
    dcs_[dc] = DeviceContext{kStockFont};
    return dc;
}

std::int32_t System::ReleaseDC(std::int32_t /*hwnd*/, std::uint32_t hdc) {
    if (dcs_.erase(hdc) != 1) return 0;
    // The stock font goes with the last context; the next GetDC makes it anew.
    if (dcs_.empty()) fonts_.erase(kStockFont);
    return 1;
}

std::int16_t System::GetDeviceCaps(std::uint32_t hdc, std::int16_t capability) {
    if (!dcs_.contains(hdc)) return 0;
    return capability == kLogPixelsY || capability == kLogPixelsX ? kScreenDpi : 0;
}

std::int32_t System::CreateFontIndirectA(const LogFont& lf) {
    auto f = std::make_unique<Font>();
    f->font.face = text_of_ansi(lf.chars(LogFont::lffacename, LogFont::kFaceSize));
    // The height in pixels; the report font counts four vertical units a pixel.
    const std::int32_t px = std::abs(lf.get<std::int32_t>(LogFont::lfheight));
    // The sign of the height is dropped: -13 and 13 both give 52 units, and 0 falls back to 16
    // pixels, or 64 units.
    f->font.height = 4 * (px == 0 ? 16 : px);
    const std::int32_t weight = lf.get<std::int32_t>(LogFont::lfweight);
    f->font.weight = weight <= 0 ? 400 : weight;
    f->font.italic = lf.get<std::uint8_t>(LogFont::lfitalic) != 0;
    f->font.underline = lf.get<std::uint8_t>(LogFont::lfunderline) != 0;
    f->font.strikethrough = lf.get<std::uint8_t>(LogFont::lfstrikeout) != 0;
    f->font.charset = lf.get<std::uint8_t>(LogFont::lfcharset);
    const std::int32_t handle = next_handle_++;
    fonts_.emplace(handle, std::move(f));
    return handle;
}

// Returns the handle selected before, so the caller can put it back; 0 means an unknown context or
// font, and the selection stays as it was.
std::int32_t System::SelectObject(std::int32_t hdc, std::int32_t object) {
    const auto dc = dcs_.find(static_cast<std::uint32_t>(hdc));
    if (dc == dcs_.end() || !fonts_.contains(object)) return 0;
    const std::int32_t previous = dc->second.font;
    dc->second.font = object;
    return previous;
}

std::int32_t System::DeleteObject(std::int32_t object) {
    const auto it = fonts_.find(object);
    if (it == fonts_.end() || it->second->stock) return 0;
    // A font still selected in some context is kept, because that context refers to it by handle
    // and measuring would no longer find it.
    for (auto& [handle, dc] : dcs_)
        if (dc.font == object) return 0;  // still selected
    fonts_.erase(it);
    return 1;
}

bool System::GetTextExtentPoint32A(std::uint32_t hdc, const char* text, std::int32_t count, Size& size) {
    const auto dc = dcs_.find(hdc);
    // A null text is accepted only with a count of 0; the result is then width 0 with the font's
    // line height.
    if (dc == dcs_.end() || count < 0 || (count > 0 && !text)) return false;
    const auto font = fonts_.find(dc->second.font);
    if (font == fonts_.end()) return false;
    // The measurer is created at the first measurement and kept, after the GUI it depends on has
    // been started.
    if (!measurer_) {
        render::ensure_gui();
        measurer_ = std::make_unique<render::TextMeasurer>();
    }
    // The count is in ANSI bytes, not characters, so a double-byte character counts as 2.
    const rt::String s = text_of_ansi(std::string_view(text ? text : "", static_cast<std::size_t>(count)));
    const render::TextExtent extent = measurer_->measure(font->second->font, s);
    size.set<std::int32_t>(0, count == 0 ? 0 : static_cast<std::int32_t>(std::lround(extent.width_px)));
    size.set<std::int32_t>(4, static_cast<std::int32_t>(std::lround(measurer_->line(font->second->font).height_px)));
    return true;
}

}  // namespace spool::win

namespace spool::win {

System::System(std::shared_ptr<PrinterBackend> backend) : backend_(std::move(backend)) {}

// Defined here, where Font is a complete type, because destroying the map of fonts has to delete
// Font objects.
System::~System() = default;

}  // namespace spool::win
