#pragma once
// A boundary file of many small neighbouring areas, as a GeoJSON text: by default 3440 cells of
// a grid of 86 x 40 in longitude and latitude, each a ring of 436 positions (1.5 million in all)
// whose sides wander a little, every side shared point for point with the neighbour across it.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline std::string GeneratedBoundaryFile(int columns = 86, int rows = 40) {
  constexpr int kSide = 109;
  constexpr double kWest = 130.0, kSouth = 33.0, kCell = 0.1;
  // The inner positions of a side from corner (c0, r0) to the next corner along it: the same
  // wander for both cells that share it, from a hash of the side.
  auto side = [&](int c0, int r0, bool horizontal) {
    std::vector<std::pair<double, double>> pts;
    unsigned h = static_cast<unsigned>(c0 * 7919 + r0 * 104729 + (horizontal ? 1 : 0)) * 2654435761u;
    for (int k = 1; k < kSide; ++k) {
      h = h * 1103515245u + 12345u;
      const double along = kCell * k / kSide, off = kCell * 0.005 * (((h >> 16) & 0xFF) / 255.0 - 0.5);
      const double x = kWest + c0 * kCell + (horizontal ? along : (c0 > 0 && c0 < columns ? off : 0));
      const double y = kSouth + r0 * kCell + (horizontal ? (r0 > 0 && r0 < rows ? off : 0) : along);
      pts.push_back({x, y});
    }
    return pts;
  };
  std::string out = "{\"type\":\"FeatureCollection\",\"features\":[\n";
  char buffer[64];
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int n = r * columns + c + 1;
      if (n > 1) out += ",\n";
      out += "{\"type\":\"Feature\",\"properties\":{\"name\":\"area" + std::to_string(n) + "\",\"code\":" +
             std::to_string(n) + "},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[";
      std::vector<std::pair<double, double>> ring;
      auto corner = [&](int cc, int rr) { ring.push_back({kWest + cc * kCell, kSouth + rr * kCell}); };
      auto forward = [&](const std::vector<std::pair<double, double>>& s) { ring.insert(ring.end(), s.begin(), s.end()); };
      auto backward = [&](const std::vector<std::pair<double, double>>& s) { ring.insert(ring.end(), s.rbegin(), s.rend()); };
      // Counter-clockwise: bottom, right, top, left.
      corner(c, r), forward(side(c, r, true));
      corner(c + 1, r), forward(side(c + 1, r, false));
      corner(c + 1, r + 1), backward(side(c, r + 1, true));
      corner(c, r + 1), backward(side(c, r, false));
      ring.push_back(ring.front());
      for (std::size_t i = 0; i < ring.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%s[%.7f,%.7f]", i ? "," : "", ring[i].first, ring[i].second);
        out += buffer;
      }
      out += "]]}}";
    }
  }
  out += "\n]}\n";
  return out;
}

}  // namespace bench
