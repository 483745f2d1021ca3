#pragma once
// The vertices of the import by frame and source position, hashed: one id for every ring that
// passes through the same point. Ids are given in the order points are first seen.
#include <cstdint>
#include <deque>
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

class VertexIndex {
 public:
  // The id of (frame, p), frame >= 0; a point seen for the first time gets `fresh` and keeps it.
  int Add(int frame, const Pt& p, int fresh);
  // Asks for the memory an Add of (frame, p) will look at first: a caller that knows its next
  // points lets their table reads overlap.
  void Prefetch(int frame, const Pt& p) const;

 private:
  // Open addressing. A slot keeps the low half of its key's hash beside the id: a probe passes
  // over other keys without reading them, and the table grows without them.
  struct Slot {
    std::uint32_t id1;   // id + 1, 0 for free
    std::uint32_t hash;
  };
  void Grow();
  // Whether id stands for (frame, p).
  bool Same(std::size_t id, int frame, const Pt& p) const;

  // By id, the position and its frame apart (a position with its frame beside it would take
  // 24 bytes). In small blocks, which reuse the memory that the parts' own points give back as
  // they are placed; one growing array would need fresh memory for all of them at once.
  std::deque<Pt> points_;
  std::deque<std::int32_t> frames_;  // -1: an id not given yet
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  int last_ = -1;  // the id Add gave last
};

}  // namespace convert::gis
