#pragma once
// The user's decorations on top of a map: figures (lines, rectangles, filled shapes) and texts.
#include <array>
#include <cstdint>
#include <string>

#include "core/limits.h"

namespace core {

// Kind codes of figure decorations; shapes add a colour index 0..9.
enum KindCode : std::uint8_t {
  KindLine = 1,
  KindDottedLine = 2,
  KindRectangle = 3,
  KindCircle = 16,
  KindSquare = 32,
  KindTriangle = 48,
  KindCross = 64,
};

struct FigureDecoration {
  std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::uint8_t KindCode = 0;
};

struct TextDecoration {
  std::int16_t X = 0, Y = 0;
  std::int16_t BackMode = 2;  // 1 opaque background, 2 transparent
  std::string Text;           // Shift-JIS, at most 80 bytes
};

struct FigureList {
  std::array<FigureDecoration, MaxFigures> Items{};
  std::int16_t Count = 0;
};

struct TextList {
  std::array<TextDecoration, MaxTexts> Items{};
  std::int16_t Count = 0;
};

}  // namespace core
