#pragma once
// The user's decorations on top of a map: figures (lines, rectangles, filled shapes) and texts.
#include <array>
#include <cstdint>
#include <string>

#include "core/limits.h"

namespace core {

// The decoration the map window's mouse input is armed for (Workspace::DecorationMode): texts
// with an opaque or a transparent background, the figures, the filled shapes from DecorCircle on.
enum DecorationModeCode : std::uint8_t {
  DecorNone = 0,
  DecorTextOpaque = 1,
  DecorTextTransparent = 2,
  DecorLine = 3,
  DecorDottedLine = 4,
  DecorRectangle = 5,
  DecorCircle = 6,
  DecorSquare = 7,
  DecorTriangle = 8,
  DecorCross = 9,
};
inline bool IsTextMode(int mode) { return mode == DecorTextOpaque || mode == DecorTextTransparent; }
inline bool IsFigureMode(int mode) { return mode > DecorTextTransparent && mode <= DecorCross; }
inline bool IsShapeMode(int mode) { return mode >= DecorCircle && mode <= DecorCross; }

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
