#pragma once
// All outline points of the loaded map, in blocks of 15,360 that are allocated one at a time
// and never move.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/limits.h"

namespace core {

struct MapPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

class PointStore {
 public:
  using Block = std::array<MapPoint, PointsPerBlock>;

  PointStore();  // one block exists from the start

  MapPoint& operator[](std::int32_t i) { return (*blocks_[i / PointsPerBlock])[i % PointsPerBlock]; }
  const MapPoint& operator[](std::int32_t i) const { return (*blocks_[i / PointsPerBlock])[i % PointsPerBlock]; }
  MapPoint* BlockData(int b) { return blocks_[b]->data(); }
  const MapPoint* BlockData(int b) const { return blocks_[b]->data(); }

  int LastBlock() const { return static_cast<int>(blocks_.size()) - 1; }
  // Allocates blocks until point index `last` fits; false when that needs more than 100
  // blocks or memory runs out. New blocks hold (0, 0) points.
  bool Reserve(std::int32_t last);
  // The same without clearing the new blocks, for a caller that fills them with point records
  // at once: it then calls ClearUnsetFrom with the count of bytes it wrote from point 0 on.
  bool ReserveUnset(std::int32_t last);
  // Sets every byte of the blocks ReserveUnset made from byte `byte` of the store on to 0,
  // so that they are as Reserve would have made them.
  void ClearUnsetFrom(std::size_t byte);
  // Takes the blocks of a store read on its own; blocks of this store beyond them stay
  // allocated (and hold what they held) for a later, larger map.
  void Adopt(PointStore&& newer);

 private:
  bool Grow(std::int32_t last, bool clear);

  std::vector<std::unique_ptr<Block>> blocks_;
  std::size_t unsetFrom_ = 0;  // the first block ReserveUnset made and ClearUnsetFrom has not seen
};

}  // namespace core
