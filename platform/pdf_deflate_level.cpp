// The toolkit's PDF writer deflates the page stream at zlib's default level, which made the
// deflating most of the time of a large map's PDF. The program defines zlib's plain start of a
// stream itself, so that a stream started at the default level takes the fastest level: the
// stream reads back the same, about a fifth larger. Streams asked for at a level keep it; the
// picture files (PNG) start their streams through another call and are not touched.
#include <zlib.h>

extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
  if (level == Z_DEFAULT_COMPRESSION) level = Z_BEST_SPEED;
  return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, streamSize);
}
