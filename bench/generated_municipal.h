#pragma once
// A boundary layer of a whole country's municipalities in the layout of the national data (one
// feature per polygon part, N03_001 to N03_007), as a GeoJSON text: 1936 municipalities on a
// grid of 44 x 44 cells with wandering shared borders, each cell in three touching features
// of one code (so the import dissolves them), 20 designated cities of six wards, 40 cells with
// an enclave in a hole, 114,400 islets in a sea band, each a part of one municipality far from
// its cell, and ten features of no municipality. About 120,000 parts and 3.2 million positions.
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline std::string GeneratedMunicipalLayer() {
  constexpr int kCells = 44, kSide = 100, kIslets = 114400;
  constexpr double kWest = 128.0, kSouth = 30.0, kCell = 0.2;
  using Ring = std::vector<std::pair<double, double>>;
  // The inner positions of a cell side from corner (c0, r0): the same for both cells beside it.
  auto side = [&](int c0, int r0, bool horizontal) {
    Ring pts;
    unsigned h = static_cast<unsigned>(c0 * 7919 + r0 * 104729 + (horizontal ? 1 : 0)) * 2654435761u;
    for (int k = 1; k < kSide; ++k) {
      h = h * 1103515245u + 12345u;
      const double along = kCell * k / kSide, off = kCell * 0.01 * (((h >> 16) & 0xFF) / 255.0 - 0.5);
      const bool inner = horizontal ? r0 > 0 && r0 < kCells : c0 > 0 && c0 < kCells;
      const double x = kWest + c0 * kCell + (horizontal ? along : (inner ? off : 0));
      const double y = kSouth + r0 * kCell + (horizontal ? (inner ? off : 0) : along);
      pts.push_back({x, y});
    }
    return pts;
  };
  std::string out = "{\"type\":\"FeatureCollection\",\"name\":\"N03\",\"features\":[\n";
  bool first = true;
  char buffer[64];
  auto ring = [&](const Ring& r) {
    out += "[";
    for (std::size_t i = 0; i <= r.size(); ++i) {
      const auto& p = r[i % r.size()];
      std::snprintf(buffer, sizeof buffer, "%s[%.6f,%.6f]", i ? "," : "", p.first, p.second);
      out += buffer;
    }
    out += "]";
  };
  auto feature = [&](int pref, const std::string& county, const std::string& name, const std::string& code,
                     const std::vector<Ring>& rings) {
    std::snprintf(buffer, sizeof buffer, "第%02d県", pref);
    out += first ? "" : ",\n";
    first = false;
    out += "{\"type\":\"Feature\",\"properties\":{\"N03_001\":\"" + std::string(buffer) +
           "\",\"N03_002\":null,\"N03_003\":" + (county.empty() ? "null" : "\"" + county + "\"") + ",\"N03_004\":\"" +
           name + "\",\"N03_005\":null,\"N03_006\":null,\"N03_007\":" + (code.empty() ? "null" : "\"" + code + "\"") +
           "},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[";
    for (std::size_t i = 0; i < rings.size(); ++i) {
      if (i) out += ",";
      ring(rings[i]);
    }
    out += "]}}";
  };
  auto code = [](int pref, int number) {
    char c[8];
    std::snprintf(c, sizeof c, "%02d%03d", pref, number);
    return std::string(c);
  };
  int enclaves = 0;
  std::vector<std::string> cellCodes, cellNames;
  std::vector<int> cellPrefs;
  for (int r = 0; r < kCells; ++r) {
    for (int c = 0; c < kCells; ++c) {
      const int index = r * kCells + c;
      const int pref = 1 + index * 47 / (kCells * kCells), number = index - (pref - 1) * kCells * kCells / 47;
      // A cell's outline in three vertical strips: each strip takes its share of the bottom and
      // top sides and a straight inner line of kSide positions.
      const Ring bottom = side(c, r, true), top = side(c, r + 1, true), west = side(c, r, false), east = side(c + 1, r, false);
      const double x0 = kWest + c * kCell, y0 = kSouth + r * kCell;
      auto inner = [&](int k) {  // the line between strip k-1 and k, south to north
        Ring line;
        for (int i = 1; i < kSide; ++i) line.push_back({x0 + kCell * k / 3, y0 + kCell * i / kSide});
        return line;
      };
      const bool city = pref <= 20 && number == 1;
      const bool holed = !city && index % 48 == 7 && enclaves < 40;
      for (int k = 0; k < 3; ++k) {
        Ring strip;
        const int from = k * kSide / 3, to = (k + 1) * kSide / 3;  // positions of the bottom side
        strip.push_back({x0 + kCell * k / 3, y0});
        for (int i = from; i < to - 1; ++i) strip.push_back(bottom[i]);
        strip.push_back({x0 + kCell * (k + 1) / 3, y0});
        if (k == 2) {
          for (const auto& p : east) strip.push_back(p);
        } else {
          for (const auto& p : inner(k + 1)) strip.push_back(p);
        }
        strip.push_back({x0 + kCell * (k + 1) / 3, y0 + kCell});
        for (int i = to - 2; i >= from; --i) strip.push_back(top[i]);
        strip.push_back({x0 + kCell * k / 3, y0 + kCell});
        if (k == 0) {
          for (auto it = west.rbegin(); it != west.rend(); ++it) strip.push_back(*it);
        } else {
          const Ring line = inner(k);
          for (auto it = line.rbegin(); it != line.rend(); ++it) strip.push_back(*it);
        }
        std::vector<Ring> rings{strip};
        const double hx = x0 + kCell * (k + 0.3) / 3, hy = y0 + kCell * 0.4, hs = kCell * 0.1;
        const Ring hole{{hx, hy}, {hx + hs, hy}, {hx + hs, hy + hs}, {hx, hy + hs}};
        if (holed && k == 1) rings.push_back(hole);
        if (city) {
          char ward[16];
          std::snprintf(ward, sizeof ward, "第%d区", k + 1);
          feature(pref, "市" + std::to_string(pref) + "市", ward, code(pref, 101 + 2 * k), rings);
          // A second ward feature of the same strip would overlap: the city's other wards are islets.
        } else {
          feature(pref, "", "町" + std::to_string(index), code(pref, 200 + number), rings);
        }
        if (holed && k == 1) {
          feature(pref, "", "飛地" + std::to_string(enclaves), code(pref, 900 + enclaves % 90), {hole});
          ++enclaves;
        }
      }
      cellPrefs.push_back(pref);
      cellCodes.push_back(city ? code(pref, 107 + (index % 2)) : code(pref, 200 + number));
      cellNames.push_back(city ? "第4区" : "町" + std::to_string(index));
    }
  }
  // Islets in a sea band south of the land, each a part of some municipality.
  for (int i = 0; i < kIslets; ++i) {
    const double x = kWest + (i % 880) * 0.01, y = kSouth - 1.0 + (i / 880) * 0.0075, s = 0.004;
    Ring islet;
    for (int k = 0; k < 10; ++k) {
      const double t = k / 10.0;
      islet.push_back(k < 5 ? std::make_pair(x + s * t * 2, y + s * (k % 2) * 0.1) : std::make_pair(x + s * (2 - t * 2), y + s));
    }
    const int owner = (i * 7) % (kCells * kCells);
    feature(cellPrefs[owner], cellCodes[owner].compare(2, 1, "1") == 0 ? "市" + std::to_string(cellPrefs[owner]) + "市" : "",
            cellNames[owner], cellCodes[owner], {islet});
  }
  for (int i = 0; i < 10; ++i) {
    const double x = kWest + kCells * kCell + 0.1, y = kSouth + i * 0.05;
    feature(1 + i, "", "所属未定地", "", {{{x, y}, {x + 0.02, y}, {x + 0.02, y + 0.02}, {x, y + 0.02}}});
  }
  out += "\n]}\n";
  return out;
}

}  // namespace bench
