#pragma once
// Whether outlines are valid polygons, checked on worker threads while the file is read on.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

// An outline as the file gives it: rings with their closing points, grouped into polygons,
// one polygon or a list of them.
struct RawOutline {
  bool multi = false;
  std::vector<Pt> points;
  std::vector<std::uint32_t> ringEnds;     // into points, one per ring
  std::vector<std::uint32_t> polygonEnds;  // into ringEnds, one per polygon
};

// True when the outline is a valid (multi)polygon, as the GIS library decides it; true as well
// when the library cannot tell (no geometry engine).
bool OutlineIsValid(const RawOutline& outline);

class OutlineChecker {
 public:
  // `threads` 0 checks on the calling thread within Check.
  explicit OutlineChecker(unsigned threads);
  ~OutlineChecker();
  OutlineChecker(const OutlineChecker&) = delete;
  OutlineChecker& operator=(const OutlineChecker&) = delete;

  std::future<bool> Check(RawOutline outline);
  // Worker threads worth starting beside a reading thread on the cores this process may use.
  static unsigned DefaultThreads();

 private:
  struct Job {
    RawOutline outline;
    std::promise<bool> valid;
  };
  void Work();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace convert::gis
