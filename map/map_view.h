#pragma once
// What the map commands ask of the map window, so they run (and are tested) without one.
namespace map {

class MapView {
 public:
  virtual ~MapView() = default;
  // Forget the shown map before another map file is read (the background picture stays).
  virtual void ResetForNewMap() = 0;
  // Erase and draw the whole map again at the next paint.
  virtual void InvalidateMap() = 0;
};

}  // namespace map
