#pragma once
// The fixed limits of the workspace. Byte limits count Shift-JIS bytes.
#include <cstdint>

namespace core {

constexpr int MaxAreas = 3440;
constexpr int AreaNameBytes = 18;
constexpr int ValueTextBytes = 11;
constexpr int MaxLabelPositions = 10;
constexpr int PointsPerBlock = 15360;
constexpr int MaxPointBlocks = 100;
constexpr int DataTitleBytes = 255;
constexpr int StatTextBytes = 22;
constexpr int FaceNameBytes = 31;
constexpr int MaxFaces = 50;
constexpr int MaxFigures = 240;
constexpr int MaxTexts = 240;
constexpr int DecorationTextBytes = 80;
constexpr int CircleRefTextBytes = 65;
constexpr int LineBytes = 255;  // text files are read at most this many bytes a line
constexpr int RawSettingSlots = 19;
constexpr int UserMenuEntries = 11;

constexpr long double InvalidValue = -1.7E38L;

}  // namespace core
