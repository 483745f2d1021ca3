#pragma once
// Whether feature outlines cross themselves, checked on worker threads while the main thread
// reads on: the check costs about a sixth of a large import, and features are independent.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

class OGRGeometry;

namespace convert::gis {

class ValidityChecks {
 public:
  ValidityChecks();
  ~ValidityChecks();
  ValidityChecks(const ValidityChecks&) = delete;
  ValidityChecks& operator=(const ValidityChecks&) = delete;

  // Queues the geometry under `id`; waits while many are queued, so memory stays bounded.
  void Check(std::size_t id, std::unique_ptr<OGRGeometry> geometry);
  // Waits for every check; the ids of the geometries that are not valid, ascending.
  std::vector<std::size_t> Invalid();

 private:
  void Work();
  void Stop();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::size_t, std::unique_ptr<OGRGeometry>>> queue_;
  std::size_t busy_ = 0;
  bool stopping_ = false;
  std::vector<std::size_t> invalid_;
  std::vector<std::thread> workers_;
};

}  // namespace convert::gis
