#pragma once
// Point records of an IDT file as bytes: x and y as little-endian 16-bit integers.
#include <initializer_list>
#include <string>
#include <utility>

namespace testing_support {

inline std::string Records(std::initializer_list<std::pair<int, int>> points) {
  std::string out;
  for (auto [x, y] : points) {
    for (int v : {x, y}) {
      out.push_back(static_cast<char>(v & 0xFF));
      out.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
  }
  return out;
}

}  // namespace testing_support
