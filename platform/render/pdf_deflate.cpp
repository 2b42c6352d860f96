// zlib's deflateInit_, which Qt's PDF writer calls with the default level, answered here: the same as
// zlib's own (deflateInit2_ with zlib's defaults), at a lighter level inside a LightDeflate. Where zlib's
// symbol comes first in a process, the writer keeps the default level; the PDF is valid either way.
#include "platform/render/pdf_deflate.h"

#include <zlib.h>

namespace render {
namespace {

thread_local int light_scopes = 0;

}  // namespace

LightDeflate::LightDeflate() { ++light_scopes; }

LightDeflate::~LightDeflate() { --light_scopes; }

}  // namespace render

extern "C" __attribute__((visibility("default"))) int deflateInit_(z_streamp strm, int level, const char* version,
                                                                   int stream_size) {
    if (level == Z_DEFAULT_COMPRESSION && render::light_scopes > 0) level = render::kPdfDeflateLevel;
    // zlib's own deflateInit_: its default window and memory level.
    return deflateInit2_(strm, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, stream_size);
}
