/*
 * Geometries go from the calling thread through a bounded queue to one to four workers, which test
 * them outside the lock and record the ids that fail. One mutex guards the queue, the busy count,
 * the stop flag and those ids; one condition variable announces changes to both sides. Invalid
 * ends the workers, so it comes after the last Check: with no workers the queue bound is 0 and
 * Check would wait forever.
 */
#include "convert/gis/validity_checks.h"

#include <cpl_error.h>
#include <ogr_geometry.h>

#include <algorithm>

namespace convert::gis {

namespace {

std::size_t WorkerCount() {
  // hardware_concurrency may give 0, which counts as one worker; 8 cores give 7, cut to 4.
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 4);
}

}  // namespace

ValidityChecks::ValidityChecks() {
  const std::size_t n = WorkerCount();
  for (std::size_t i = 0; i < n; ++i) workers_.emplace_back([this] { Work(); });
}

ValidityChecks::~ValidityChecks() { Stop(); }

void ValidityChecks::Check(std::size_t id, std::unique_ptr<OGRGeometry> geometry) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return queue_.size() < 8 * workers_.size(); });
  queue_.emplace_back(id, std::move(geometry));
  changed_.notify_all();
}

std::vector<std::size_t> ValidityChecks::Invalid() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: a worker may still be testing the last geometry it took.
    changed_.wait(lock, [&] { return queue_.empty() && busy_ == 0; });
  }
  Stop();
  std::sort(invalid_.begin(), invalid_.end());
  return invalid_;
}

void ValidityChecks::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The destructor comes here again after Invalid and then finds no threads left to join.
  for (std::thread& t : workers_) t.join();
  workers_.clear();
}

void ValidityChecks::Work() {
  // The library's messages go to a handler of each thread's own: this one keeps them quiet.
  CPLPushErrorHandler(CPLQuietErrorHandler);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    // Reached with an empty queue only when stopping, so geometries still queued are tested first.
    if (queue_.empty()) break;
    auto [id, geometry] = std::move(queue_.front());
    queue_.pop_front();
    // Raised under the same lock as the pop, so Invalid cannot see the work as finished in
    // between.
    ++busy_;
    changed_.notify_all();
    lock.unlock();
    const bool valid = geometry->IsValid();
    geometry.reset();
    lock.lock();
    if (!valid) invalid_.push_back(id);
    --busy_;
    changed_.notify_all();
  }
  lock.unlock();
  CPLPopErrorHandler();
}

}  // namespace convert::gis
