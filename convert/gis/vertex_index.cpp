#include "convert/gis/vertex_index.h"

#include <cstring>

namespace convert::gis {

namespace {

// Positions compare as numbers, so -0 and 0 are one point and hash alike.
std::uint64_t Bits(double v) {
  if (v == 0) v = 0;
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  return h ^ (h >> 33);
}

}  // namespace

std::size_t VertexIndex::Slot(int frame, const Pt& p) const {
  const std::uint64_t h = Mix(Bits(p.x) ^ Mix(Bits(p.y) + static_cast<std::uint64_t>(frame)));
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const std::int32_t s = slots_[i];
    if (s == 0) return i;
    const Key& k = keys_[static_cast<std::size_t>(s - 1)];
    if (k.frame == frame && k.p.x == p.x && k.p.y == p.y) return i;
  }
}

int VertexIndex::Find(int frame, const Pt& p) const {
  if (slots_.empty()) return -1;
  const std::int32_t s = slots_[Slot(frame, p)];
  return s == 0 ? -1 : s - 1;
}

void VertexIndex::Insert(int frame, const Pt& p, int id) {
  if (keys_.size() <= static_cast<std::size_t>(id)) keys_.resize(static_cast<std::size_t>(id) + 1);
  keys_[static_cast<std::size_t>(id)] = {frame, p};
  // At most half full, so a probe ends soon.
  if (2 * (keys_.size() + 1) > slots_.size()) Grow();
  slots_[Slot(frame, p)] = id + 1;
}

void VertexIndex::Grow() {
  std::vector<std::int32_t> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 1024 : 2 * old.size(), 0);
  for (std::int32_t s : old) {
    if (s == 0) continue;
    const Key& k = keys_[static_cast<std::size_t>(s - 1)];
    slots_[Slot(k.frame, k.p)] = s;
  }
}

}  // namespace convert::gis
