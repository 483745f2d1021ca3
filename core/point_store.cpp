/*
 * Grows the store of outline points block by block and can take over the blocks of another store.
 * The vector holds pointers, so its own growth never moves a point. New blocks come either zeroed
 * or raw; unsetFrom_ marks where the raw ones begin, so ReserveUnset must be followed by
 * ClearUnsetFrom before the store goes to Adopt.
 */
#include "core/point_store.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <type_traits>

namespace core {

static_assert(std::is_trivially_copyable<PointStore::Block>::value && std::is_trivially_destructible<PointStore::Block>::value,
              "a block is plain bytes");

PointStore::PointStore() {
  blocks_.push_back(std::make_unique<Block>());
  unsetFrom_ = blocks_.size();
}

bool PointStore::Reserve(std::int32_t last) { return Grow(last, true); }

bool PointStore::ReserveUnset(std::int32_t last) {
  unsetFrom_ = blocks_.size();
  return Grow(last, false);
}

bool PointStore::Grow(std::int32_t last, bool clear) {
  if (last < 0) return true;
  std::int32_t b = last / PointsPerBlock;
  if (b >= MaxPointBlocks) return false;
  // Blocks added before a failed allocation stay in the store, so false does not mean that nothing
  // grew.
  while (LastBlock() < b) {
    // Without clearing, the block's storage is taken as it comes: the caller writes it.
    std::unique_ptr<Block> block(clear ? new (std::nothrow) Block()
                                       : static_cast<Block*>(::operator new(sizeof(Block), std::nothrow)));
    if (!block) return false;
    blocks_.push_back(std::move(block));
  }
  return true;
}

void PointStore::ClearUnsetFrom(std::size_t byte) {
  constexpr std::size_t kBlockBytes = sizeof(Block);
  for (std::size_t b = unsetFrom_; b < blocks_.size(); ++b) {
    // A MapPoint takes 4 bytes, so a block has 61,440. For byte 70,000 and b = 1, from is 70,000 -
    // 61,440 = 8,560 and only the tail is zeroed.
    std::size_t begin = b * kBlockBytes;
    std::size_t from = std::max(byte, begin) - begin;
    if (from < kBlockBytes) std::memset(reinterpret_cast<char*>(blocks_[b]->data()) + from, 0, kBlockBytes - from);
  }
  unsetFrom_ = blocks_.size();
}

void PointStore::Adopt(PointStore&& newer) {
  assert(newer.unsetFrom_ == newer.blocks_.size());  // every block it made is written or cleared
  for (std::size_t b = 0; b < newer.blocks_.size(); ++b) {
    if (b < blocks_.size()) {
      blocks_[b] = std::move(newer.blocks_[b]);
    } else {
      blocks_.push_back(std::move(newer.blocks_[b]));
    }
  }
  newer.blocks_.clear();
  unsetFrom_ = blocks_.size();
}

}  // namespace core
