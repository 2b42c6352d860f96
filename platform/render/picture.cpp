// Picture files: name resolution and reading through Qt's image readers.
#include "platform/render/picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "platform/render/font.h"

namespace render {

QString picture_path(const rt::String& filename) {
    QString name = to_qstring(filename).trimmed();
    if (name.isEmpty() || name.contains(QChar(u'\0'))) return {};
    name.replace(u'\\', u'/');
    if (QFileInfo::exists(name)) return name;
    // Walk the components, matching each one that is not there as written without regard to case.
    const bool absolute = name.startsWith(u'/');
    QDir dir = absolute ? QDir::root() : QDir::current();
    const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        if (!dir.exists(part)) {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    part = entry;
                    break;
                }
            }
        }
        if (i + 1 == parts.size()) return dir.filePath(part);
        if (!dir.cd(part)) return name;
    }
    return name;
}

const QImage& PictureCache::find(const rt::String& filename) {
    auto it = pictures_.find(filename.str());
    if (it != pictures_.end()) return it->second;
    QImage image;
    const QString path = picture_path(filename);
    if (!path.isEmpty()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QByteArray format = reader.canRead() ? reader.format() : QByteArray();
        if (format == "bmp" || format == "gif" || format == "jpeg" || format == "png") image = reader.read();
    }
    return pictures_.emplace(filename.str(), std::move(image)).first->second;
}

}  // namespace render
