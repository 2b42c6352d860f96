// The deflate level of the PDF writer's streams. Qt's writer deflates every stream at zlib's default
// level and has no setting for it; while a LightDeflate lives on a thread, the writer's streams are
// deflated at a lighter level instead.
#pragma once

namespace render {

/// The level of a PDF's page streams: zlib's fastest, a third of the default level's time for files
/// about a quarter larger.
inline constexpr int kPdfDeflateLevel = 1;

/// While it lives, deflating at zlib's default level on this thread deflates at kPdfDeflateLevel.
class LightDeflate {
public:
    LightDeflate();
    ~LightDeflate();
    LightDeflate(const LightDeflate&) = delete;
    LightDeflate& operator=(const LightDeflate&) = delete;
};

}  // namespace render
