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
  // The id of (frame, p), or -1 when it has none yet.
  int Find(int frame, const Pt& p) const;
  // Records (frame, p) with `id`; the point must not have one yet.
  void Insert(int frame, const Pt& p, int id);

 private:
  struct Key {
    int frame;
    Pt p;
  };
  std::size_t Slot(int frame, const Pt& p) const;
  void Grow();

  // By id. In small blocks, which reuse the memory that the parts' own points give back as
  // they are placed; one growing array would need fresh memory for all of them at once.
  std::deque<Key> keys_;
  std::vector<std::int32_t> slots_;  // open addressing: id + 1, 0 for free
};

}  // namespace convert::gis
