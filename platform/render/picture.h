// Pictures of reports read from files (BMP, GIF, JPEG, PNG), each file read once per painter.
#pragma once

#include <unordered_map>

#include <QImage>
#include <QString>

#include "platform/runtime/value/string.h"

namespace render {

/// The local path of a picture name as layouts give it, resolved as the runtime resolves file names
/// ("\" as "/", relative to the working directory, missing components looked up ignoring case);
/// "" for a name that names no file.
QString picture_path(const rt::String& filename);

/// Pictures by file name; a file that is missing or not a readable picture is remembered as a null image.
class PictureCache {
public:
    /// The picture, or a null image when it cannot be read.
    const QImage& find(const rt::String& filename);

private:
    std::unordered_map<std::u16string, QImage> pictures_;
};

}  // namespace render
