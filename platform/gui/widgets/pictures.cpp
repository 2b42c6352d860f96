// Pictures by name: the project's stock pictures (SVG files among the library's resources, one a name),
// picture files, palette swatches and the fallback.
#include "platform/gui/widgets/pictures.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/render/font.h"
#include "platform/render/picture.h"

namespace gui {
namespace {

using Draw = std::function<void(QPainter&)>;

// Finds an image for a picture name. load_picture takes a name ending in "!" as a stock picture;
// for any other it tries a file, then a palette swatch, then the bitmaps that are drawn from a
// stock picture. On an unknown name stock_picture returns the fallback drawing, whereas
// palette_swatch and load_picture return a null image, so callers have to test for that.
const QColor kInk(40, 40, 48);

QPen pen(const QColor& c, double w = 1.0) { return QPen(c, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

// The resource of a stock name: "save!" is ":/pictures/save.svg"; empty for any other name.
QString stock_path(const rt::String& name) {
    const std::u16string_view v = name.view();
    // A lone "!" has no base name. Separators and colons are refused, so the name stays that of
    // one file directly under ":/pictures/".
    if (v.size() < 2 || v.back() != u'!' || v.find_first_of(u"/\\:") != std::u16string_view::npos) return {};
    const QString path = QStringLiteral(":/pictures/") + render::to_qstring(rt::String(v.substr(0, v.size() - 1))) +
                         QStringLiteral(".svg");
    return QFile::exists(path) ? path : QString();
}

QImage blank(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new QImage are undefined until filled.
    img.fill(Qt::transparent);
    return img;
}

QImage draw(const Draw& d, int size) {
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Callers draw on a grid of 16 by 16 whatever the size: at 32 the factor is 2, and an edge at
    // 15 lands on pixel 30.
    p.scale(size / 16.0, size / 16.0);
    d(p);
    return img;
}

struct Swatch {
    const char* name;
    QRgb colour;
};
constexpr std::array<Swatch, 16> kSwatches{{
    {"black", 0xFF000000},
    {"white", 0xFFFFFFFF},
    {"light_gray", 0xFFC0C0C0},
    {"dark_gray", 0xFF808080},
    {"red", 0xFFFF0000},
    {"dark_red", 0xFF800000},
    {"green", 0xFF00FF00},
    {"dark_green", 0xFF008000},
    {"blue", 0xFF0000FF},
    {"dark_blue", 0xFF000080},
    {"magenta", 0xFFFF00FF},
    {"dark_magenta", 0xFF800080},
    {"cyan", 0xFF00FFFF},
    {"dark_cyan", 0xFF008080},
    {"yellow", 0xFFFFFF00},
    {"brown", 0xFF808000},
}};

// The base name of a picture name, lower case and without its extension ("image\Dark_Red.BMP" -> "dark_red").
QString stem(const rt::String& name) {
    QString s = render::to_qstring(name);
    // Away from Windows QFileInfo splits paths at "/" only, and would take "image\red.bmp" for one
    // file name.
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(s).completeBaseName().toLower();
}

// The project's bitmaps of the print preview and the page setup, drawn like a stock picture at a size of
// their own.
struct DrawnBitmap {
    const char* stock;
    int size;
};
// The comparison is exact, so base has to be in lower case, as stem() returns it.
std::optional<DrawnBitmap> drawn_bitmap(const QString& base) {
    static const std::array<std::pair<const char*, DrawnBitmap>, 12> kBitmaps{{
        {"vcrfst", {"vcrfirst!", 16}},
        {"vcrpri", {"vcrprior!", 16}},
        {"vcrnxt", {"vcrnext!", 16}},
        {"vcrlst", {"vcrlast!", 16}},
        {"print", {"print!", 16}},
        {"exit", {"exit!", 16}},
        {"pagesetup2", {"preview!", 16}},
        {"rule", {"rule!", 16}},
        {"page_portrait", {"page_portrait!", 32}},
        {"page_landscape", {"page_landscape!", 32}},
        {"page_default", {"page_default!", 128}},
        {"page_table", {"page_table!", 64}},
    }};
    for (const auto& [name, drawn] : kBitmaps)
        if (base == QLatin1String(name)) return drawn;
    return std::nullopt;
}

}  // namespace

bool is_stock_picture(const rt::String& name) { return !stock_path(name).isEmpty(); }

QImage fallback_picture(int size) {
    return draw(
        [](QPainter& p) {
            p.setPen(QPen(QColor(140, 140, 140), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
        },
        size);
}

QImage stock_picture(const rt::String& name, int size) {
    const QString path = stock_path(name);
    QSvgRenderer svg(path);
    // Both a name outside the stock and a resource that does not parse end in the fallback
    // drawing.
    if (path.isEmpty() || !svg.isValid()) return fallback_picture(size);
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a target rectangle the drawing is scaled to fill the whole image.
    svg.render(&p);
    return img;
}

QImage palette_swatch(const rt::String& name, int size) {
    const QString base = stem(name);
    if (base == QLatin1String("empty")) {
        return draw(
            [](QPainter& p) {
                p.setPen(pen(kInk));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(1, 1, 14, 14));
                p.drawLine(QPointF(1, 1), QPointF(15, 15));
                p.drawLine(QPointF(15, 1), QPointF(1, 15));
            },
            size);
    }
    for (const Swatch& s : kSwatches) {
        if (base == QLatin1String(s.name)) {
            const QColor colour = QColor::fromRgba(s.colour);
            return draw(
                [colour](QPainter& p) {
                    p.setPen(pen(QColor(64, 64, 64)));
                    p.setBrush(colour);
                    p.drawRect(QRectF(1, 1, 14, 14));
                },
                size);
        }
    }
    // The null image tells load_picture to go on looking.
    return {};
}

QImage load_picture(const rt::String& name, bool* missing) {
    if (missing) *missing = false;
    // An empty name asks for no picture, so it is not reported as missing.
    if (name.empty()) return {};
    // A name ending in "!" is settled here and is not looked up as a file or a swatch.
    if (name.view().back() == u'!') {
        if (is_stock_picture(name)) return stock_picture(name);
        if (missing) *missing = true;
        return {};
    }
    const QString path = render::picture_path(name);
    if (!path.isEmpty()) {
        QImage img(path);
        // A file that cannot be decoded does not end the search; its name may still match a swatch
        // or a drawn bitmap.
        if (!img.isNull()) return img;
    }
    if (QImage swatch = palette_swatch(name); !swatch.isNull()) return swatch;
    if (const auto drawn = drawn_bitmap(stem(name))) return stock_picture(rt::u8s(drawn->stock), drawn->size);
    if (missing) *missing = true;
    return {};
}

}  // namespace gui
