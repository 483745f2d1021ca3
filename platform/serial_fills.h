#pragma once
// Image drawing with each fill done on the drawing thread. The toolkit's raster engine splits
// a fill of more than about a hundred spans into parts for its global thread pool and waits
// for them, unless the drawing runs on one of that pool's threads; for maps of thousands of
// mid-sized areas the hand-over costs more than it gains. The pixels are the same either way.
#include <functional>

namespace platform {

// Runs draw() on a free thread of the global pool and waits for it (on the calling thread when
// none is free or the caller is one). An exception from draw() comes out here.
void DrawWithSerialFills(const std::function<void()>& draw);

}  // namespace platform
