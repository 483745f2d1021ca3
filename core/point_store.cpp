#include "core/point_store.h"

#include <new>

namespace core {

PointStore::PointStore() { blocks_.push_back(std::make_unique<Block>()); }

bool PointStore::Reserve(std::int32_t last) {
  if (last < 0) return true;
  std::int32_t b = last / PointsPerBlock;
  if (b >= MaxPointBlocks) return false;
  while (LastBlock() < b) {
    std::unique_ptr<Block> block(new (std::nothrow) Block());
    if (!block) return false;
    blocks_.push_back(std::move(block));
  }
  return true;
}

}  // namespace core
