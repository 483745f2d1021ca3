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

std::uint32_t HashOf(int frame, const Pt& p) {
  return static_cast<std::uint32_t>(Mix(Bits(p.x) ^ Mix(Bits(p.y) + static_cast<std::uint64_t>(frame))));
}

}  // namespace

bool VertexIndex::Same(std::size_t id, int frame, const Pt& p) const {
  const Pt& q = points_[id];
  return q.x == p.x && q.y == p.y && frames_[id] == frame;
}

void VertexIndex::Prefetch(int frame, const Pt& p) const {
  if (!slots_.empty()) __builtin_prefetch(&slots_[HashOf(frame, p) & (slots_.size() - 1)]);
}

int VertexIndex::Add(int frame, const Pt& p, int fresh) {
  // A ring that runs along a border seen before meets its points again one after the other,
  // in either direction: the neighbours of the last id are tried before the table.
  for (const int near : {last_ + 1, last_ - 1}) {
    if (near < 0 || static_cast<std::size_t>(near) >= points_.size()) continue;
    if (Same(static_cast<std::size_t>(near), frame, p)) return last_ = near;
  }
  // At most three quarters full: a probe then passes over a few slots more, mostly within the
  // cache line of the first, since it reads no key whose tag differs.
  if (4 * (used_ + 1) > 3 * slots_.size()) Grow();
  const std::uint32_t hash = HashOf(frame, p);
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  for (;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.id1 == 0) break;
    if (s.hash != hash) continue;
    if (Same(s.id1 - 1, frame, p)) return last_ = static_cast<int>(s.id1 - 1);
  }
  const auto at = static_cast<std::size_t>(fresh);
  if (points_.size() <= at) {
    points_.resize(at + 1);
    frames_.resize(at + 1, -1);
  }
  points_[at] = p;
  frames_[at] = frame;
  slots_[i] = {static_cast<std::uint32_t>(fresh) + 1, hash};
  ++used_;
  return last_ = fresh;
}

void VertexIndex::Grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 1024 : 2 * old.size(), Slot{0, 0});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.id1 == 0) continue;
    std::size_t i = s.hash & mask;
    while (slots_[i].id1 != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

}  // namespace convert::gis
