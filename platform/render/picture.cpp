// Picture files: name resolution and reading through Qt's image readers.
#include "platform/render/picture.h"

#include <optional>
#include <string>

#include <QImageReader>

#include "platform/runtime/file/path.h"

namespace render {

QString picture_path(const rt::String& filename) {
    const std::optional<std::string> path = rt::resolve_path(filename);
    return path ? QString::fromStdString(*path) : QString();
}

const QImage& PictureCache::find(const rt::String& filename) {
    // The key is the name as the layout spells it, so two spellings of one file are read and kept
    // separately.
    auto it = pictures_.find(filename.str());
    if (it != pictures_.end()) return it->second;
    QImage image;
    const QString path = picture_path(filename);
    if (!path.isEmpty()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QByteArray format = reader.canRead() ? reader.format() : QByteArray();
        // Other formats leave the image null, as a failed read does.
        if (format == "bmp" || format == "gif" || format == "jpeg" || format == "png") image = reader.read();
    }
    // Elements of an unordered_map stay in place when it grows, so a reference returned earlier
    // holds good after more pictures are added.
    return pictures_.emplace(filename.str(), std::move(image)).first->second;
}

}  // namespace render
