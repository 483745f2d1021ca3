/*
 * Rebuilds raw outlines as OGR geometries and asks the library whether they are valid. Check
 * queues an outline with a promise and hands back its future; the workers take jobs from the front
 * of the queue and fulfil the promises. The mutex guards the queue and the stop flag, while the
 * validity test itself runs outside it, so outlines are checked in parallel.
 */
#include "convert/gis/outline_check.h"

#include <cpl_error.h>
#include <ogr_geometry.h>

#include <sched.h>

#include <algorithm>
#include <system_error>

namespace convert::gis {

namespace {

std::unique_ptr<OGRPolygon> MakePolygon(const RawOutline& o, std::size_t firstRing, std::size_t endRing) {
  auto polygon = std::make_unique<OGRPolygon>();
  for (std::size_t r = firstRing; r < endRing; ++r) {
    // Ends are exclusive: ringEnds {5, 9} gives points 0 to 4 to the first ring and 5 to 8 to the
    // second.
    const std::uint32_t begin = r == 0 ? 0 : o.ringEnds[r - 1];
    const std::uint32_t end = o.ringEnds[r];
    auto ring = std::make_unique<OGRLinearRing>();
    ring->setNumPoints(static_cast<int>(end - begin), FALSE);
    for (std::uint32_t i = begin; i < end; ++i) ring->setPoint(static_cast<int>(i - begin), o.points[i].x, o.points[i].y);
    // The polygon takes ownership of the ring, and the first ring added becomes its exterior.
    polygon->addRingDirectly(ring.release());
  }
  return polygon;
}

}  // namespace

bool OutlineIsValid(const RawOutline& o) {
  if (!OGRGeometryFactory::haveGEOS()) return true;
  std::unique_ptr<OGRGeometry> geometry;
  if (o.multi) {
    auto multi = std::make_unique<OGRMultiPolygon>();
    for (std::size_t p = 0; p < o.polygonEnds.size(); ++p)
      multi->addGeometryDirectly(MakePolygon(o, p == 0 ? 0 : o.polygonEnds[p - 1], o.polygonEnds[p]).release());
    geometry = std::move(multi);
  } else {
    geometry = MakePolygon(o, 0, o.ringEnds.size());
  }
  return geometry->IsValid();
}

OutlineChecker::OutlineChecker(unsigned threads) {
  // Without a thread to be had, the checks run on the caller's.
  try {
    // Workers started before a failure stay in use; Check falls back to the calling thread only
    // when there are none.
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back(&OutlineChecker::Work, this);
  } catch (const std::system_error&) {
  }
}

OutlineChecker::~OutlineChecker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // Dropping a job breaks its promise, so calling get() on that future throws std::future_error.
    // A check already running still delivers its answer.
    jobs_.clear();  // a reading that stops early wants no answer
  }
  ready_.notify_all();
  for (auto& w : workers_) w.join();
}

std::future<bool> OutlineChecker::Check(RawOutline outline) {
  std::promise<bool> valid;
  std::future<bool> result = valid.get_future();
  if (workers_.empty()) {
    valid.set_value(OutlineIsValid(outline));
    return result;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({std::move(outline), std::move(valid)});
  }
  ready_.notify_one();
  return result;
}

void OutlineChecker::Work() {
  // The engine's notes on what makes an outline invalid go nowhere: the warning is the
  // caller's. Error handlers are per thread.
  CPLPushErrorHandler(CPLQuietErrorHandler);
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // The wait ends with an empty queue only when stopping, so this is the workers' way out.
      if (jobs_.empty()) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job.valid.set_value(OutlineIsValid(job.outline));
  }
  CPLPopErrorHandler();
}

unsigned OutlineChecker::DefaultThreads() {
  unsigned cores = std::thread::hardware_concurrency();
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<unsigned>(CPU_COUNT(&set));
  // One core is left to the reading thread: 4 cores give 3 workers, 16 give 7, and 1 gives 0,
  // which makes Check do the work itself. The lower bound also covers a core count reported as 0.
  return std::clamp(cores, 1u, 8u) - 1;
}

}  // namespace convert::gis
